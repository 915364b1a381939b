#pragma once

#include "core/popup/PopupBoxBase.h"
#include "economy/slime/NFTSlimeBonusPanel.h"
#include "economy/slime/NFTSlimeSkill.h"
#include "economy/slime/NFTSlimeStat.h"
#include "economy/slime/SlimePortrait.h"

struct PopupBoxSlimeInfoParam : PopupBoxBaseParam {
    NFTData nftData;
};

// One NFT of the market with everything about it, and its purchase. Buying needs a linked wallet, the price in tokens
// and the NFT in today's sale; while the sale lasts the wallet key is asked for and sent with the purchase, whose
// answer closes this popup. The market shows what came of it.
class PopupBoxSlimeInfo : public PopupWith<PopupBoxSlimeInfoParam> {
public:
    // Why the buy button is covered, or nothing when it is not.
    static std::optional<StringId> BuyBlocker(const NFTData& item, int cost);

    void Build() override;
    void OnStart() override;

    void OnClickBuy();
    void OnClickClose();

private:
    void ShowBuyCover();
    void OnConfirmBuy(const std::string& privateKey);

    WIDGET(SlimePortrait, portrait);
    WIDGET(Label, txGrade);
    WIDGET(Label, txClass);
    WIDGET(Label, txBreedCount);
    WIDGET(Label, txAccountID);
    WIDGET(NFTSlimeStat, uiStatsTexts);
    WIDGET(NFTSlimeSkill, skill);
    WIDGET(NFTSlimeBonusPanel, txBonus);
    WIDGET(Label, txSellerAccountID);
    WIDGET(Label, txSellerCost);
    WIDGET(Label, txBuyerAccountID);
    WIDGET(Label, txBuyerCost);
    WIDGET(Label, txBuyCost);
    WIDGET(Button, btBuy);
    WIDGET(GameObject, objDontTouchButton);
    WIDGET(Label, txDontTouch);
    NFTGradeCost gradeCost;
};
