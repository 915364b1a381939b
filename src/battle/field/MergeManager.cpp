/*
 * Looks through the slimes on the watched tiles for a group that can merge, consumes it and asks
 * the run's manager for one slime of the next level. Tile order decides which slimes are used up.
 */
#include "battle/field/MergeManager.h"

#include "battle/field/TileBuild.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"

std::vector<TowerObject*> MergeManager::towerObjects() const {
    std::vector<TowerObject*> towers;
    for (const Ref<TileBuild>& tile : mergeTiles) {
        if (TowerObject* tower = tile->Tower()) towers.push_back(tower);
    }
    return towers;
}

void MergeManager::OnReflashTile() {
    const std::vector<TowerObject*> towers = towerObjects();
    // By kind, and within a kind from the last tile to the first.
    std::vector<TowerObject*> candidates(towers.rbegin(), towers.rend());
    std::ranges::stable_sort(candidates, {}, [](const TowerObject* tower) { return tower->slimeInfo().SlimeID; });
    // The candidate sets the kind, but the slimes consumed are the first matches in tile order.
    // With four equal slimes on tiles 2, 5, 9 and 11, the candidate is the one on 11, while those
    // on 2, 5 and 9 go.
    for (const TowerObject* candidate : candidates) {
        const NGSlimeInfo& info = candidate->slimeInfo();
        std::vector<TowerObject*> equals = towers;
        std::erase_if(equals, [&](const TowerObject* other) {
            return other->slimeInfo().SlimeID != info.SlimeID || !CanMerge(other->slimeInfo(), info);
        });
        if (Count(equals) < kSlimesInMerge) continue;
        for (int i = 0; i < kSlimesInMerge; ++i) equals[i]->Consume();
        Log::Info("Merge! mergeProperty: {0}, level: {1}", info.SlimeID, info.Level);
        const PRandomSlimeType type = IsHero(info.SlimeID) ? PRandomSlimeType::Hero : PRandomSlimeType::Normal;
        // Returning here limits a call to one merge, and `towers` is not read again after its
        // slimes are consumed.
        return gameManager->OnSpawnTower(info.Level + 1, nullptr, type, false);
    }
}
