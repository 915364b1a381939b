/*
 * Prepares an exchange and passes it on to the quantity popup. Build lays out the widgets with
 * sample texts; OnStart then either stops at the closed notice or subscribes to the backend's
 * answers and sends the requests. Each answer repaints its own part and stores what the buttons
 * need later, such as the rate and the day's totals. OpenTrade packs these into a param, and a
 * finished exchange comes back through OnTokenExchangeAck. A subscription stands before its
 * request, so that an early answer is not missed.
 */
#include "economy/exchange/PopupBoxExchange.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "economy/exchange/ExchangeParams.h"
#include "economy/exchange/ExchangeRules.h"
#include "platform/base/Log.h"
#include "strings/Exchange.h"
#include "strings/Wallet.h"

namespace {

// Shared by the four direction cards, so that they line up in one row.
constexpr Vec2 kCardSize{390, 430};

ui::Node Trade(Sprite from, Sprite to) {
    return ui::Row({ui::Icon(from, 110), ui::Icon("UI/Icon/Next", 56), ui::Icon(to, 110)}).Gap(8);
}

// The price and the button arrive as nodes that the caller has already bound, so a card need not
// know which of them change later.
ui::Node Direction(Tone tone, Sprite from, Sprite to, const ui::LabelNode& price, const ui::ButtonNode& button) {
    return ui::Card(tone, {Trade(from, to)}, {price.FontSize(36).FillX().Height(56), button.FillX()})
        .Size(kCardSize.x, kCardSize.y);
}

}  // namespace

void PopupBoxExchange::Build() {
    ui::Dialog(*this, Str::ExchangeTitle,
               {
                   BuildStatus(),
                   BuildDirections(),
               })
        .MaxWidth(1760)
        .OnClose(this, &PopupBoxExchange::OnClickClose);
}

// Only the widgets that change later are bound to members here. Of the two boost labels one starts
// hidden, and OnSerialNumbers and ShowWalletInfo switch them as a pair, so that exactly one shows.
ui::Node PopupBoxExchange::BuildStatus() {
    const ui::Node balances = ui::Row({
                                          ui::Pill("UI/OR", txDarazadezu),
                                          ui::Pill("UI/SS", txSlimeStone),
                                          ui::Pill("UI/Vemo", txTokenCount),
                                          ui::IconButton("UI/Icon/Refresh", 80)
                                              .Name("btGetTokenBalance")
                                              .OnClick(this, &PopupBoxExchange::OnClickGetTokenBalance),
                                          ui::Spacer(),
                                          ui::IconButton("UI/Icon/Info", 80)
                                              .Name("btExchangeInfo")
                                              .Tone(Tone::Blue)
                                              .OnClick(this, &PopupBoxExchange::OnClickExchangeInfo),
                                      })
                                  .Gap(18)
                                  .FillX();
    const ui::Node wallet = ui::Row({
                                        ui::Icon("UI/Icon/Wallet", 64),
                                        ui::Label(txWalletInfo).FontSize(30).Left().Grow(),
                                        ui::Button(Str::ExchangeLinkWallet)
                                            .Small()
                                            .Tone(Tone::Blue)
                                            .Icon("UI/Icon/Link")
                                            .Bind(objWalletRegister)
                                            .OnClick(this, &PopupBoxExchange::OnClickWalletLink),
                                    })
                                .Gap(14)
                                .Grow();
    // The sample text matches the default rate of tokenInfoJson and stands until ShowRates
    // replaces it.
    const ui::Node rate =
        ui::Column({ui::Label(Str::ExchangeRateLabel).Muted(), ui::Label(txRatio, "1:100 (+5)")}).Width(260);
    const ui::Node boost =
        ui::Row({
                    ui::Label(Str::ExchangeNftBoostOn).FontSize(28).Color(Palette::Good).Bind(objOnNFT).Hidden(),
                    ui::Label(Str::ExchangeNftBoostOff).FontSize(28).Color(Palette::Muted).Bind(objOffNFT),
                    ui::Button(Str::ExchangeNftBoostTitle)
                        .Name("btDetailRate")
                        .Small()
                        .Tone(Tone::Gold)
                        .Icon("UI/Icon/Star")
                        .OnClick(this, &PopupBoxExchange::OnClickDetailRate),
                })
            .Gap(14);
    return ui::Column({balances, ui::Inset({ui::Row({wallet, rate, boost}).Gap(30).FillX()}).FillX()}).Gap(20).FillX();
}

ui::Node PopupBoxExchange::BuildDirections() {
    // The first card alone binds its button and caption, because the cool-down changes both. The
    // slime-stone cards carry a fixed "x1", as no rate applies to them.
    return ui::Row({
                       Direction(Tone::Green, "UI/OR", "UI/Vemo", ui::Outlined(txOriToTokenOriCount, "x105"),
                                 ui::Button(btExchange)
                                     .Caption(txBtExchange)
                                     .OnClick(this, &PopupBoxExchange::OnClickOriToToken)),
                       Direction(Tone::Blue, "UI/Vemo", "UI/OR", ui::Outlined(txTokenToOriOriCount, "x100"),
                                 ui::Button(Str::ExchangeGetDarazadezu)
                                     .Name("btTokenToOri")
                                     .OnClick(this, &PopupBoxExchange::OnClickTokenToOri)),
                       Direction(Tone::Purple, "UI/SS", "UI/Vemo", ui::Outlined("x1"),
                                 ui::Button(Str::ExchangeGetTokens)
                                     .Name("btSlimeStoneToToken")
                                     .OnClick(this, &PopupBoxExchange::OnClickSlimeStoneToToken)),
                       Direction(Tone::Gold, "UI/Vemo", "UI/SS", ui::Outlined("x1"),
                                 ui::Button(Str::ExchangeGetSlimeStones)
                                     .Name("btTokenToSlimeStone")
                                     .OnClick(this, &PopupBoxExchange::OnClickTokenToSlimeStone)),
                   })
        .Gap(26);
}

void PopupBoxExchange::OnStart() {
    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    // The caption has no text from Build. CoolDownTimer writes the time left over it and puts this
    // same text back at the end.
    txBtExchange->SetText(Str::ExchangeGetTokens);
    ShowWalletInfo();
    // The loading popup goes away on one of three paths: in the closed branch below, at the end of
    // this method without a linked wallet, or in OnSerialNumbers.
    user.LoadingSetActive(true);

    // Read once, so that the test and the time in the notice speak of the same moment.
    const DateTime now = user.nowTime();
    // This branch returns before anything is subscribed or requested. Confirming the notice closes
    // this popup as well.
    if (IsExchangeClosed(now)) {
        const auto [minutes, seconds] = ExchangeRules::TimeUntilOpen(now);
        Dialogs::Notice(Tr(Str::ExchangeClosed, minutes, seconds))->subjectYes.Subscribe(this, [this] { CloseSelf(); });
        txDarazadezu->SetText("-");
        user.LoadingSetActive(false);
        return;
    }
    // The slime-stone cap is taken from here when its button is clicked. An empty table leaves the
    // member's defaults in place.
    if (!TitleTable<ConstValue>().empty()) constValueJson = TitleTable<ConstValue>().front();
    ShowBalances();

    backend.OnTokenExchangeAck.Subscribe(this, &PopupBoxExchange::OnExchanged);
    backend.OnGetCatalogItems.Subscribe(this, [this](bool success) {
        if (success) ShowBalances();
    });
    backend.OnGetTokenBalanceAck.Subscribe(this, &PopupBoxExchange::OnTokenBalance);
    // A wallet linked from here brings its balance and its slimes along.
    backend.OnRegisterAccountIdAck.Subscribe(this, [this](bool success) {
        if (!success) return;
        ShowWalletInfo();
        OnClickGetTokenBalance();
        PlayFabManager::Ins().GetNFTSerialNumbersReq(UserManager::Ins().walletAccountID);
    });
    OnClickGetTokenBalance();
    // The quantity popup publishes this after a successful exchange, so that the token balance is
    // read again from the backend.
    backend.OnClickGetTokenBalance.Subscribe(this, &PopupBoxExchange::OnClickGetTokenBalance);
    backend.OnGetNFTSerialNumbersAck.Subscribe(this, &PopupBoxExchange::OnSerialNumbers);
    backend.OnGetExchangeTitleData.Subscribe(this, &PopupBoxExchange::ShowRates);
    backend.GetExchangeTitleData();
    // The slime stones' total follows the Darazadezu total in the same answer, or stays unknown.
    backend.OnGetExchangeCountAck.Subscribe(this, [this](std::optional<int> total) {
        totalExchangeTokenCount = total;
        totalExchangeSlimeStoneCount.reset();
    });
    backend.OnGetSlimeStoneExchangeCountAck.Subscribe(this,
                                                      [this](int total) { totalExchangeSlimeStoneCount = total; });
    // One request brings both totals: the Darazadezu one first, which resets the other, and then
    // the one for slime stones.
    backend.GetExchangeCountReq();
    // The backend starts the day's totals again with the first request of a new day; the player's own count comes
    // with the player's info, which is read again whatever screen is open.
    user.OnNewDay.Subscribe(this, [] { PlayFabManager::Ins().GetExchangeCountReq(); });

    ShowCoolDown();
    if (user.IsWalletLinked()) {
        // The loading popup stays up until OnSerialNumbers has set the allowance, which the
        // quantity popup copies when it opens.
        backend.GetNFTSerialNumbersReq(user.walletAccountID);
    } else {
        user.LoadingSetActive(false);
        // Without a wallet there are no serials, so the allowance is the row of grade 0, or a
        // default one if the table has none.
        user.exchangeTokenCount = ExchangeRules::AllowanceFor({}, {}, user.exchangeTokenCountList).row;
    }
}

// Runs as the popup opens and again once a wallet has been registered. With a linked wallet the
// boost labels are left alone, since the serial numbers decide them.
void PopupBoxExchange::ShowWalletInfo() {
    UserManager& user = UserManager::Ins();
    const bool linked = user.IsWalletLinked();
    objWalletRegister->SetActive(!linked);
    if (linked) {
        txWalletInfo->SetText(Tr(Str::ExchangeWalletId, user.walletAccountID));
        return;
    }
    objOffNFT->SetActive(true);
    objOnNFT->SetActive(false);
    txWalletInfo->SetText(Str::ExchangeNoWallet);
    // As the popup opens, the rate has not been read yet, so the comparison uses the member's
    // default ratio of 100: a balance of 99 brings the notice, one of 100 does not.
    if (user.GetVirualCurrencyByType(ECurrency::OR) < tokenInfoJson.ExchangeRatio) {
        Dialogs::Notice(Str::ExchangeNeedsDarazadezu);
    }
}

void PopupBoxExchange::ShowBalances() {
    const UserManager& user = UserManager::Ins();
    txDarazadezu->SetText(Format("{0:#,##0}", user.GetVirualCurrencyByType(ECurrency::OR)));
    txSlimeStone->SetText(Format("{0:#,##0}", user.GetVirualCurrencyByType(ECurrency::SS)));
}

void PopupBoxExchange::OnClickGetTokenBalance() {
    // One read at a time: further calls are dropped until OnTokenBalance clears the flag.
    if (isTokenReq) return;
    isTokenReq = true;
    txTokenCount->SetText(Str::WalletBalanceLoading);
    PlayFabManager::Ins().GetTokenBalanceReq();
}

// After a failed read the balance is unknown until the refresh button reads it again.
void PopupBoxExchange::OnTokenBalance(bool success) {
    // Cleared on failure too, or the refresh button would do nothing from then on.
    isTokenReq = false;
    // Up to two decimals are shown, so 1234.5 reads "1,234.5". The quantity popup cuts the same
    // balance down to whole tokens.
    txTokenCount->SetText(success ? Format("{0:#,##0.##}", UserManager::Ins().VemoTokenCount) : "-");
}

// A failed exchange changes nothing on this screen. After a successful one the balances are
// painted at once from what UserManager holds, and the day's totals are requested anew because
// this exchange counts towards them.
void PopupBoxExchange::OnExchanged(bool success) {
    if (!success) return;
    OnTokenBalance(true);
    ShowBalances();
    PlayFabManager::Ins().GetExchangeCountReq();
    ShowCoolDown();
}

void PopupBoxExchange::OnSerialNumbers(bool success) {
    UserManager& user = UserManager::Ins();
    // Comes before the test of the result, so that a failed read also takes the loading popup
    // away. The allowance and the labels then keep what they had.
    user.LoadingSetActive(false);
    if (!success) return;
    const auto allowance =
        ExchangeRules::AllowanceFor(user.nftSellSerialNum, TitleTable<NFTMetaData>(), user.exchangeTokenCountList);
    // Kept in UserManager because the quantity popup reads its allowance from there, not from its
    // param.
    user.exchangeTokenCount = allowance.row;
    objOnNFT->SetActive(allowance.holdsNft);
    objOffNFT->SetActive(!allowance.holdsNft);
    if (!allowance.holdsNft) Log::Info("Token Exchange Count : {0}", allowance.row.Count);
}

void PopupBoxExchange::ShowRates() {
    const std::vector<TokenInfo>& rows = TitleTable<TokenInfo>();
    // Without a row the earlier rate stays in use, both in the labels and for the trades opened
    // from here.
    if (rows.empty()) return Log::Error("tokenInfoJsons Error.! tokenInfoJsons is null.!");
    tokenInfoJson = rows.front();
    const int price = tokenInfoJson.Price();
    const int yield = tokenInfoJson.Yield();
    // The bracket holds what the tax adds: a yield of 100 and a price of 105 read "1:100 (+5)".
    txRatio->SetText(Format("1:{0} (+{1})", yield, price - yield));
    txOriToTokenOriCount->SetText(Format("x{0:#,##0}", price));
    txTokenToOriOriCount->SetText(Format("x{0:#,##0}", yield));
}

// Changes the skin and nothing else. The button can still be clicked, so OnClickOriToToken tests
// the cool-down for itself.
void PopupBoxExchange::SetExchangeLook(bool enabled) {
    btExchange->SetSkin(ui::Skin("Button", enabled ? Tone::Green : Tone::Muted));
}

void PopupBoxExchange::ShowCoolDown() {
    const UserManager& user = UserManager::Ins();
    const bool over = user.nowTime() > ExchangeCoolDownEnd(user.userInfo);
    SetExchangeLook(over);
    // This runs on opening and after each successful exchange, so a timer may already be going. A
    // second one would write to the same caption; the running one picks up a later end by itself.
    if (!over && !coolingDown_) Run(CoolDownTimer());
}

// Counts down on the real clock, so that it goes on while a loading popup stops game time.
Routine PopupBoxExchange::CoolDownTimer() {
    coolingDown_ = true;
    for (;;) {
        // Read anew on each pass, so that an exchange made meanwhile prolongs the countdown.
        const DateTime end = ExchangeCoolDownEnd(UserManager::Ins().userInfo);
        const DateTime now = UserManager::Ins().nowTime();
        if (now > end) break;
        const TimeSpan left = end - now;
        // The minutes are the total and not the part within an hour: 75 minutes and 5 seconds read
        // "75:05".
        txBtExchange->SetText(Format("{0:00}:{1:00}", int(left.TotalMinutes()), left.Seconds()));
        co_await RealSeconds(1);
    }
    // Without this reset ShowCoolDown would start no timer for the next cool-down.
    coolingDown_ = false;
    SetExchangeLook(true);
    txBtExchange->SetText(Str::ExchangeGetTokens);
}

// Besides the param, the rate goes into UserManager, where the quantity popup looks up the ratio
// for its check of the smallest balance. The total may be empty, which the other side treats as
// unknown.
void PopupBoxExchange::OpenTrade(ETokenExchangeType type, int ratio, std::optional<int> total) {
    UserManager::Ins().TokenInfoJsonForExchange = tokenInfoJson;
    const auto trade = MakeParam<PopupBoxExchangeTradeParam>(PopupCanvasType::Popup_Middle, true);
    trade->changeType = type;
    trade->tokenRatio = ratio;
    trade->tokenTax = tokenInfoJson.Tax;
    trade->totalTokenExchangeCount = total;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxExchangeTrade, trade);
}

void PopupBoxExchange::OnClickOriToToken() {
    const UserManager& user = UserManager::Ins();
    if (user.nowTime() < ExchangeCoolDownEnd(user.userInfo)) {
        Dialogs::Notice(Str::ExchangeCoolDown, {.layer = PopupCanvasType::Popup_Middle});
        return;
    }
    // The ratio goes over without the tax, as the quantity popup adds the tax itself. Handing over
    // the price would charge it twice.
    OpenTrade(ETokenExchangeType::OriToToken, tokenInfoJson.Yield(), totalExchangeTokenCount);
}

void PopupBoxExchange::OnClickTokenToOri() {
    // Selling is not held back by the cool-down. The total goes along, but the quantity popup
    // neither shows nor applies a cap in this direction.
    OpenTrade(ETokenExchangeType::TokenToOri, tokenInfoJson.Yield(), totalExchangeTokenCount);
}

void PopupBoxExchange::OnClickTokenToSlimeStone() {
    OpenTrade(ETokenExchangeType::TokenToSlimeStone, tokenInfoJson.Yield(), totalExchangeTokenCount);
}

// With a cap of 500, a total of 499 leaves 1 and opens the quantity popup, while a total of 500
// leaves 0 and brings the notice.
void PopupBoxExchange::OnClickSlimeStoneToToken() {
    // An unknown total is left to the backend, which judges the cap in any case.
    if (totalExchangeSlimeStoneCount && constValueJson.RouletteMaxReward - *totalExchangeSlimeStoneCount < 1) {
        SetExchangeLook(false);
        Dialogs::Notice(Str::SlimeStoneCapReached);
        return;
    }
    // The ratio field carries the day's cap here. It never turns into a price, because
    // Limits::Darazadezu gives 0 for the slime-stone directions.
    OpenTrade(ETokenExchangeType::SlimeStoneToToken, constValueJson.RouletteMaxReward, totalExchangeSlimeStoneCount);
}

void PopupBoxExchange::OnClickWalletLink() {
    // Only asks for the linking. The outcome arrives through OnRegisterAccountIdAck, which OnStart
    // subscribed to.
    UserManager::Ins().OnClickWalletConnect.Publish(Str::WalletLinkQuestion);
}

void PopupBoxExchange::OnClickExchangeInfo() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxExchangeInfo, MakeParam(PopupCanvasType::Popup_Top, true));
}

void PopupBoxExchange::OnClickDetailRate() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxNFTBoostTx, MakeParam(PopupCanvasType::Popup_Top, true));
}
