/*
 * Shows one NFT of the market and leads the player through buying it. OnStart fills the sheet from
 * the popup's parameter and subscribes to the backend's answers, while BuyBlocker decides whether
 * a cover lies over the buy button. A tap on the button opens the key popup, ConfirmBuyNFT brings
 * the key back, and OnConfirmBuy sends the request. The answer closes this popup whatever it says.
 */
#include "economy/market/PopupBoxSlimeInfo.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxBuyNFTNemonicParam.h"
#include "core/util/UIFunctionLib.h"
#include "economy/market/MarketRules.h"
#include "economy/slime/SlimeSheet.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/Market.h"
#include "strings/Nft.h"

namespace {

ui::Node Fact(Sprite icon, ui::Text caption, ui::Slot<Label> value) {
    return SlimeSheet::Fact(icon, std::move(caption), ui::Label(value).FontSize(30).Right());
}

// A party of the last trade, and what it paid, under the caption.
ui::Node Trade(Sprite icon, ui::Text caption, ui::Slot<Label> account, ui::Slot<Label> cost) {
    const ui::Node value =
        ui::Row({ui::Label(account).FontSize(28), ui::Icon("UI/Vemo", 30), ui::Label(cost).FontSize(26).Muted()})
            .Gap(6);
    const ui::Node text =
        ui::Column({ui::Label(std::move(caption)).Muted().FontSize(24).Left().FillX(), value.AlignSelf(Anchor::Left)});
    return ui::Tile({ui::Row({ui::Icon(icon, 52), text.Grow()}).Gap(14).FillX()}).FillX();
}

}  // namespace

// The first obstacle found is the one reported, so the order matters: without a wallet the player
// is told to link one, not that tokens are missing. A balance equal to the cost is enough: at a
// cost of 50, a balance of 50 passes and 49 does not.
std::optional<StringId> PopupBoxSlimeInfo::BuyBlocker(const NFTData& item, int cost) {
    const UserManager& user = UserManager::Ins();
    if (!user.IsWalletLinked()) return Str::MarketNeedsWallet;
    // The market fills this list when today's sale arrives and empties it when it closes, so the
    // answer can change while this popup is open.
    if (!MarketRules::IsOnSale(user.todayNFTSellLists, item.nftID)) return Str::MarketSoldOut;
    if (user.VemoTokenCount < cost) return Str::MarketNeedsTokens;
    return std::nullopt;
}

void PopupBoxSlimeInfo::Build() {
    // The cover lies over the button and takes the input itself, so the button needs no disabled
    // state, and the cover's text gives the reason.
    const ui::Node cover = ui::Stack({ui::Image(ui::Skin("Button", Tone::Muted)).Stretch().Fill(),
                                      ui::Outlined(txDontTouch).FontSize(30).Margin(20, 0, 20, 8)})
                               .Bind(objDontTouchButton)
                               .BlockInput()
                               .Overlay();
    const ui::Node buy = ui::Stack({ui::Button(btBuy, Str::MarketBuy)
                                        .Tone(Tone::Gold)
                                        .FillX()
                                        .Height(104)
                                        .OnClick(this, &PopupBoxSlimeInfo::OnClickBuy),
                                    cover})
                             .FillX();
    const ui::Node price =
        ui::Row({ui::Icon("UI/Vemo", 60), ui::Outlined(txBuyCost).FontSize(48)}).Gap(10).Name("Price");
    const ui::Node history = ui::Row({
        Trade("UI/Icon/Sell", Str::MarketLastSeller, txSellerAccountID, txSellerCost).Grow(),
        Trade("UI/Icon/Wallet", Str::MarketLastBuyer, txBuyerAccountID, txBuyerCost).Grow(),
    });
    SlimeSheet::Window(*this,
                       {
                           ui::View<SlimePortrait>(SlimeSheet::kPortraitSide).Bind(portrait),
                           price,
                           buy,
                       },
                       {
                           ui::Row({Fact("UI/Icon/Star", Str::MarketGrade, txGrade).Grow(),
                                    Fact("UI/Icon/Dice", Str::MarketClass, txClass).Grow()})
                               .Gap(14)
                               .FillX(),
                           ui::Row({Fact("UI/Icon/Account", Str::MarketOwner, txAccountID).Grow(),
                                    Fact("UI/Icon/Gift", Str::MarketBreedCount, txBreedCount).Grow()})
                               .Gap(14)
                               .FillX(),
                           ui::View<NFTSlimeStat>().Bind(uiStatsTexts),
                           ui::View<NFTSlimeSkill>().Bind(skill),
                           ui::View<NFTSlimeBonusPanel>().Bind(txBonus),
                           history.Gap(14).FillX(),
                       })
        .OnClose(this, &PopupBoxSlimeInfo::OnClickClose);
}

// The parameter must carry an NFT with its metadata, which is read here without a check.
void PopupBoxSlimeInfo::OnStart() {
    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    const NFTProperties& nft = param->nftData.metaData->properties;
    // Without a linked wallet there is no balance to ask for, and the cover already says that a wallet is needed.
    if (user.IsWalletLinked()) backend.GetTokenBalanceReq();

    portrait->Show(nft);
    txClass->SetText(UIFunctionLib::GetClassString(nft.property));
    txClass->SetColor(SlimeLook::ClassColor(nft.property));
    txGrade->SetPlainText(EnumName(ENFTSlimeGrade(nft.grade)));
    // The breed count and the owner are not filled from the NFT's data; both show a dash.
    txBreedCount->SetText("-");
    txAccountID->SetText("-");
    uiStatsTexts->Init(nft.stats);
    skill->Show(nft);
    txBonus->ShowBonus(nft.bonus);
    // No trade has been made since the sale, so neither party nor price is known.
    txSellerAccountID->SetText("-");
    txSellerCost->SetText("- ");
    txBuyerAccountID->SetText("-");
    txBuyerCost->SetText("- ");
    // The price depends on the grade alone. It is kept in gradeCost, so the label, the cover and
    // the check on tapping all use the same number.
    const NFTGradeCost* cost = FindBy(TitleTable<NFTGradeCost>(), &NFTGradeCost::Grade, nft.grade);
    gradeCost = cost ? *cost : NFTGradeCost{nft.grade, 0};
    txBuyCost->SetText(FormatNumber(gradeCost.Cost, "#,##0.##"));

    backend.ConfirmBuyNFT.Subscribe(this, &PopupBoxSlimeInfo::OnConfirmBuy);
    // Success and failure are treated alike here, because the market listens to the same answer
    // and shows either the effect or the failure notice.
    backend.OnGetBuyNFTAck.Subscribe(this, [this](bool) {
        UserManager::Ins().LoadingSetActive(false);
        OnClickClose();
    });
    // The cover is worked out again even after a failed read, from whatever balance UserManager
    // then holds.
    backend.OnGetTokenBalanceAck.Subscribe(this, [this](bool) { ShowBuyCover(); });
    // This first pass uses the balance already known, so the button has a proper state while the
    // fresh balance is on its way.
    ShowBuyCover();
}

void PopupBoxSlimeInfo::ShowBuyCover() {
    const std::optional<StringId> blocker = BuyBlocker(param->nftData, gradeCost.Cost);
    objDontTouchButton->SetActive(blocker.has_value());
    // Without a blocker the old text may stay, since the cover that carries it is hidden.
    if (blocker) txDontTouch->SetText(*blocker);
}

void PopupBoxSlimeInfo::OnClickBuy() {
    // Checked again at the tap, because the sale list or the balance may have changed since the
    // cover was last drawn.
    if (BuyBlocker(param->nftData, gradeCost.Cost)) return;
    // The market clears this flag during the break between sales. An NFT can still be in the list
    // then, so BuyBlocker alone would let the purchase through.
    if (!UserManager::Ins().sellTimeCheck) {
        Dialogs::Notice(Str::NftSaleEnded);
        return;
    }
    auto key = MakeParam<PopupBoxBuyNFTNemonicParam>(PopupCanvasType::Popup_Top, true);
    key->privateKeyInputType = EPrivateKeyInputType::BuyNFT;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxBuyNFTNemonic, key);
}

// The key goes to the request and nowhere else. An empty key goes too: the backend refuses it as it refuses any wrong
// one.
void PopupBoxSlimeInfo::OnConfirmBuy(const std::string& privateKey) {
    UserManager& user = UserManager::Ins();
    const NFTProperties& nft = param->nftData.metaData->properties;
    user.LoadingSetActive(true);
    PlayFabManager::Ins().GetBuyNFTReq(privateKey, user.walletAccountID, std::to_string(nft.uid));
    // Kept for the purchase effect, which picks its animation by this grade when the market
    // switches it on after a successful answer.
    user.buyNFTGrade = nft.grade;
}

// Also the way out after an answer, so the loading screen raised by OnConfirmBuy never outlasts
// the popup.
void PopupBoxSlimeInfo::OnClickClose() {
    UserManager::Ins().LoadingSetActive(false);
    CloseSelf();
}
