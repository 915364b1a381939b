/*
 * Groups the placed slimes by level and family, then drags the first group that is large enough
 * together on its third tile. True means the drags were made, so the caller must check that a
 * merge followed.
 */
#include "driver/FieldMoves.h"

#include <map>

#include "battle/field/TileBuild.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "driver/Driver.h"

bool MergeThreeAlike(Driver& driver) {
    InfiniteModeManager* manager = InfiniteModeManager::Find();
    if (!manager) throw std::runtime_error("there is no run");
    std::map<std::pair<int, int>, std::vector<std::string>> alike;
    for (TileBuild* tile : manager->Tiles()) {
        const TowerObject* tower = tile->Tower();
        // Slimes at the top level are left out of the groups.
        if (!tower || tower->slimeInfo().Level >= kTopSlimeLevel) continue;
        const NGSlimeInfo& slime = tower->slimeInfo();
        alike[{slime.Level, int(FamilyOf(slime.SlimeID))}].push_back(tile->Host().name);
    }
    // The map is ordered by level first, so the lowest level with enough slimes is chosen.
    for (const auto& [kind, tiles] : alike) {
        if (tiles.size() < size_t(kSlimesInMerge)) continue;
        driver.Drag(driver.Reach(tiles[0]), driver.Reach(tiles[2]));
        if (manager->isMerge) driver.Drag(driver.Reach(tiles[1]), driver.Reach(tiles[2]));
        return true;
    }
    return false;
}
