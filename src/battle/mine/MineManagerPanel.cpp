/*
 * Builds the mine panel from code: its pictures, workers, rooms, income line and upgrade button,
 * along with their animations. Build places the panel and its drop area, then calls BuildShaft,
 * BuildRooms and BuildIncome, which fill MineManager's fields with references to what they make.
 * Texts start empty, and the gold piles, the find scene and the opening lock start hidden. Clip
 * tracks name their targets by child path, so a renamed child needs the same change in its track.
 */
#include "battle/field/FieldMap.h"
#include "battle/mine/MineManager.h"
#include "core/util/AnimationEnd.h"
#include "platform/base/Format.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Kit.h"

namespace {

constexpr int kRoomCount = 6;
constexpr int kRoomsInRow = 3;
// Must cover every index that GoldPileFor can give. Six workers give (6 + 1) / 2 - 1 = 2, the last
// of three piles, so more rooms would need more pile pictures.
constexpr int kPileSizes = 3;
constexpr float kFloor = 0.35f;

using enum Property;

Sprite MineArt(std::string_view name) {
    return Format("InGamePrefab/Mine/{0}", name);
}

GameObject& AddPicture(GameObject& parent, const std::string& name, Vec2 position, int order, float scale = 1) {
    GameObject& picture = AddSprite(parent, name, MineArt(name), position, order).Host();
    picture.localScale = Vec3::All(scale);
    return picture;
}

// Returns the piles smallest first and all inactive. Picture names count from 1 but the list from
// 0, so GoldPile1 is at index 0, as GoldPileFor expects.
std::vector<Ref<GameObject>> AddGoldPiles(GameObject& parent, Vec2 position, int order, float scale) {
    std::vector<Ref<GameObject>> piles;
    for (int size = 1; size <= kPileSizes; ++size) {
        piles.emplace_back(AddPicture(parent, Format("GoldPile{0}", size), position, order, scale));
        piles.back()->SetActive(false);
    }
    return piles;
}

// Hops to the vein, digs, and carries the gold back.
Clip WorkShift(float veinX) {
    std::vector<Keyframe> hops;
    for (int i = 0; i <= 20; ++i) {
        // Keys are a twentieth of the clip apart, and odd ones lift the body. Keys 7 to 12, times
        // 0.35 to 0.6, stay down so that the worker stands still while the pickaxe swings.
        const bool digs = i >= 7 && i <= 12;
        hops.push_back({float(i) / 20, i % 2 == 1 && !digs ? 0.09f : 0});
    }
    // Times are shares of the 4.4 seconds: the worker arrives at 0.3, or 1.32 seconds, and leaves
    // at 0.65, or 2.86 seconds. The load grows just before he leaves and shrinks once he is back
    // at 0.95, so changing one track's times means shifting the others.
    return Clip("Work", 4.4f)
        .Loop()
        .Track("", X, {{0, 0}, {0.3f, veinX}, {0.65f, veinX}, {0.95f, 0}, {1, 0}}, Ease::Linear)
        .Track("Body", Y, hops)
        .Track("Body/Pickaxe", Rotation,
               {{0.3f, 0}, {0.37f, 30}, {0.41f, -65}, {0.48f, 30}, {0.52f, -65}, {0.59f, 30}, {0.63f, -65}, {0.7f, 0}})
        .Track("Body/Load", Scale, {{0, 0}, {0.62f, 0}, {0.68f, 1}, {0.95f, 1}, {1, 0}});
}

MineSlimeObject AddWorker(GameObject& track, int index, const AnimatorGraph& shift) {
    GameObject& figure = track.AddChild(Format("Worker{0}", index));
    // The group keeps a worker's body, pickaxe and load together when workers overlap. Worker 0
    // gets order 10 and worker 5 order 5, so lower numbers are drawn in front.
    figure.Add<SortingGroup>().SortAt(SortingLayer::Default, 10 - index);
    GameObject& body = figure.AddChild("Body");
    body.localScale = Vec3::All(0.8f);
    AddPicture(body, "Worker", {}, 1);
    AddPicture(body, "Pickaxe", {0.35f, 0.15f}, 2);
    // The piles hang under Load, whose scale the shift animates. Which pile is active can
    // therefore change without disturbing the animation.
    const MineSlimeObject worker{figure, AddGoldPiles(body.AddChild("Load", {0, 0.62f, 0}), {}, 3, 0.6f)};
    figure.Add<Animator>(shift);
    return worker;
}

// Gives a hidden object an animation at whose end it hides again.
Animator& PlayWhenShown(GameObject& object, Clip clip) {
    object.SetActive(false);
    // The event sits at time 1, the very end of the clip, so a clip passed in here must not loop.
    Animator& animator = object.Add<Animator>(AnimatorGraph({clip.Event(1, AnimationEnd::kEvent)}));
    object.Add<AnimationEnd>().isAnimActive = true;
    return animator;
}

Animator& AddFind(GameObject& mine) {
    GameObject& find = mine.AddChild("animDarazadezuSlimes", {0.2f, kFloor, 0});
    AddPicture(find, "Worker", {}, 21);
    GameObject& prize = find.AddChild("Prize", {0, 1.1f, 0});
    SpriteRenderer& rays = AddSprite(prize, "Rays", "Effect/Sprite/Rays", {}, 20);
    // The rays have order 20, the worker 21 and the ore 22, so the rays shine from behind both.
    rays.size = {2.2f, 2.2f};
    rays.color = Color::Hex(0xFFB8F4);
    AddPicture(prize, "Ore", {}, 22);
    return PlayWhenShown(
        find,
        Clip("Find", 3)
            .Track("Worker", Y, {{0, 0}, {0.1f, 0.2f}, {0.2f, 0}, {0.3f, 0.2f}, {0.4f, 0}, {0.5f, 0.2f}, {0.6f, 0}})
            .Track("Prize", Scale, {{0, 0}, {0.12f, 1.2f}, {0.2f, 1}, {0.82f, 1}, {0.9f, 0}})
            .Track("Prize/Rays", Rotation, {{0, 0}, {1, 120}}, Ease::Linear));
}

}  // namespace

void MineManager::Build() {
    Host().localPosition = {7.85f, 1.2f, 0};
    Host().Add<SortingGroup>().SortAt(SortingLayer::Ground, 10);
    // The drop area takes its size from the panel picture, converted from pixels to world units,
    // so a new picture resizes it as well.
    const Vec2 size = AddPicture(Host(), "Panel", {}, 0).Require<SpriteRenderer>().sprite.Size() / kPixelsPerUnit;
    GameObject& dropArea = Host().AddChild(FieldTag::MineTile);
    dropArea.tag = FieldTag::MineTile;
    dropArea.Add<Collider>(Vec3::From(size, 0.1f));

    txTitle = Host().AddChild("txMineTitle", {0, 2.55f, 0}).Add<TextMesh>("", 30);
    txTitle->sortingOrder = 1;
    objMineBoost = AddSprite(Host(), "objMineBoost", "UI/Icon/MineBoost", {1.3f, 2.5f}, 2).Host();
    objMineBoost->localScale = Vec3::All(0.55f);
    Motion::Pulse(*objMineBoost);

    BuildShaft();
    BuildRooms();
    BuildIncome();
}

void MineManager::BuildShaft() {
    AddPicture(Host(), "Vein", {1, kFloor}, 1, 0.8f);
    AddPicture(Host(), "Cart", {-0.92f, kFloor}, 2, 0.8f);
    // The piles have order 1 and the cart order 2, so the cart's front hides their lower part and
    // the gold seems to lie inside.
    objGolds = AddGoldPiles(Host(), {-0.92f, kFloor + 0.36f}, 1, 0.7f);

    GameObject& track = Host().AddChild("Track", {-0.75f, kFloor - 0.04f, 0});
    // The walk goes 0.01 beyond kVeinMark, so a worker's x passes the mark instead of just
    // touching it. One graph serves all workers, each with an Animator of its own.
    const AnimatorGraph shift({WorkShift(kVeinMark + 0.01f)});
    for (int i = 0; i < kRoomCount; ++i) MineSlimeObjects.push_back(AddWorker(track, i, shift));
    animDarazadezuSlimes = AddFind(Host());

    objInSlime = Host().AddChild("objInSlime", {0, kFloor + 0.45f, 0});
    imgInSlime = AddSprite(*objInSlime, "imgInSlime", {}, {}, 15);
    AddPicture(*objInSlime, "Helmet", {0, 0.2f}, 16);
    // Plays once: the slime shrinks from 0.8 to 0.5 over 0.4 seconds, while the helmet lands after
    // 0.7 of that, at 0.28 seconds.
    objInSlime->Add<Animator>(AnimatorGraph({Clip("Work", 0.4f)
                                                 .Track("imgInSlime", Scale, {{0, 0.8f}, {1, 0.5f}})
                                                 .Track("Helmet", Y, {{0, 0.9f}, {0.7f, 0}}, Ease::In)}));
}

void MineManager::BuildRooms() {
    for (int i = 0; i < kRoomCount; ++i) {
        // Rooms fill row by row around the panel's middle. Room 4 gets column 1 and row 1, so it
        // stands at x 0 and y -0.75 - 0.96 = -1.71. A room's place in mineSlimeRoom equals its
        // number.
        const int column = i % kRoomsInRow;
        const int row = i / kRoomsInRow;
        const Vec3 place{0.92f * float(column - 1), -0.75f - 0.96f * float(row), 0};
        mineSlimeRoom.emplace_back(Host().AddChild(Format("Room{0}", i), place).Add<MineSlimeRoom>())->Build();
    }
    // A single lock serves all six rooms. It is made at the panel's origin, so it has to be moved
    // to a room before it is shown there.
    GameObject& lock = AddSprite(Host(), "imgAnimLock", "UI/Icon/Unlock", {}, 30).Host();
    imgAnimLock = PlayWhenShown(lock, Clip("Open", 1.1f)
                                          .Track("", Scale, {{0, 0.3f}, {0.25f, 0.9f}, {1, 0.7f}})
                                          .Track("", Rotation, {{0.2f, 0}, {0.3f, 14}, {0.45f, -14}, {0.6f, 0}})
                                          .Track("", Alpha, {{0.65f, 1}, {1, 0}}));
}

void MineManager::BuildIncome() {
    imgMineGold = Host().AddChild("imgMineGold", {0, -2.52f, 0});
    AddSprite(*imgMineGold, "Coin", "UI/Gold", {-0.72f, 0}, 1).size = {0.46f, 0.46f};
    txMineGold = imgMineGold->AddChild("txMineGold", {0.22f, 0, 0}).Add<TextMesh>("", 36);
    txMineGold->sortingOrder = 1;
    txMineGold->style.color = Palette::Gold;

    const ui::ButtonNode levelUp = ui::Button(btUpgrade).Caption(txbtUpgrade).Tone(Tone::Gold).FontSize(26);
    levelUp.Name("btMineUpgrade").OnClick(this, &MineManager::OnClickMineLevel).At(Anchor::Center, {785, -260});
    // The button sits on a canvas of its own, not under the panel, so moving the panel in Build
    // leaves the button where it is.
    ui::Canvas(GameObject::Create("MineCanvas"), 0, {levelUp});
}
