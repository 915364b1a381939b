#pragma once

#include <vector>

#include "core/player/UIPopupBoxDailyQuest.h"
#include "core/popup/PopupBoxBase.h"

// The day's quests as the backend last reported them. Opening it counts as having seen them, which puts out the dot.
class PopupBoxDailyQuest : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

private:
    struct Row : UIPopupBoxDailyQuest {
        int goal = 0;
        Ref<Slider> progress;
        Ref<Label> txProgress;
    };

    ui::Node BuildRow(const QuestData& quest);
    void DailyQuestCheck();
    void OnClickReceiveDailyQuestReward(UIPopupBoxDailyQuest& row);
    void OnRewardAnswer(bool success);
    void OnClickClose() { CloseSelf(); }

    std::vector<Row> objCompleteQuests;
    WIDGET(Label, txRewardOri);
    // The button of the claim that was sent last.
    Ref<Button> claiming_;
};
