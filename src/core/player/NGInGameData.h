#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "records/InfiniteMode.h"

class TowerObject;

// The state of one Infinite-mode run.
class NGInGameData {
public:
    int Gold() const { return gold_; }
    // A decrease counts towards `GoldUse`. Publishes `UserManager::OnGoldChange`.
    void SetGold(int gold);
    int Darazadezu() const;

    int mineOriCount = 0;
    // A monster's Darazadezu is still flying; no new drop is drawn meanwhile.
    bool isMonsterOriGetting = false;
    int monsterOriCount = 0;
    int ResurrectRound = 0;
    // 0 during the first countdown.
    int Round = 0;
    // Upgrades bought, by colour family.
    std::map<int, int> slimeIngameUpgrade;
    std::vector<Ref<TowerObject>> towerObjects;
    int MonsterKill = 0;
    int MergeCount = 0;
    int GoldUse = 0;
    int SpawnSlimeCount = 0;
    int BossKill = 0;
    int MineLevel = 1;
    bool mineBoost = false;
    bool resurrect = false;
    std::vector<NGCollectType> mergeSlimeTypeCount;
    // Times rewarded, by in-run quest id.
    std::map<int, int> questDone;
    // The device's local time when the battle scene started.
    DateTime dtStart;
    std::optional<InGameBonusReward> inGameBonusReward;
    bool kickStartCheck = false;

private:
    int gold_ = 0;
};
