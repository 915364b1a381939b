#pragma once

#include <string>

#include "platform/graphics/TextMesh.h"
#include "records/InfiniteMode.h"

// What a slime can be dropped on is told by the tag of the collider under the pointer.
namespace FieldTag {
inline constexpr const char* Tile = "Tile";
inline constexpr const char* Tower = "Tower";
inline constexpr const char* SlimeSell = "SlimeSell";
inline constexpr const char* MineTile = "MineTile";
inline constexpr const char* Monster = "Monster";
}  // namespace FieldTag

// A map's objects in the scene. `objMap` stays inactive until the map is chosen.
struct PMapControl {
    PInfinityMap infinityMap = PInfinityMap::Normal;
    Ref<GameObject> objMap;
    Ref<GameObject> tfTileMapParent;
    Ref<TextMesh> txSell;
    Ref<GameObject> objGold;
};

// The path of the scenery; those of the tiles start with it.
std::string MapArt(PInfinityMap map);
// The scenery, the tiles "Tile0" to "Tile17" in rows from the top left, and the sell area.
PMapControl BuildMap(PInfinityMap map);
// The road that all maps share. Returns the point at which monsters enter it.
GameObject& BuildRoad();
