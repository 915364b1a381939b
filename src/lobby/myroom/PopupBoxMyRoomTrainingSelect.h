#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "economy/market/MarketRules.h"
#include "records/Training.h"

class ArenaNFTSlimeContent;

struct PopupBoxMyRoomTrainingSelectParam : PopupBoxBaseParam {
    // How many slimes one training takes.
    int MaxCount = 0;
    TrainingType traininginfo;
};

// Chooses the slimes of one training from the player's own, shown as cards with class filters and an order by level
// or grade, and starts it. The skill panel shows the slime tapped last. It closes on any training result.
class PopupBoxMyRoomTrainingSelect : public PopupWith<PopupBoxMyRoomTrainingSelectParam> {
public:
    void Build() override;
    void OnStart() override;
    // The back key goes back to the training popup under the selection, as the close button does.
    bool TakeBackKey() override {
        CloseSelf();
        return true;
    }

    void AddTraining(const ArenaSlimeInfo& data);
    void RemoveTraining(const ArenaSlimeInfo& data);
    const std::vector<int>& Chosen() const { return InItUid; }
    ESort Order() const { return SortType; }
    // Nothing on this screen marks a card, so the layout offers no button for this.
    void OnClickReleaseSelect() { Onselect = false; }

private:
    struct ClassToggle {
        int slimeClass = 0;
        bool onClickCheck = true;
        Ref<Button> button;
        Ref<GameObject> CheckObj;
    };

    void SetSlime();
    void ShowTarget();
    void SetSlimeType();
    void SetSlimeFilter();
    void OnClickSlimeColorSet(int slimeClass);
    void OnClickLvFileter();
    void OnClickStarFileter();
    void OnClickStartTraining();
    void OnTrainingAnswer();
    void OnClickClose() { CloseSelf(); }

    // The grid is ordered by low or high level, or low or high grade.
    ESort SortType = ESort::HID;
    bool Onselect = false;
    std::optional<ArenaSlimeInfo> TargetSlime;
    std::vector<int> InItUid;
    int MaximumCount = 0;
    std::vector<ClassToggle> FindSlimeTypeList;
    Ref<GameObject> loadingobj;
    Ref<ArenaNFTSlimeContent> targetSlimeContent;
    WIDGET(GameObject, targetSkillContent);
    WIDGET(Image, ImgSkill);
    WIDGET(Label, txSkillLevel);
    WIDGET(Label, txSkillName);
    WIDGET(Slider, SkillExp);
    WIDGET(Label, txSkillExp);
    WIDGET(Label, txNoTarget);
    WIDGET(GameObject, GainSlimeContentParent);
    WIDGET(Label, txNoSlimes);
    WIDGET(Label, txLvSort);
    WIDGET(Label, txStarSort);
    WIDGET(Label, txSelectCount);
    WIDGET(Button, btTraining);
    WIDGET(GameObject, ObjDisableTrainingbutton);
    WIDGET(Button, btLvSort);
    WIDGET(Button, btStarSort);
};
