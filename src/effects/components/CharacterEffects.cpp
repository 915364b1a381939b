/*
 * Answers animation events and enable or disable calls by copying prefabs, swapping materials and
 * ticking countdowns. An index that fits no list entry ends the call without a change.
 */
#include "effects/components/CharacterEffects.h"

#include "platform/animation/Animator.h"
#include "platform/base/Time.h"

namespace {

constexpr int kTopGrade = 4;

}  // namespace

void AnimalFxController::Fx(int fxNum) {
    const AnimalFxInfo* info = EntryOf(FxInfos, fxNum, "FxInfos");
    if (!info) return;
    GameObject& parent = info->parent ? *info->parent : Host();
    info->fxObject.CopyAt(parent, info->isWorld ? nullptr : &parent);
}

void AnimalFxController::setGrade(int Grade) {
    if (Grade < 0 || Grade > kTopGrade) return;
    AnimalFxInfo* info = EntryOf(FxInfos, aniEventTarget, "FxInfos");
    const Prefab* effect = EntryOf(FxGrade, Grade, "FxGrade");
    if (info && effect) info->fxObject = *effect;
}

void Fx_CharacterStateCheck::Start(bool& isRunning, float& secondsLeft) {
    // A second start during a countdown would add another chain of ticks and run the time down
    // twice as fast.
    if (!isRunning) Check(isRunning, secondsLeft);
}

void Fx_CharacterStateCheck::Check(bool& isRunning, float& secondsLeft) {
    isRunning = secondsLeft > 0;
    if (!isRunning) return;
    // The wait is 1 at a scale of 1 or below and 0.5 at a scale of 2. With 2.5 seconds left, the
    // flag falls on the third tick, at -0.5.
    After(1 / std::max(1.f, Time::Scale()), [this, &isRunning, &secondsLeft] {
        secondsLeft -= 1;
        Check(isRunning, secondsLeft);
    });
}

void FaceChange::Face(int matNum) {
    const std::shared_ptr<Material>* material = EntryOf(faceMats, matNum, "faceMats");
    if (!material) return;
    CharFace->material = *material;
    Log::Info("{0}", matNum);
}

void Fx_ClothAttach::OnEnable() {
    for (Fx_ClothInfo& info : fx_ClothInfos) {
        // An entry whose target is not found gets no copy.
        if (GameObject* target = GameObject::Find(info.target))
            info.recordPrefab = info.attachPrefab.CopyAt(*target, target);
    }
}

void Fx_ClothAttach::OnDisable() {
    for (const Fx_ClothInfo& info : fx_ClothInfos) {
        if (info.recordPrefab) info.recordPrefab->Destroy();
    }
}

void Fx_Pet11BGrun::OnStart() {
    Host().Require<Animator>().SetBool("PetRun", true);
}
