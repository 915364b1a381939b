/*
 * Lets the player choose a count for one direction and carries the exchange out. The hold buttons,
 * Min, Max and the typed field all write iChangeTokenCount and repaint through
 * UIReflashTotalOriCount, while Limits gathers the bounds anew on each call. On confirming,
 * Darazadezu and slime stones go through a session check to TokenExchangeReq, whereas tokens are
 * handed to PopupBoxBuyNFTNemonic. OnExchanged handles the answer and on success shows the result
 * and closes this popup.
 */
#include "economy/exchange/PopupBoxExchangeTrade.h"

#include "backend/PlayFabManager.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxBuyNFTNemonicParam.h"
#include "core/strings/JsonManager.h"
#include "economy/exchange/HoldButton.h"
#include "platform/base/Log.h"
#include "strings/Exchange.h"
#include "strings/Server.h"

namespace {

using enum ETokenExchangeType;

// The first repeat of a held button comes at this fixed step, and one every `kRepeatSteps` after it.
constexpr int kFirstRepeatStep = 36;
constexpr int kRepeatSteps = 5;
// How long a session check may take before the exchange gives up on it.
constexpr double kSessionPatienceSeconds = 10;

// The default covers the two directions that pay with tokens, and None as well.
Sprite PaidWith(ETokenExchangeType type) {
    switch (type) {
        case OriToToken: return "UI/OR";
        case SlimeStoneToToken: return "UI/SS";
        default: return "UI/Vemo";
    }
}

Sprite Received(ETokenExchangeType type) {
    switch (type) {
        case TokenToOri: return "UI/OR";
        case TokenToSlimeStone: return "UI/SS";
        default: return "UI/Vemo";
    }
}

StringId TitleOf(ETokenExchangeType type) {
    switch (type) {
        case TokenToOri: return Str::ExchangeGetDarazadezu;
        case TokenToSlimeStone: return Str::ExchangeGetSlimeStones;
        default: return Str::ExchangeGetTokens;
    }
}

EAppFlyerLog EventOf(ETokenExchangeType type) {
    switch (type) {
        case TokenToOri: return EAppFlyerLog::token_vemotoori;
        case SlimeStoneToToken: return EAppFlyerLog::token_slimestonetoori;
        case TokenToSlimeStone: return EAppFlyerLog::token_vemotoslimestone;
        default: return EAppFlyerLog::token_oritovemo;
    }
}

// A param that was never given a direction still opens the popup, but nothing can be confirmed and
// the count has no limits.
bool IsDirection(ETokenExchangeType type) {
    return type != None;
}

}  // namespace

void PopupBoxExchangeTrade::Build() {
    const ui::Node trade =
        ui::Row({ui::Image(imgFrom).Size(120), ui::Icon("UI/Icon/Next", 64), ui::Image(imgTo).Size(120)}).Gap(20);
    const ui::Node counter = ui::Row({
                                         ui::Button(objMin, Str::ExchangeMin)
                                             .Small()
                                             .Tone(Tone::Purple)
                                             .Width(150)
                                             .OnClick(this, &PopupBoxExchangeTrade::OnClickMin),
                                         HoldButton::Make(btMinus, "btMinus", "UI/Icon/Minus"),
                                         ui::InputField(txTokenCount).Width(260),
                                         HoldButton::Make(btPlus, "btPlus", "UI/Icon/Plus"),
                                         ui::Button(objMax, Str::ExchangeMax)
                                             .Small()
                                             .Tone(Tone::Purple)
                                             .Width(150)
                                             .OnClick(this, &PopupBoxExchangeTrade::OnClickMax),
                                     })
                                 .Gap(16);
    // The lock is just a picture laid over the confirm button. It does not block the click, so
    // ExChangeToken makes its own checks.
    const ui::Node marker = ui::Icon("UI/Icon/Lock", 64).At(Anchor::TopRight, {18, -18}).Bind(objCantChanged);
    ui::Dialog(*this, txTitle,
               {
                   trade,
                   counter,
                   ui::Label(txTotalOriCount).FontSize(34),
                   ui::Label(txOriToTokenExchangeCount).Muted(),
                   ui::Label(txTotalOriExchangeCount).Muted(),
                   ui::Button(objOnclickConfirm, Str::ExchangeButton).Icon("UI/Icon/Exchange").Add(marker).Width(360),
               })
        .OnClose(this, &PopupBoxExchangeTrade::OnClickClose);
    txTokenCount->digitsOnly = true;
    // Nine digits give at most 999999999, which fits the 32-bit counter.
    txTokenCount->characterLimit = 9;
    // Raised when editing ends and not at each digit; otherwise a half-typed number would already
    // be clamped.
    txTokenCount->onEndEdit.Subscribe(this, &PopupBoxExchangeTrade::OnChangedValueCount);
    btPlus->onHold.Subscribe(this, &PopupBoxExchangeTrade::OnHoldClickPlus);
    btMinus->onHold.Subscribe(this, &PopupBoxExchangeTrade::OnHoldClickMinus);
}

void PopupBoxExchangeTrade::OnStart() {
    const ETokenExchangeType type = param->changeType;
    // Each opening allows one purchase with Darazadezu; OnSessionAnswer uses it up.
    firstClickCheck = true;
    if (IsDirection(type)) objOnclickConfirm->onClick.Subscribe(this, &PopupBoxExchangeTrade::ExChangeToken);
    // A copy of the allowance that the exchange screen chose by the best grade. The part used
    // today is not copied but read afresh in AllowanceLeft.
    exchangeTokenCount = UserManager::Ins().exchangeTokenCount.Count;
    if (!TitleTable<ConstValue>().empty()) constValueJson = TitleTable<ConstValue>().front();
    txTitle->SetText(TitleOf(type));
    imgFrom->SetSprite(PaidWith(type));
    imgTo->SetSprite(Received(type));

    txTotalOriCount->Host().SetActive(type == OriToToken || type == TokenToOri);
    txOriToTokenExchangeCount->Host().SetActive(type == OriToToken);
    txTotalOriExchangeCount->Host().SetActive(type == OriToToken || type == SlimeStoneToToken);
    // Must be set before the lines below are painted, because the cap left is worked out from it.
    total_ = param->totalTokenExchangeCount;
    if (type == OriToToken) ShowAllowanceLeft();
    ShowCapLeft();
    UIReflashTotalOriCount();
    PlayFabManager& backend = PlayFabManager::Ins();
    backend.OnTokenExchangeAck.Subscribe(this, &PopupBoxExchangeTrade::OnExchanged);
    // The totals that the exchange reads again, as on a new day, take the place of those that it opened this popup
    // with.
    backend.OnGetExchangeCountAck.Subscribe(this, [this](std::optional<int> total) {
        if (param->changeType == OriToToken) OnTotal(total);
        // This answer does not carry the slime stones' total, so the old one is dropped and shows
        // as unknown until the answer below brings the new one.
        if (param->changeType == SlimeStoneToToken) OnTotal(std::nullopt);
    });
    backend.OnGetSlimeStoneExchangeCountAck.Subscribe(this, [this](int total) {
        if (param->changeType == SlimeStoneToToken) OnTotal(total);
    });
    // The count used today comes with the player's info, which is read again on a new day.
    const auto showAllowance = [this] {
        if (param->changeType == OriToToken) ShowAllowanceLeft();
        UIChangeButtonReflash();
    };
    // The player's info can arrive by either of two ways, this answer or the reading of a day's
    // state, and both repaint the allowance and the marker.
    backend.OnGetUserInfo.Subscribe(this, [showAllowance](bool success) {
        if (success) showAllowance();
    });
    UserManager::Ins().OnDayStateRead.Subscribe(this, [showAllowance](EDayState part) {
        if (part == EDayState::UserInfo) showAllowance();
    });
    // Comes last, since the marker depends on the allowance, the constants and the total set
    // above.
    UIChangeButtonReflash();
}

// Built from the current balances on each call and never stored, so a balance that changes while
// the popup is open counts from the next click on.
ExchangeRules::Limits PopupBoxExchangeTrade::Limits() const {
    const UserManager& user = UserManager::Ins();
    const ETokenExchangeType type = param->changeType;
    // The param's ratio carries no tax. Putting both into a TokenInfo lets Price work out the
    // purchase cost, while selling uses the bare ratio.
    const TokenInfo rate{.ExchangeRatio = param->tokenRatio, .Tax = param->tokenTax};
    const int64_t cap =
        type == SlimeStoneToToken ? constValueJson.RouletteMaxReward : constValueJson.ExchangeDailyMaxCount;
    // The cast drops the fraction of the token balance, so 2.9 tokens count as 2. The cap left may
    // fall below zero: a cap of 1000 with a total of 1005 gives -5.
    return {
        .type = type,
        .cost = type == OriToToken ? rate.Price() : param->tokenRatio,
        .darazadezu = user.GetVirualCurrencyByType(ECurrency::OR),
        .slimeStones = user.GetVirualCurrencyByType(ECurrency::SS),
        .tokens = int64_t(user.VemoTokenCount),
        .allowanceLeft = AllowanceLeft(),
        // A total that could not be read leaves the count to the cap itself; the backend judges it in any case.
        .capLeft = cap - total_.value_or(0),
    };
}

int64_t PopupBoxExchangeTrade::AllowanceLeft() const {
    // Widened before subtracting, so that the difference cannot overflow an int.
    return int64_t(exchangeTokenCount) - UserManager::Ins().userInfo.exchangeTokenCount;
}

void PopupBoxExchangeTrade::ShowAllowanceLeft() {
    txOriToTokenExchangeCount->SetText(Tr(Str::ExchangeAllowanceLeft, AllowanceLeft()));
}

// A total that could not be read shows as unknown, not as a count.
void PopupBoxExchangeTrade::ShowCapLeft() {
    const ETokenExchangeType type = param->changeType;
    // The other two directions have no daily cap, and OnStart has hidden their label.
    if (type != OriToToken && type != SlimeStoneToToken) return;
    const StringId line = type == OriToToken ? Str::ExchangeTotalCapLeft : Str::SlimeStoneCapLeft;
    // An overdrawn cap shows as 0 and not as a negative number.
    txTotalOriExchangeCount->SetText(total_ ? Tr(line, std::max<int64_t>(Limits().capLeft, 0)) : Tr(line, "-"));
}

void PopupBoxExchangeTrade::OnTotal(std::optional<int> total) {
    // Stored first, because both calls below read it through Limits.
    total_ = total;
    ShowCapLeft();
    UIChangeButtonReflash();
}

// The marker is set as the popup opens and as the day's figures come in. Plus, Max and the field keep the count within
// the limits, so the count itself never needs it set again; Max only shows it when nothing can be exchanged.
void PopupBoxExchangeTrade::UIChangeButtonReflash() {
    const ExchangeRules::Limits limits = Limits();
    // Without any slime stone the marker keeps the look it was laid out with.
    if (param->changeType == SlimeStoneToToken && limits.slimeStones == 0) return;
    objCantChanged->SetActive(!limits.Allows(iChangeTokenCount));
}

void PopupBoxExchangeTrade::UIReflashTotalOriCount() {
    txTokenCount->SetText(std::to_string(iChangeTokenCount));
    // This is 0 for the slime-stone directions, whose label is hidden, so the text need not be
    // chosen by direction.
    const int64_t total = Limits().Darazadezu(iChangeTokenCount);
    txTotalOriCount->SetText(Tr(Str::ExchangeTotalDarazadezu, total));
}

// Makes one step, with sound, for a released button as well as for each repeat while it is held.
void PopupBoxExchangeTrade::OnClickChangeCount(bool plus) {
    AudioManager::Ins().PlaySFX(PAudioSFX::Click);
    if (plus) {
        const ExchangeRules::Limits limits = Limits();
        // Widened first, so that adding 1 to the largest int cannot overflow.
        const int64_t next = int64_t(iChangeTokenCount) + 1;
        if (!IsDirection(param->changeType) || limits.CanStepTo(next)) {
            iChangeTokenCount = int(std::min<int64_t>(next, std::numeric_limits<int>::max()));
        } else if (param->changeType == OriToToken && limits.Darazadezu(next) <= limits.darazadezu) {
            // Reached when the balance would still pay for one more token, so it is the allowance
            // that stops the step. A step stopped by the balance goes by without a log.
            Log::Error("토큰 변경 가능 개수를 초과하였습니다.");
        }
    } else {
        // Never goes below 1, and also lifts a count of 0, as Max can leave it, back to 1.
        iChangeTokenCount = std::max(iChangeTokenCount - 1, 1);
    }
    UIReflashTotalOriCount();
}

void PopupBoxExchangeTrade::OnClickMin() {
    iChangeTokenCount = 1;
    UIReflashTotalOriCount();
}

void PopupBoxExchangeTrade::OnClickMax() {
    if (!IsDirection(param->changeType)) return;
    // Becomes 0 when a balance or the daily limit leaves nothing, unlike a typed count, which
    // stays at 1 or more.
    iChangeTokenCount = int(Limits().Max());
    if (iChangeTokenCount < 1) objCantChanged->SetActive(true);
    UIReflashTotalOriCount();
}

void PopupBoxExchangeTrade::OnChangedValueCount(const std::string& text) {
    // Repainting writes the field whose edit is being handled here. The flag keeps that write from
    // running the handler again.
    if (refreshing_) return;
    // With a Max of 9, "500" becomes 9, while "0" and an empty field become 1.
    iChangeTokenCount = int(Limits().Clamp(ExchangeRules::ParseCount(text)));
    refreshing_ = true;
    UIReflashTotalOriCount();
    refreshing_ = false;
}

void PopupBoxExchangeTrade::OnHoldClickPlus(bool isDown) {
    if (isDown) {
        // While one button is held, a press on the other is ignored, so the direction of the
        // repeat does not change under way.
        if (isButtonDown) return;
        isButtonDown = true;
        isPlus = true;
    } else if (isButtonDown) {
        isButtonDown = false;
        isPlus = true;
        // The step comes on release, which gives a short tap exactly one. After a long hold it
        // comes on top of the repeats.
        OnClickChangeCount(true);
    }
}

void PopupBoxExchangeTrade::OnHoldClickMinus(bool isDown) {
    if (isDown) {
        if (isButtonDown) return;
        isButtonDown = true;
        isPlus = false;
    } else if (isButtonDown) {
        isButtonDown = false;
        isPlus = false;
        // Starts the next hold from zero without waiting for the next fixed step to do it.
        holdCount = 0;
        OnClickChangeCount(false);
    }
}

void PopupBoxExchangeTrade::OnFixedStep() {
    if (!isButtonDown) {
        holdCount = 0;
        return;
    }
    // The count reaches 36, drops to 31 and is back at 36 five steps later. A button held for 46
    // steps therefore repeats at 36, 41 and 46 and steps once more on release, four steps in all.
    if (++holdCount >= kFirstRepeatStep) {
        holdCount -= kRepeatSteps;
        OnClickChangeCount(isPlus);
    }
}

// A shortage is only logged and nothing is sent: the marker already tells the player, as the count cannot pass a
// balance by any other way. The daily caps are the backend's to judge.
void PopupBoxExchangeTrade::ExChangeToken() {
    // Gathered again at the click, since balances and the allowance may have changed after the
    // count was chosen.
    const ExchangeRules::Limits limits = Limits();
    const int count = iChangeTokenCount;
    switch (param->changeType) {
        case OriToToken:
            if (limits.Darazadezu(count) > limits.darazadezu) return Log::Error("오리할콘이 부족합니다.");
            if (limits.allowanceLeft < count) return Log::Error("토큰 변경 가능 개수를 초과하였습니다.");
            // Matters for a count of 0, whose cost of 0 passes the checks above. With 50
            // Darazadezu and a ratio of 100, Max gives 0, and the player is told here why nothing
            // can be bought.
            if (limits.darazadezu < UserManager::Ins().TokenInfoJsonForExchange.ExchangeRatio) {
                Dialogs::Notice(Str::ExchangeNeedsDarazadezu);
                return;
            }
            return SendAfterSessionCheck(true);
        case SlimeStoneToToken:
            if (limits.slimeStones < count) return Log::Error("슬라임 스톤이 부족합니다.");
            // Max leaves 0 when there are no slime stones or the cap is used up; such an exchange
            // is not sent.
            if (count != 0) SendAfterSessionCheck(false);
            return;
        case TokenToOri:
        case TokenToSlimeStone: {
            if (limits.tokens < count) return Log::Error("토큰이 부족합니다.");
            if (UserManager::Ins().VemoTokenCount == 0) return;
            // Paying with tokens is not sent from here. The next popup gets the count and the
            // direction and takes over, while this one stays open and listens for the exchange's
            // answer.
            const auto key = MakeParam<PopupBoxBuyNFTNemonicParam>(PopupCanvasType::Popup_Top, true);
            key->tokenCount = count;
            key->tokenExchangeType = param->changeType;
            PopupBox::Ins().Show(PopupBoxType::PopupBoxBuyNFTNemonic, key);
            return;
        }
        case None: return;
    }
}

// Buying tokens checks first that this device still holds the session. One popup buys with Darazadezu at most once.
void PopupBoxExchangeTrade::SendAfterSessionCheck(bool onceOnly) {
    // The handle is kept because the popup is dismissed elsewhere: when the time runs out, when
    // the session is refused, or in OnExchanged. After a valid check it stays up while the
    // exchange itself is under way.
    Dialogs::SetLoading(objPopupBoxLoading, true);
    PlayFabManager& backend = PlayFabManager::Ins();
    // Drops the listener of an earlier check. With two of them, one answer would send two
    // exchanges.
    backend.aOnSessionCheck.Clear();
    backend.aOnSessionCheck.Add(
        backend.OnSessionCheck.Subscribe(this, [this, onceOnly](bool valid) { OnSessionAnswer(valid, onceOnly); }));
    backend.SessionCheck();
    // A check that brings no answer must not leave the loading popup open for good.
    sessionPatience_.Stop();
    // The listener is removed along with the loading popup, so an answer that comes after the
    // notice no longer starts an exchange. Starting a new check stops the earlier timer, which
    // would otherwise end this one too soon.
    sessionPatience_ = AfterReal(kSessionPatienceSeconds, [this] {
        PlayFabManager::Ins().aOnSessionCheck.Clear();
        Dialogs::Dismiss(objPopupBoxLoading);
        Dialogs::Notice(Str::ExchangeNoAnswer);
    });
}

void PopupBoxExchangeTrade::OnSessionAnswer(bool valid, bool onceOnly) {
    PlayFabManager& backend = PlayFabManager::Ins();
    // The listener serves a single answer; later session checks must not send the exchange again.
    backend.aOnSessionCheck.Clear();
    // Without this the notice about a missing answer would still appear while the exchange is
    // running.
    sessionPatience_.Stop();
    if (!valid || (onceOnly && !firstClickCheck)) {
        Dialogs::Dismiss(objPopupBoxLoading);
        return;
    }
    // Used up before sending, so that another valid answer cannot buy a second time. It stays used
    // up when the exchange fails.
    if (onceOnly) firstClickCheck = false;
    // Sends the count as it stands now, the same field that OnExchanged puts into the result.
    backend.TokenExchangeReq(param->changeType, iChangeTokenCount, "");
}

void PopupBoxExchangeTrade::OnExchanged(bool success) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    Dialogs::Dismiss(objPopupBoxLoading);
    // Repainted whatever the result. In the other directions the label is hidden, so no test is
    // needed.
    ShowAllowanceLeft();
    if (!success) return;

    const ETokenExchangeType type = param->changeType;
    const auto result = MakeParam<PopupBoxExcangeSuccessParam>(PopupCanvasType::Popup_Top, true);
    result->iTokenCount = iChangeTokenCount;
    result->type = type;
    const bool paysDarazadezu = type == OriToToken || type == TokenToOri;
    // Three tokens bought at 105 each report 315; three slime stones report 3, the same as the
    // token count.
    result->iOriCount = paysDarazadezu ? Limits().Darazadezu(iChangeTokenCount) : iChangeTokenCount;
    user.AppsFlyerEventLog(EventOf(type));
    PopupBox::Ins().Show(PopupBoxType::PopupBoxExcangeSuccess, result);
    // The exchange screen listens to this and reads the token balance again.
    PlayFabManager::Ins().OnClickGetTokenBalance.Publish(true);
    // Comes last, after the result popup has been given its own param and no longer needs this
    // one.
    CloseSelf();
}
