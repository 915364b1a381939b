#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "economy/staking/StakingRules.h"
#include "records/Tokens.h"

// One toggle of the staking screen: a count of tokens or a number of days, by its number within its type.
struct UIStakingOption {
    EStakingOptionType eStakingOptionType = EStakingOptionType::Error;
    Ref<Toggle> toggle;
    Ref<Label> lbToggle;
    int Index = 0;
};

// Stakes tokens for a number of days, which makes the slimes of both modes hit harder, and takes them back after the
// period. Staking asks for the wallet key; taking back does not.
class PopupBoxSlimeNFTStaking : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

    void OnClickStaking();

private:
    ui::Node BuildOptions(EStakingOptionType type, StringId heading);
    void OnChangedValueToggle();
    void OnClickClose() { CloseSelf(); }
    void UIReflash();
    void UIStakingBonusReflash();
    void ShowTokenBalance();
    void OnStakingAnswer(bool success);
    // The option of that type whose toggle is on, and its row.
    const StakingToken* ChosenRow(EStakingOptionType type) const;

    StakingRules::State shownState_ = StakingRules::State::None;

    WIDGET(Label, txTokenCount);
    WIDGET(GameObject, objCountPeriod);
    WIDGET(GameObject, objStakingOn);
    WIDGET(Label, txStakingBonus);
    WIDGET(Button, btStaking);
    WIDGET(Label, txBtStaking);
    WIDGET(Label, txStakingOnValue);
    WIDGET(Label, txStakingOnDate);
    WIDGET(Image, imgStakingLock);
    std::vector<UIStakingOption> uiStakingOptions;
    Ref<GameObject> popupBoxStakingNemonic;
    Ref<GameObject> objPopupBoxLoading;
};
