#pragma once

#include "platform/base/StringId.h"
#include "records/InfiniteMode.h"

// `SlimeOR` is met by any one of a quest's conditions.
NAMED_ENUM(PCollectType, Gold, Slime, SlimeOR, MonsterKill, Round, MergeSlime);

// A goal within one run, which pays run gold.
struct QuestIngame {
    int QuestID = 0;
    StringId Title{};
    // The `TypeID` of its conditions.
    int QuestType = 0;
    int RewardGold = 0;
    // -1 pays once. Above 100 the quest repeats, its targets and rewards growing in steps of that many percent.
    int Link = -1;
    RECORD(QuestIngame, QuestID, Title, QuestType, RewardGold, Link)
};

// A condition: a `PCollectType`, filters for the kind and the level (-1 takes any), and the target.
struct SCollectType {
    int CollectType1 = 0;
    int CollectType2 = -1;
    int CollectType3 = -1;
    int CollectValue1 = 0;

    void CopyTo(NGCollectType& info) const { info = GetInfo(); }
    NGCollectType GetInfo() const { return {CollectType1, CollectType2, CollectType3, CollectValue1}; }
};

struct QuestType : SCollectType {
    int TypeID = 0;
    RECORD(QuestType, TypeID, CollectType1, CollectType2, CollectType3, CollectValue1)
};

// A quest's progress and its target.
struct NGPairInt64Int {
    int64_t first = 0;
    int second = 0;
};
