/*
 * Holds separate components for trying out art: a ring of boards, effects, emotes and a slime of
 * fixed parts. ArtTestMapBatch compares its fields with what stands in the scene on each frame, so
 * a new count or material needs no call. The others act on a call, a key press or their start.
 */
#include "effects/tools/ArtTestTools.h"

#include "economy/slime/NFTSlimeBase.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "records/ArenaSlimeInfo.h"

void ArtTestMapBatch::OnFrame() {
    // A smaller count clears the ring and leaves the rebuilding to the next frame: from 8 to 5,
    // this frame removes all 8 and the next one finds 0 and builds 5.
    if (bottomBoardCount < Count(bottomBoards)) return init();
    if (bottomBoardCount > Count(bottomBoards)) BuildRing();
    // Without a ground the index is not recorded, so the material is still applied once a ground
    // is set.
    if (!bottomGround || std::exchange(appliedMaterial_, bottomGroundTargetMaterial) == bottomGroundTargetMaterial)
        return;
    if (const auto* material = EntryOf(bottomGroundMtrs, bottomGroundTargetMaterial, "bottomGroundMtrs"))
        bottomGround->material = *material;
}

void ArtTestMapBatch::init() {
    // Destroying a holder takes its board and person along, since both are its children.
    for (const Ref<GameObject>& holder : std::exchange(bottomBoards, {})) {
        if (holder) holder->Destroy();
    }
}

void ArtTestMapBatch::BuildRing() {
    init();
    // The count is at least 1 here, because OnFrame calls this only when it exceeds the size of
    // the list. Whole degrees leave a remainder: 7 boards stand 51 apart, with 54 in the last gap.
    const int wholeDegreesApart = 360 / bottomBoardCount;
    for (int i = 0; i < bottomBoardCount; ++i) {
        GameObject& holder = *bottomBoards.emplace_back(nullPf.CopyAt(Host()));
        // Only the holder turns; its children sit at a fixed offset along its own z axis, which
        // puts them on a circle of radius `distance`.
        holder.SetRotation(Quat::FromEuler({0, float(i * wholeDegreesApart - 180), 0}));
        for (const Prefab* prefab : {&peoples.at(Random::Range(0, Count(peoples))), &bottomBoard}) {
            prefab->CopyAt(holder, &holder).localPosition = {0, 0, -distance};
        }
    }
}

void Art_FxInstantiate::Fxs(int num) {
    const Prefab* effect = EntryOf(soundFx, num, "soundFx");
    if (!effect) return;
    effect->CopyAt(Host());
    Log::Info("{0}", num);
}

void Fx_EmoteEffectTestCode::OnFrame() {
    for (size_t i = 0; i < kKeys.size(); ++i) {
        if (!Input::KeyPressed(Key(kKeys[i]))) continue;
        Animator& anim = Host().Require<Animator>();
        // The number is set before the trigger, so that the transition already sees the new emote.
        anim.SetInt("EmoteID", emoteNums[i]);
        anim.SetTrigger("EmoteTrigger");
    }
}

void NFTSlimeInstantiateTest::OnStart() {
    const ArenaSlimeInfo sample{.parts = {.body = 5002, .eye = 9201, .mouth = 3, .foot = 9201, .head = 42, .acc = 1}};
    objSlimeBase.CopyAt(Host()).Require<NFTSlimeBase>().SetSlimeParts(sample);
}
