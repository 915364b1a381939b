/*
 * Plain records for quests and their rewards, in two styles: some keep the category or reward type
 * as text, while the P-prefixed ones use the enums. A quest holds only the id of its reward; the
 * reward's type and value sit in a separate record.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/StringId.h"

NAMED_ENUM(EQuestCategory, NONE, DAILY_QUEST);
NAMED_ENUM(EQuestStatus, NONE, IN_PROGRESS, COMPLETE, FINISH);
NAMED_ENUM(EDailyQuestList, None, QuestCheck, Login, UseAllTicket, TenRoundClear, FifteenRoundClear);
NAMED_ENUM(ERewardType, NONE, DARAZADEZU);

struct QuestData {
    int QuestID = 0;
    StringId StringID{};
    std::string Category;
    int Type = 0;
    int RequiredID = 0;
    int CompleteCount = 0;
    int RewardID = 0;
    RECORD(QuestData, QuestID, StringID, Category, Type, RequiredID, CompleteCount, RewardID)
};

struct RewardData {
    int RewardID = 0;
    // Text here but `ERewardType` in `PRewardInfo`, so moving a reward from one to the other needs
    // a conversion.
    std::string RewardType;
    int RewardValue = 0;
    RECORD(RewardData, RewardID, RewardType, RewardValue)
};

struct PQuestInfo {
    using Status = EQuestStatus;

    int id = 0;
    EQuestCategory category = EQuestCategory::NONE;
    int count = 0;
    Status status = Status::NONE;
    RECORD(PQuestInfo, id, category, count, status)
};

// On the wire this is the bare list.
struct PDailyQuestDone {
    std::vector<PQuestInfo> dailyQuestDatas;
};

// Unlike `PDailyQuestDone`, this is a record, so its list travels under the field name
// `questInfos`.
struct PQuestInfoDone {
    std::vector<PQuestInfo> questInfos;
    RECORD(PQuestInfoDone, questInfos)
};

struct PDailyQuestData {
    EDailyQuestList dailyQuestID = EDailyQuestList::None;
    int questType = 0;
    int CompleteCount = 0;
    // Starts at -1 where the reward records start at 0, so a default quest never matches a default
    // reward.
    int rewardID = -1;
    RECORD(PDailyQuestData, dailyQuestID, questType, CompleteCount, rewardID)
};

struct PRewardInfo {
    int rewardId = 0;
    ERewardType rewardType = ERewardType::NONE;
    int rewardValue = 0;
    RECORD(PRewardInfo, rewardId, rewardType, rewardValue)
};
