/*
 * Runs the roulette screen, from reading the balances to showing what a spin won. OnStart
 * subscribes to the signals and asks for the inventory; its answer leads to the roulette info,
 * which fills the counters and the winners. A tap passes the checks of OnClickSpin and opens the
 * roll popup. The spin's answer arrives in OnSpinAnswer, which counts the fee down and turns the
 * wheel until EndOfSpin shows the outcome. UserManager's rouletteButtonClickCheck is the shared
 * gate: true lets taps through, and a tap that leads to a spin closes it.
 */
#include "lobby/roulette/PopupBoxRoulette.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxProbabilityInfoParam.h"
#include "core/util/BusyVeil.h"
#include "core/wallet/WalletManager.h"
#include "lobby/roulette/DrawRules.h"
#include "lobby/roulette/PopupBoxRouletteRoll.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "records/Config.h"
#include "strings/Draws.h"
#include "strings/Server.h"

namespace {

// OR has to stay in this list, because the fee check, the count-down and the buttons' colours go
// through Counter(ECurrency::OR) and rely on a counter being found.
constexpr ECurrency kCounters[] = {ECurrency::OR, ECurrency::SS};

}  // namespace

void PopupBoxRoulette::Build() {
    const ui::Node wheel = ui::View<Roulette>().Bind(roulette);
    ui::FullScreen(*this,
                   {
                       ui::Backdrop("UI/Roulette/Backdrop"),
                       ui::Row({ui::Stack({wheel}).Width(940).FillY(),
                                BuildSide().Width(820).FillY().With([](GameObject& side) { Motion::PopIn(side); })})
                           .Padding(50, 70, 70, 50)
                           .Gap(40)
                           .Fill(),
                       ui::CloseButton().At(Anchor::TopRight, {-24, 24}).OnClick(this, &PopupBoxRoulette::OnClickClose),
                       BusyVeil(dontTouchPanel).Tint({1, 1, 1, 0}),
                   });
}

ui::Node PopupBoxRoulette::BuildSide() {
    ui::Nodes counters;
    for (const ECurrency currency : kCounters) {
        const ui::Node counter = ui::View<GameMoneyCounter>(currency).Name(EnumName(currency));
        gameMoneyList.push_back(counter.object->Get<GameMoneyCounter>());
        counters.push_back(counter);
    }
    ui::Nodes buttons;
    for (const int count : kSpinCounts) buttons.push_back(BuildSpinButton(count));

    const ui::Node winners = ui::View<WinnerListScrollView>().Bind(winnerListScrollView).Fill();
    return ui::Panel({
                         ui::Ribbon(ui::Outlined(Str::RouletteScreenTitle), Tone::Red).Margin(0, -80, 0, 0),
                         ui::Body(txRouletteInfo).Muted().FillX(),
                         ui::Row(counters).Gap(24),
                         ui::Row(buttons).Gap(24),
                         // The tools of the test builds.
                         ui::Row({ui::Button(btSpinTenTest, Str::RouletteSpinTenTest)
                                      .Small()
                                      .Muted()
                                      .OnClick(this, &PopupBoxRoulette::OnClickConfirm),
                                  ui::Button(btRewardTest, Str::DrawTestTool)
                                      .Small()
                                      .Muted()
                                      .OnClick(this, &PopupBoxRoulette::OnClickRewardTest)})
                             .Gap(16)
                             .Bind(testTools),
                         ui::Row({ui::Label(Str::DrawRecentWinners).FontSize(34).Left().Grow(),
                                  ui::Button(btProbability, Str::DrawOdds)
                                      .Small()
                                      .Tone(Tone::Blue)
                                      .Icon("UI/Icon/Info", 44)
                                      .OnClick(this, &PopupBoxRoulette::OnClickProbability)})
                             .Gap(16)
                             .FillX(),
                         ui::Inset({winners}).Add(ui::Stack({ui::Spinner(110)}).Bind(objNoWinner).Overlay()).Fill(),
                     })
        .Gap(18);
}

ui::Node PopupBoxRoulette::BuildSpinButton(int count) {
    RouletteButtonInfo& info = SpinButtonList.emplace_back();
    info.spinCount = count;
    // The handler takes the count by value, so it does not depend on where `info` lies in the
    // list. A count other than 1 gets the text for ten.
    const ui::ButtonNode button = ui::Button(count == 1 ? Str::RouletteSpinOnce : Str::RouletteSpinTen)
                                      .Name(count == 1 ? "btSpinOnce" : "btSpinTen")
                                      .Tone(Tone::Gold)
                                      .Width(340)
                                      .Add(ui::Icon("UI/OR", 52))
                                      .Add(ui::Outlined(info.txSpin).FontSize(34))
                                      .OnClick(this, [this, count] { OnClickSpin(count); });
    info.btSpin = button.Get();
    info.txSpin->Host().name = "txSpin";
    return button;
}

void PopupBoxRoulette::OnStart() {
    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    // Stays up until OnInventory fails or OnRouletteInfo answers.
    user.LoadingSetActive(true);
    txRouletteInfo->SetText(Str::RouletteWalletHint);
    user.rouletteButtonClickCheck = false;
    spinCount = 0;
    testTools->SetActive(user.patchType() == EPatchType::Internal);

    // A wallet linked while the screen is open changes what ButtonOnOff allows, so the buttons are
    // judged anew.
    WalletManager::Ins().CompleteConnectRuvovWalletInRoulette.Subscribe(this, [this](bool linked) {
        if (linked) ButtonOnOff(UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR));
    });
    backend.OnGetInventoryInfo.Subscribe(this, &PopupBoxRoulette::OnInventory);
    backend.OnGetSpinRouletteAck.Subscribe(this, &PopupBoxRoulette::OnSpinAnswer);
    user.OnClickRoulette.Subscribe(this, &PopupBoxRoulette::OnSpent);
    backend.OnGetRouletteInfoAck.Subscribe(this, &PopupBoxRoulette::OnRouletteInfo);
    // Fires as a count ends or the first balance is shown, so the buttons follow the settled
    // amount.
    Counter(ECurrency::OR)->onSettled.Subscribe(this, &PopupBoxRoulette::ButtonOnOff);
    // The new day's winners show unless a spin is under way; its end reads them again.
    user.OnDayStateRead.Subscribe(this, [this](EDayState part) {
        const UserManager& user = UserManager::Ins();
        if (part != EDayState::Roulette || !user.rouletteButtonClickCheck || roulette->IsSpinning()) return;
        objNoWinner->SetActive(false);
        winnerListScrollView->UpdateList(user.rouletteWinnerInfo.rouletteWinnerDataList);
    });

    // Read before the prices and before ButtonOnOff, which both multiply by it; ten spins at 300
    // show 3000.
    RouletteSpinFee = TitleTable<ConstValue>().at(0).RouletteSpinFee;
    for (RouletteButtonInfo& info : SpinButtonList) {
        info.txSpin->SetText(FormatNumber(int64_t(info.spinCount) * RouletteSpinFee));
    }
    // The buttons look closed and refuse taps until the balances are known.
    ButtonOnOff(0);
    // ButtonOnOff ends by opening the gate, so closing it has to come second.
    ButtonInteractableOnOff(false);
    backend.GetUserInventory();
}

void PopupBoxRoulette::Close() {
    // Raises the signal locally instead of sending a request, so its subscribers run as this
    // screen closes.
    PlayFabManager::Ins().OnGetCatalogItems.Publish(true);
}

GameMoneyCounter* PopupBoxRoulette::Counter(ECurrency currency) {
    for (const Ref<GameMoneyCounter>& counter : gameMoneyList) {
        if (counter->Currency() == currency) return counter.Get();
    }
    return nullptr;
}

// A failed read still lifts the loading popup; the buttons then refuse taps until a later read succeeds.
void PopupBoxRoulette::OnInventory(bool success) {
    if (success) {
        // This runs on each inventory answer while the screen listens, so the reads after a spin
        // bring new balances and winners as well.
        PlayFabManager::Ins().GetRouletteInfoReq();
    } else {
        UserManager::Ins().LoadingSetActive(false);
    }
}

void PopupBoxRoulette::OnRouletteInfo(bool success) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    if (!success) return;
    // Ends in ButtonOnOff, which opens the gate unless the wheel turns; a failed read returns
    // before this and leaves the gate as it was.
    GetVirtualCurrencySetText();
    objNoWinner->SetActive(false);
    winnerListScrollView->UpdateList(user.rouletteWinnerInfo.rouletteWinnerDataList);
}

void PopupBoxRoulette::OnClickSpin(int count) {
    UserManager& user = UserManager::Ins();
    if (!user.rouletteButtonClickCheck || roulette->IsSpinning()) return;
    // Judged by the amount on the counter. OnClickSpinRoulette checks again against the balance
    // that UserManager holds, which can be lower, because the counter does not follow falls by
    // itself.
    if (const auto refusal = DrawRules::RefuseDraw(count, RouletteSpinFee, Counter(ECurrency::OR)->Amount(),
                                                   Str::ServerNotEnoughDarazadezu)) {
        return PopUpBoxYes(*refusal);
    }
    if (user.rouletteInfo.IsInspection) {
        PopUpBoxYes(Str::RouletteMaintenance);
    } else if (user.rouletteInfo.SlimeStoneMaxExchange) {
        PopUpBoxYes(Str::RouletteLimitReached);
    } else if (user.IsWalletLinked()) {
        // Closed before the roll popup opens, so that a second tap does not open another; the
        // early return in OnClickSpinRoulette opens the gate again.
        ButtonInteractableOnOff(false);
        OnClickSpinRoulette(count, false);
    } else {
        user.OnClickWalletConnect.Publish(Str::RouletteWalletHint);
    }
}

void PopupBoxRoulette::OnClickSpinRoulette(int count, bool oneMoreCheck) {
    UserManager& user = UserManager::Ins();
    // `oneMoreCheck` skips this check. A refusal here shows no message and just opens the gate.
    if (!oneMoreCheck && DrawRules::RefuseDraw(count, RouletteSpinFee, user.GetVirualCurrencyByType(ECurrency::OR),
                                               Str::ServerNotEnoughDarazadezu)) {
        ButtonInteractableOnOff(true);
        return;
    }
    spinCount = count;
    auto param = MakeParam<PopupBoxRouletteRollParam>(PopupCanvasType::Popup_Middle, true);
    param->spinCount = count;
    param->RouletteSpinFee = RouletteSpinFee;
    // No request is sent here: the popup gets the count and the fee, and the answer to a spin
    // reaches this screen through OnSpinAnswer.
    PopupBox::Ins().Show(PopupBoxType::PopupBoxRouletteRoll, param);
}

// Asks for ten spins directly, without the checks of OnClickSpin or the roll popup; the answer
// takes the usual way through OnSpinAnswer. OnStart shows its button for the Internal patch type
// alone.
void PopupBoxRoulette::OnClickConfirm() {
    PlayFabManager::Ins().GetSpinRouletteReq(10);
}

void PopupBoxRoulette::ButtonInteractableOnOff(bool interactable) {
    // The flag lies in UserManager and not in the buttons, so they still receive taps and
    // OnClickSpin drops them.
    UserManager::Ins().rouletteButtonClickCheck = interactable;
}

// A failed spin costs nothing, and the buttons take taps again. A success without ranks has nothing to show.
void PopupBoxRoulette::OnSpinAnswer(bool success) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    if (!success) {
        ButtonInteractableOnOff(true);
        return;
    }
    if (user.RouletteRewardId.empty()) {
        Log::Error("The spin answer holds no ranks");
        ButtonInteractableOnOff(true);
        return PlayFabManager::Ins().GetUserInventory();
    }
    // A spin sent by OnClickConfirm did not pass OnClickSpin, so the gate may still be open at
    // this point.
    ButtonInteractableOnOff(false);
    // One rank comes for each spin paid, which also holds for spins sent from the test screen.
    user.OnClickRoulette.Publish(RouletteSpinFee * Count(user.RouletteRewardId));
    dontTouchPanel->SetActive(true);
    AudioManager::Ins().PlaySFX(PAudioSFX::SFX_roulette);
    roulette->Spin([this](const RoulettePieceData& piece) { EndOfSpin(piece); });
}

void PopupBoxRoulette::OnSpent(int spent) {
    GameMoneyCounter* counter = Counter(ECurrency::OR);
    // The counter is lowered here because ShowBalance ignores falls: 5000 less 3000 counts down to
    // 2000, and a prize read later counts up from there.
    counter->CountTo(counter->Amount() - spent);
}

// The buttons take taps again as the wheel stands still, and the outcome shows at once.
void PopupBoxRoulette::EndOfSpin(const RoulettePieceData& piece) {
    UserManager& user = UserManager::Ins();
    ButtonInteractableOnOff(true);
    Log::Info("{0}:{1}", piece.index, piece.description);
    dontTouchPanel->SetActive(false);
    // all_of is true for an empty list, but OnSpinAnswer has already turned that case away.
    const bool nothingWon =
        std::ranges::all_of(user.RouletteRewardId, [](int rank) { return rank == RouletteData::kNoPrizeRank; });
    if (nothingWon) {
        PopUpBoxYes(Str::RouletteNoPrize);
        // Brings the counters and the winners up to date through OnInventory and OnRouletteInfo.
        PlayFabManager::Ins().GetUserInventory();
    } else {
        PopupBox::Ins().Show(PopupBoxType::PopupBoxRouletteRsult, MakeParam(PopupCanvasType::Popup_Middle, true));
    }
}

// Rises count up; falls are shown only by the count-down of a spin.
void PopupBoxRoulette::GetVirtualCurrencySetText() {
    const UserManager& user = UserManager::Ins();
    for (const Ref<GameMoneyCounter>& counter : gameMoneyList) {
        counter->ShowBalance(user.GetVirualCurrencyByType(counter->Currency()));
    }
    // While a rise is still counting, Amount is the old one; onSettled calls ButtonOnOff again
    // with the new one.
    ButtonOnOff(Counter(ECurrency::OR)->Amount());
}

void PopupBoxRoulette::ButtonOnOff(int oriAmount) {
    const UserManager& user = UserManager::Ins();
    const bool open =
        user.IsWalletLinked() && !user.rouletteInfo.IsInspection && !user.rouletteInfo.SlimeStoneMaxExchange;
    for (const RouletteButtonInfo& info : SpinButtonList) {
        // At a fee of 300, an amount of 2000 lights the single spin and mutes the ten, which need
        // 3000. Just the look changes: a muted button still takes taps, and OnClickSpin then says
        // why it refuses.
        const bool on = open && oriAmount >= RouletteSpinFee * info.spinCount;
        info.btSpin->SetSkin(ui::Skin("Button", on ? Tone::Gold : Tone::Muted));
        info.txSpin->SetColor(on ? Palette::White : Palette::Lilac);
    }
    // The count-down of a paid spin settles after half a second and calls this while the wheel may
    // still turn; the check keeps the gate closed until EndOfSpin opens it.
    if (!roulette->IsSpinning()) ButtonInteractableOnOff(true);
}

void PopupBoxRoulette::PopUpBoxYes(StringId desc) {
    Dialogs::Notice(desc);
}

void PopupBoxRoulette::OnClickProbability() {
    auto param = MakeParam<PopupBoxProbabilityInfoParam>(PopupCanvasType::Popup_Middle, true);
    // The popup's OnStart picks its table by this value.
    param->probabilityInfoType = EProbabilityInfo::Roulette;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxProbabilityInfo, param);
}

void PopupBoxRoulette::OnClickRewardTest() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxRouletteTest, MakeParam(PopupCanvasType::Popup_Middle, false));
}
