/*
 * Declares the quest popup, its scrolling list and the row that shows one quest. The popup hands
 * the quests to the list, and a row's Build must create the widgets before InitData fills them.
 */
#pragma once

#include "core/list/ListView.h"
#include "core/popup/PopupBoxBase.h"
#include "records/RunQuests.h"

class IngameQuestContent : public Component {
public:
    void Build();
    void InitData(const QuestIngame& quest);

private:
    WIDGET(Image, imgBackGround);
    WIDGET(Label, txMissionIndex);
    WIDGET(Label, txMissionTitle);
    WIDGET(Label, txMissionReward);
    WIDGET(Slider, slProgress);
    // The empty box and the link mark exclude each other, while the check and the done overlay
    // switch together.
    WIDGET(GameObject, imgCheckBackGround);
    WIDGET(GameObject, imgLinkQuest);
    WIDGET(GameObject, imgCheck);
    WIDGET(GameObject, objDone);
};

struct IngameQuestScrollView : ListView<QuestIngame, IngameQuestContent> {
    // Rows are 104 high with a gap of 4, so they start 108 apart.
    IngameQuestScrollView() : ListView({.cellSize = {kAuto, 104}, .spacing = {0, 4}}) {}
};

// Lists the run's quests with their progress, while the game stands still.
class PopupBoxIngameQuest : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

private:
    // Publishes UserManager's OnClickSubjectReturn before it closes the popup.
    void OnClickClose();

    WIDGET(IngameQuestScrollView, scrollView);
};
