#pragma once

#include <array>
#include <vector>

#include "battle/kickstart/KickStartScrollView.h"
#include "battle/slimes/SlimeRecords.h"
#include "core/popup/PopupBoxBase.h"

NAMED_ENUM(ESlimeGrade, None, ONE_STAR, TWO_STAR, THREE_STAR, FOUR_STAR, FIVE_STAR);

// Lets a run begin at a later round: hands out gold, sells strong slimes for it, and holds the first wave back until
// the player is ready.
class PopupBoxKickstart : public PopupBoxBase {
public:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;

private:
    ui::Node Rates();
    ui::Node Choices();

    // The first set begins with two five-star slimes.
    void SlimeListSet(bool firstSet);
    static ESlimeGrade SlimeGrade(bool firstSet);
    void ShowGold();
    void OnSlimePlaced(bool placed);

    void OnClickReroll();
    void Reroll();
    void OnClickRoundStart();
    void OnClickDetailInfo();
    // Folds the panel away to show the field, or unfolds it.
    void OnClickSmallPopup();

    WIDGET(Label, txGold);
    WIDGET(KickStartScrollView, kickStartScrollView);
    WIDGET(GameObject, objKickStart);
    WIDGET(Button, btSmall);
    Ref<Box> kickStartRectTransform;
    std::array<Ref<Label>, kTopSlimeLevel> txRateList;
    std::vector<SlimeInfo> slimeInfoList;
    // The panel is unfolded.
    bool clickCheck = true;
};
