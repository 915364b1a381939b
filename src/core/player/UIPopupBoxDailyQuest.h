#pragma once

#include "platform/ui/Button.h"
#include "records/Quests.h"

// One row of the daily-quest screen, which `UserManager::DailyQuestCheck` fills.
struct UIPopupBoxDailyQuest {
    EDailyQuestList dailyQuest = EDailyQuestList::None;
    // The done mark.
    Ref<GameObject> objQuestCheck;
    int questId = 0;
    // May be absent.
    Ref<Button> btClaim;
    // The reward can be claimed now.
    bool acceptReward = false;
    Ref<Label> txQuestReward;
};
