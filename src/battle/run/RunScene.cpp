/*
 * Assembles the scene of a run in code and ties its parts to the InfiniteModeManager. The manager
 * is created before the maps, candles, road and canvases because these are stored in its fields as
 * they are built. The HUD and the mine come last and receive the manager itself.
 */
#include "battle/run/RunScene.h"

#include "battle/hud/RunHud.h"
#include "battle/mine/MineManager.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/InfiniteModeManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"

namespace {

// At this size the circle's scale gives a slime's true reach.
constexpr float kRangeCircleSize = 2.72f;
constexpr std::array<Vec2, 4> kCandles{{{-7.65f, 3.3f}, {5.55f, 3.3f}, {-7.7f, -3.55f}, {5.55f, -3.55f}}};

GameObject& BuildRangeCircle() {
    GameObject& circle = GameObject::Create("objTowerRange");
    circle.Add<SpriteRenderer>("InGamePrefab/Field/Range", 3, SortingLayer::Ground).size =
        Vec2{kRangeCircleSize, kRangeCircleSize};
    // Starts hidden; the manager holds it as objTowerRange.
    circle.SetActive(false);
    return circle;
}

// It burns for as long as the run lasts.
Animator& BuildCandle(Vec2 place) {
    // One graph shared by all candles. Key times are fractions of the clip, so 0.4 in the 0.7
    // second "Idle" clip falls at 0.28 seconds. "Idle" ends on the values it starts with and loops
    // without a jump, while "End" flares the flame to 1.3 and then shrinks it to nothing.
    static const AnimatorGraph kFlame(
        {Clip("Idle", 0.7f)
             .Loop()
             .Track("Flame", Property::ScaleY, {{0, 0.92f}, {0.4f, 1.12f}, {1, 0.92f}})
             .Track("Flame", Property::Rotation, {{0, -6}, {0.6f, 6}, {1, -6}}),
         Clip("End", 0.8f).Track("Flame", Property::Scale, {{0, 1}, {0.25f, 1.3f}, {1, 0}})});
    GameObject& candle = GameObject::Create("Candle");
    candle.localPosition = Vec3::From(place);
    candle.Add<SortingGroup>();
    AddSprite(candle, "Wax", "InGamePrefab/Field/Candle");
    AddSprite(candle, "Flame", "InGamePrefab/Field/CandleFlame", {0, 0.5f});
    return candle.Add<Animator>(kFlame);
}

}  // namespace

InfiniteModeManager& BuildRunScene() {
    const CreationScope scope;
    Camera::CreateMain();
    GameObject::Create("QuestManager").Add<QuestManager>();
    auto& manager = GameObject::Create(InfiniteModeManager::kObjectName).Add<InfiniteModeManager>();
    // Builds one map for each member of the enum, in the enum's order, so a new member also needs
    // a map that BuildMap can make.
    for (const EnumMember& map : EnumMembers<PInfinityMap>()) {
        manager.mapControlList.push_back(BuildMap(PInfinityMap(map.value)));
    }
    for (const Vec2 place : kCandles) manager.animCandles.emplace_back(BuildCandle(place));
    manager.MonsterSpawnPoint = BuildRoad();
    manager.MonsterCanvas = GameObject::Create("MonsterCanvas");
    manager.objBulletParent = GameObject::Create("Bullets");
    manager.objTowerRange = BuildRangeCircle();
    manager.hud = ui::Root<RunHud>("MainCanvas", manager);
    // The main canvas is the HUD's own object, so the HUD has to exist first.
    manager.MainCanvas = manager.hud->Host();
    manager.mineManager = ui::Root<MineManager>("Mine", manager);
    return manager;
}

std::vector<std::string> RunSceneArt() {
    // Of the maps, only the normal one has its picture in this list.
    return {MapArt(PInfinityMap::Normal), "InGamePrefab/Mine/Panel", "InGamePrefab/Field/SellArea",
            "InGamePrefab/Boss/Banner"};
}
