/*
 * Plays a run without a person: PlayToTheEnd alternates between one look by the bot and a short
 * stretch of game time until the run ends. Each look works from the field and the gold as they
 * stand then, since the bot keeps no state between looks beyond its driver. A run has to be under
 * way, or Manager throws.
 */
#include "bench/BattleBot.h"

#include <map>

#include "battle/field/TileBuild.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "driver/Driver.h"
#include "driver/FieldMoves.h"

namespace {

constexpr float kThinkSeconds = 0.25f;
// Gold kept back for the next summon while the field has room.
constexpr int kSummonsInHand = 1;

InfiniteModeManager& Manager() {
    InfiniteModeManager* manager = InfiniteModeManager::Find();
    if (!manager) throw std::runtime_error("no run");
    return *manager;
}

int UpgradePrice(PSlimeProperty family) {
    const std::map<int, int>& bought = CurrentRun().slimeIngameUpgrade;
    const auto found = bought.find(int(family));
    return UpgradeCost(TitleRow<InfiniteMode>(), found == bought.end() ? 0 : found->second);
}

}  // namespace

void BattleBot::Act() {
    InfiniteModeManager& manager = Manager();
    if (manager.isGameOver || manager.isMerge || Time::Scale() == 0) return;
    // Each step returns true once it has made its move, and || stops there, so a merge comes
    // before a summon and a summon before an upgrade.
    Merge() || Summon() || Upgrade();
}

bool BattleBot::Merge() {
    return MergeThreeAlike(driver_);
}

bool BattleBot::Summon() {
    InfiniteModeManager& manager = Manager();
    const std::vector<TileBuild*> tiles = manager.Tiles();
    const bool hasRoom = std::ranges::any_of(tiles, [](const TileBuild* tile) { return !tile->isBuild; });
    if (!hasRoom || CurrentRun().Gold() < TitleRow<InfiniteMode>().SLIME_SPAWN_COST) return false;
    manager.OnClickSpawnTower();
    return true;
}

// The colour with the most slimes on the field, while the gold for a summon is kept back where there is room.
bool BattleBot::Upgrade() {
    std::map<PSlimeProperty, int> counts;
    bool hasRoom = false;
    for (const TileBuild* tile : Manager().Tiles()) {
        if (const TowerObject* tower = tile->Tower()) ++counts[FamilyOf(tower->slimeInfo().SlimeID)];
        hasRoom |= !tile->isBuild;
    }
    if (counts.empty()) return false;
    // The map is ordered by family and max_element gives the first of equals, so a tie goes to the
    // family with the lowest value.
    const PSlimeProperty family =
        std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    const int reserve = hasRoom ? kSummonsInHand * TitleRow<InfiniteMode>().SLIME_SPAWN_COST : 0;
    if (CurrentRun().Gold() < UpgradePrice(family) + reserve) return false;
    Manager().OnClickUpgradeSlime(int(family));
    return true;
}

void StartRun(Driver& driver) {
    driver.RunLine("include tests/journeys/steps/run.drive");
}

int PlayToTheEnd(Driver& driver, BattleBot* bot, double limitSeconds) {
    // The limit is in game time and is checked between looks, so play may overrun it by up to one
    // think interval. A null bot leaves the player idle.
    const double end = Time::Now() + limitSeconds;
    while (!Manager().isGameOver && Time::Now() < end) {
        if (bot) bot->Act();
        driver.GetEngine().RunFor(kThinkSeconds);
    }
    return CurrentRun().Round;
}
