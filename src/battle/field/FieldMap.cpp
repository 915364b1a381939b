/*
 * Builds the scene objects of a battle field: scenery, a grid of tiles, the ground and sell area
 * around them, and the road for monsters. BuildMap makes one inactive map and hands back
 * references to the parts that change later, while BuildRoad makes a road that belongs to no map.
 * Tags and colliders set here tell what lies under the pointer, and the WayPoint on each marker
 * passes monsters on to the next.
 */
#include "battle/field/FieldMap.h"

#include "battle/field/TileBuild.h"
#include "battle/field/WayPoint.h"
#include "platform/animation/Motion.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/graphics/SpriteRenderer.h"

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 3;
constexpr Vec2 kGridCenter{-1.1f, 0.1f};
// Each tile's collider is exactly one pitch wide and high, so neighbouring tiles touch without a
// gap.
constexpr Vec2 kTilePitch{1.64f, 1.58f};
constexpr Vec3 kSellArea{7.85f, -2.75f, 0};
// The pointer's ray meets a tile before the slime on it, and the ground last.
constexpr float kTileDepth = -1;
constexpr float kGroundDepth = 5;

struct Marker {
    Vec2 place;
    // The way to the next marker.
    PDirection onwards;
};

using enum PDirection;
// From the gate onto the loop, which runs anticlockwise.
constexpr std::array<Marker, 17> kRoad{{{{-8.56f, 1.9f}, Down},
                                        {{-8.45f, 1.45f}, Right},
                                        {{-8.17f, 1.15f}, Right},
                                        {{-7.68f, 0.96f}, Right},
                                        {{-7, 0.6f}, Down},
                                        {{-7, -1.75f}, Down},
                                        {{-6.62f, -2.67f}, Right},
                                        {{-5.7f, -3.05f}, Right},
                                        {{3.5f, -3.05f}, Right},
                                        {{4.42f, -2.67f}, Right},
                                        {{4.8f, -1.75f}, Up},
                                        {{4.8f, 1.95f}, Up},
                                        {{4.42f, 2.87f}, Left},
                                        {{3.5f, 3.25f}, Left},
                                        {{-5.7f, 3.25f}, Left},
                                        {{-6.62f, 2.87f}, Left},
                                        {{-7, 1.95f}, Down}}};
// Marker 5, at {-7, -1.75}, follows the last one, so markers 0 to 4 serve as the way in. This
// index must change when a marker is added or removed before it.
constexpr int kLoopStart = 5;

void AddTile(GameObject& parent, int index, const std::string& art) {
    const int row = index / kColumns;
    // Cells are counted from the middle of the grid, with y upwards. Index 8 is column 2 of row 1,
    // which gives cell {-0.5, 0} and, after pitch and centre, the place {-1.92, 0.1}.
    const Vec2 cell{float(index % kColumns) - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - float(row)};
    GameObject& object = parent.AddChild(Format("Tile{0}", index), Vec3::From(kGridCenter + cell * kTilePitch));
    object.tag = FieldTag::Tile;
    auto& collider = object.Add<Collider>(Vec3::From(kTilePitch, 0.1f));
    collider.center.z = kTileDepth;
    // The tile starts with its collider off, so the pointer's ray passes it until the collider is
    // enabled.
    collider.SetEnabled(false);

    auto& tile = object.Add<TileBuild>();
    tile.tileSprite = AddSprite(object, "Decoration", art + "_Tile", {}, 0, SortingLayer::Ground);
    GameObject& decoration = tile.tileSprite->Host();
    // Both overlays hang from the decoration and so move with it. Orders 1 and 2 draw them over
    // the tile's own sprite at 0.
    tile.objTileBlack = AddSprite(decoration, "Dark", art + "_TileDark", {}, 1, SortingLayer::Ground).Host();
    tile.objHighlight =
        AddSprite(decoration, "Highlight", "InGamePrefab/Field/TileHighlight", {}, 2, SortingLayer::Ground).Host();
    Motion::Pulse(*tile.objHighlight, 0.04f, 0.7f);
    tile.OnDarkImage(false);
    tile.Highlight(false);
}

// Everything around the tiles, so that a tap there is noticed.
void AddGround(GameObject& map) {
    constexpr float kExtent = 40;
    // A slab's centre lies half the grid plus half a slab away, so its inner edge meets the outer
    // edge of the tiles: 4.92 + 20 = 24.92 sideways, 2.37 + 20 = 22.37 up or down.
    const Vec2 reach = kTilePitch * Vec2{kColumns, kRows} / 2 + Vec2{kExtent, kExtent} / 2;
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        map.AddChild("Ground", Vec3::From(kGridCenter + side * reach, kGroundDepth))
            .Add<Collider>(Vec3{kExtent, kExtent, 0.1f});
    }
}

// Needs `objMap` to be set, and fills in `txSell` and `objGold`. The price starts empty and the
// coin hidden.
void AddSellArea(PMapControl& map) {
    GameObject& area = map.objMap->AddChild("SellArea", kSellArea);
    area.tag = FieldTag::SlimeSell;
    area.Add<Collider>(Vec3{3, 1.86f, 0.1f});
    area.Add<SpriteRenderer>("InGamePrefab/Field/SellArea", 0, SortingLayer::Ground);
    map.txSell = area.AddChild("txSellPrice", {0.2f, -0.57f, 0}).Add<TextMesh>("", 32);
    map.txSell->SortAt(SortingLayer::Ground, 1);
    SpriteRenderer& coin = AddSprite(area, "objGold", "UI/Gold", {-0.62f, -0.57f}, 1, SortingLayer::Ground);
    coin.size = Vec2{0.44f, 0.44f};
    map.objGold = coin.Host();
    map.objGold->SetActive(false);
}

}  // namespace

std::string MapArt(PInfinityMap map) {
    return "InGamePrefab/Map/" + EnumName(map);
}

PMapControl BuildMap(PInfinityMap map) {
    PMapControl control{map, GameObject::Create("Map" + EnumName(map))};
    control.objMap->SetActive(false);
    control.objMap->Add<SpriteRenderer>(MapArt(map), 0, SortingLayer::Background);
    control.tfTileMapParent = control.objMap->AddChild("Tiles");
    for (int i = 0; i < kColumns * kRows; ++i) AddTile(*control.tfTileMapParent, i, MapArt(map));
    AddGround(*control.objMap);
    AddSellArea(control);
    return control;
}

GameObject& BuildRoad() {
    GameObject& road = GameObject::Create("Road");
    // All markers are created before any is linked, because a WayPoint refers to the next child,
    // which must exist by then.
    for (const Marker& marker : kRoad) road.AddChild("WayPoint", Vec3::From(marker.place));
    for (int i = 0; i < Count(kRoad); ++i) {
        GameObject& object = *road.Children()[i];
        object.Add<Collider>(Collider::Sphere{0.08f}, true);
        auto& point = object.Add<WayPoint>();
        // Marker 16 has no successor and leads back to marker 5. Marker 4 lies on that stretch,
        // but gives a monster that touches it the same target and direction.
        point.moveTarget = road.Children()[i + 1 < Count(kRoad) ? i + 1 : kLoopStart];
        point.direction = kRoad[i].onwards;
    }
    // The gate shares its place with marker 0, whose WayPoint sends an arriving monster on to
    // marker 1.
    return GameObject::Create("MonsterSpawnPoint",
                              [](GameObject& gate) { gate.localPosition = Vec3::From(kRoad[0].place); });
}
