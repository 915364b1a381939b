#include "economy/market/PopupBoxSlimeTrade.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "core/wallet/WalletManager.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/Nft.h"
#include "strings/Wallet.h"

namespace {

constexpr double kUnblockSeconds = 2;

}  // namespace

void PopupBoxSlimeTrade::OnStart() {
    PlayFabManager& backend = PlayFabManager::Ins();
    WalletManager& wallet = WalletManager::Ins();
    OnSaleWindow(true);
    // The sale window is read again on the backend's new day; the clocks start over from it.
    UserManager::Ins().OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::SaleWindow) OnSaleWindow(true);
    });
    backend.OnGetNFTExchangeAck.Subscribe(this, &PopupBoxSlimeTrade::OnSaleWindow);
    GetSellList();
    // After a failed read the balance is unknown until the refresh button reads it again.
    backend.OnGetTokenBalanceAck.Subscribe(this, [this](bool success) {
        txVemotoken->SetText(success ? FormatNumber(UserManager::Ins().VemoTokenCount, "#,##0.##") : "-");
    });
    wallet.CompleteBuyNFT.Subscribe(this, [](int result) {
        if (result != 0) {
            PlayFabManager::Ins().BuyNFTCheckTxReq(result);
        } else {
            UserManager::Ins().LoadingSetActive(false);
        }
    });
    backend.OnGetBuyNFTAck.Subscribe(this, &PopupBoxSlimeTrade::OnBuyAnswer);
    wallet.OnDeepLinkForTransferId.Subscribe(this, [](bool link) {
        if (link) WalletManager::Ins().DeepLinkProcess(EDeepLinkType::receiveNftSuccess);
    });
    backend.OnFinishAnim.Subscribe(this, &PopupBoxSlimeTrade::OnFinishAnim);
    backend.OnGetNFTSerialNumbersAck.Subscribe(this, &PopupBoxSlimeTrade::OnSerials);
    backend.UpdateSlimeList.Subscribe(this, &PopupBoxSlimeTrade::OnTodayList);
    backend.UpdateLegendarySlimeList.Subscribe(this, &PopupBoxSlimeTrade::OnLimitedList);
    OnClickGetTokenBalance();
    OnClickFilterReset();
}

// The lobby opens the market only while a sale runs. A sale that ran out earlier in this session must not refuse the
// purchases of this one; in the break before the next sale the market refuses them and counts to its opening.
void PopupBoxSlimeTrade::OnSaleWindow(bool success) {
    if (!success) return;
    UserManager& user = UserManager::Ins();
    const bool inBreak = user.timeLeft > TimeSpan();
    if (inBreak) {
        user.sellTimeCheck = false;
    } else if (user.sellTimeLeft > TimeSpan()) {
        user.sellTimeCheck = true;
    }
    txSaleClock->SetText(inBreak ? Str::MarketNextSaleTitle : Str::MarketSaleEndsIn);
}

void PopupBoxSlimeTrade::Close() {
    UserManager::Ins().todayNFTSellLists = {};
}

void PopupBoxSlimeTrade::GetSellList() {
    unblock_.Stop();
    dontTouchPanel->SetActive(true);
    objWaiting->SetActive(true);
    PlayFabManager::Ins().GetNFTSerialNumbersReq("");
}

void PopupBoxSlimeTrade::OnClickGetTokenBalance() {
    txVemotoken->SetText(Str::WalletBalanceLoading);
    if (UserManager::Ins().IsWalletLinked()) {
        PlayFabManager::Ins().GetTokenBalanceReq();
    } else {
        txVemotoken->SetText("-");
    }
}

namespace {

std::span<const NFTMetaData> SaleRange() {
    const auto& constants = TitleTable<ConstValue>();
    return SaleRange(TitleTable<NFTMetaData>(), constants.empty() ? ConstValue() : constants.front());
}

}  // namespace

// A failed answer leaves the lists empty rather than the screen blocked.
void PopupBoxSlimeTrade::OnSerials(bool success) {
    const UserManager& user = UserManager::Ins();
    PlayFabManager::Ins().UpdateSlimeList.Publish(
        success ? MarketRules::SaleList(SaleRange(), user.nftSellSerialNum, user.nftGradeCosts)
                : std::vector<NFTData>());
}

void PopupBoxSlimeTrade::OnTodayList(const std::vector<NFTData>& list) {
    UserManager& user = UserManager::Ins();
    sellTodayList = MarketRules::ByPrice(list);
    user.todayNFTSellLists = sellTodayList;
    ShowOnSaleCount();
    // The limited list fills the market's list too, through the filter.
    PlayFabManager::Ins().UpdateLegendarySlimeList.Publish(
        MarketRules::LimitedList(SaleRange(), user.nftLegendSellList, user.nftGradeCosts));
}

void PopupBoxSlimeTrade::OnLimitedList(const std::vector<NFTData>& list) {
    NFTLimitedSlimeList->UpdateList(list);
    OnClickFilterApply();
    if (list.empty() || sellTodayList.empty()) return Unblock(0);
    // The limited panel comes forward the first time, as the block lifts; until then the block keeps taps off the
    // screen.
    Unblock(kUnblockSeconds, [this] {
        if (std::exchange(checkFirstOpen, false)) tabControl->OnClickTab(ESlimeMarketButton::Limited);
    });
}

void PopupBoxSlimeTrade::Unblock(double afterSeconds, std::function<void()> then) {
    unblock_.Stop();
    objWaiting->SetActive(false);
    if (afterSeconds <= 0) return dontTouchPanel->SetActive(false);
    unblock_ = After(afterSeconds, [this, then = std::move(then)] {
        dontTouchPanel->SetActive(false);
        if (then) then();
    });
}

void PopupBoxSlimeTrade::ShowOnSaleCount() {
    txOnSale->SetText(Tr(Str::MarketOnSaleCount, Count(sellTodayList)));
}

// The backend has moved the tokens; the balance shown is fetched again rather than guessed.
void PopupBoxSlimeTrade::OnBuyAnswer(bool success) {
    OnClickGetTokenBalance();
    UserManager::Ins().LoadingSetActive(false);
    objBuyNFTAnim->SetActive(success);
    if (success) return;
    Dialogs::Notice(Str::NftPurchaseFailed)->subjectYes.Subscribe(this, [this] { GetSellList(); });
}

void PopupBoxSlimeTrade::OnFinishAnim(bool finished) {
    if (!finished) return;
    Dialogs::Notice(Str::NftPurchaseDone)->subjectYes.Subscribe(this, [this] {
        objBuyNFTAnim->SetActive(false);
        GetSellList();
    });
}

// The market page is made when it first shows, with fresh filters and the list as it stands then.
void PopupBoxSlimeTrade::OnClickFilterApply() {
    if (!nftMarketSlimeList) return;
    MarketRules::Filter filter{.grades = SGradeSelect->Checks<4>(), .classes = SClasSelect->Checks<6>()};
    if (filter.AnyGrade() && !filter.AnyClass()) SClasSelect->SelectAll();
    if (filter.AnyClass() && !filter.AnyGrade()) SGradeSelect->SelectAll();
    for (const Ref<UITradeFilterStatContent>& row : uiTradeFilterStatContents) filter.ranges.push_back(row->Range());
    if (int(sortSlimeList) > int(ESort::HID)) return;
    nftMarketSlimeList->UpdateList(MarketRules::Apply(sellTodayList, filter, sortSlimeList));
}

void PopupBoxSlimeTrade::OnClickFilterReset() {
    if (!nftMarketSlimeList) return;
    SClasSelect->Init();
    SGradeSelect->Init();
    nftMarketSlimeList->UpdateList(MarketRules::ByPrice(sellTodayList));
    for (const Ref<UITradeFilterStatContent>& row : uiTradeFilterStatContents) row->InitFilter();
    // The sort goes back with the dropdown: otherwise the next filter would order the list otherwise than the dropdown
    // says, and choosing its first option again would change nothing.
    DDmarket->SetValue(0, false);
    sortSlimeList = ESort::LPrice;
}

// The options are read by their place, so that the sort works in every language.
void PopupBoxSlimeTrade::Function_Button(int option) {
    constexpr std::array kSorts{ESort::LPrice, ESort::HPrice, ESort::LID, ESort::HID};
    if (option >= 0 && option < int(kSorts.size())) sortSlimeList = kSorts[size_t(option)];
    OnClickFilterApply();
}

void PopupBoxSlimeTrade::OnclickTabActive(int slimehidenTabList) {
    const std::array groups{&SlimeLayoutGroup, &ClassLayoutGroup, &BreedLayoutGroup, &StatLayoutGroup};
    if (slimehidenTabList >= 1 && slimehidenTabList <= int(groups.size())) {
        GameObject& group = *groups[size_t(slimehidenTabList - 1)]->Get();
        group.SetActive(!group.IsActive());
    }
}

void PopupBoxSlimeTrade::ShowTab(ESlimeMarketButton tab) {
    objDashboard->SetActive(tab == ESlimeMarketButton::DashBoard);
    objLimited->SetActive(tab == ESlimeMarketButton::Limited);
    objMarket->SetActive(tab == ESlimeMarketButton::Market);
    objCodex->SetActive(tab == ESlimeMarketButton::Codex);
    objTrade->SetActive(tab == ESlimeMarketButton::Trade);
}
