#include "lobby/expedition/PopupBoxTour.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxProbabilityInfoParam.h"
#include "core/strings/JsonManager.h"
#include "core/wallet/WalletManager.h"
#include "lobby/roulette/DrawRules.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "records/Config.h"
#include "strings/Draws.h"
#include "strings/Server.h"
#include "strings/Wallet.h"

void PopupBoxTour::Build() {
    ui::FullScreen(*this,
                   {
                       ui::Backdrop("UI/Expedition/Backdrop"),
                       ui::Row({BuildAirship().Width(940).FillY(),
                                BuildSide().Width(820).FillY().With([](GameObject& side) { Motion::PopIn(side); })})
                           .Padding(50, 70, 70, 50)
                           .Gap(40)
                           .Fill(),
                       ui::CloseButton().At(Anchor::TopRight, {-24, 24}).OnClick(this, &PopupBoxTour::OnClickClose),
                   });
}

ui::Node PopupBoxTour::BuildAirship() {
    const ui::Node island = ui::Image("UI/Expedition/Island").Size(470, 480).At(Anchor::Bottom, {60, -20});
    Motion::Bob(*island.object, 10, 3.4f);
    const ui::Node propeller = ui::Image("UI/Expedition/Propeller").Size(40, 140).At(Anchor::TopLeft, {74, 320});
    using enum Property;
    propeller.object->Add<Animator>(
        AnimatorGraph({Clip("Turn", 0.3f).Loop().Track("", ScaleY, {{0, 1}, {0.5f, 0.15f}, {1, 1}}, Ease::Linear)}));
    propeller.object->Require<Animator>().realTime = true;
    const ui::Node ship = ui::Stack({propeller, ui::Image("UI/Expedition/Airship").Size(580, 480)}).Size(580, 480);
    Motion::Bob(*ship.object, 22, 2.6f);
    return ui::Stack({island, ship.At(Anchor::Top, {-60, 60})});
}

ui::Node PopupBoxTour::BuildSide() {
    const ui::Node counter = ui::View<GameMoneyCounter>(ECurrency::SS).Name("SS");
    slimeStones = counter.object->Get<GameMoneyCounter>();
    ui::Nodes buttons;
    for (const int count : kStartCounts) buttons.push_back(BuildStartButton(count));

    const ui::Node winners = ui::View<TourWinnerListScrollView>().Bind(scriptScroll).Fill();
    return ui::Panel({
                         ui::Ribbon(ui::Outlined(Str::ExpeditionTitle), Tone::Blue).Margin(0, -80, 0, 0),
                         ui::Body(Str::ExpeditionHint).Muted().FillX(),
                         ui::Row({counter,
                                  ui::Column({ui::Label(Str::ExpeditionFoundToday).FontSize(26).Color(Palette::Muted),
                                              ui::Label(txTodaySlimeStone, "-").FontSize(36).Color(Palette::Accent)})
                                      .Grow()})
                             .Gap(24)
                             .FillX(),
                         ui::Row(buttons).Gap(24),
                         ui::Row({ui::Label(Str::DrawRecentWinners).FontSize(34).Left().Grow(),
                                  ui::Button(btTourStartTest, Str::DrawTestTool)
                                      .Small()
                                      .Muted()
                                      .OnClick(this, &PopupBoxTour::OnClickTourStartTest),
                                  ui::Button(btProbability, Str::DrawOdds)
                                      .Small()
                                      .Tone(Tone::Blue)
                                      .Icon("UI/Icon/Info", 44)
                                      .OnClick(this, &PopupBoxTour::OnClickProbabilityInfo)})
                             .Gap(16)
                             .FillX(),
                         ui::Inset({winners}).Add(ui::Stack({ui::Spinner(110)}).Bind(objNoWinner).Overlay()).Fill(),
                     })
        .Gap(18);
}

ui::Node PopupBoxTour::BuildStartButton(int count) {
    ExpeButtonInfo& info = expeButtonList.emplace_back();
    info.startCount = count;
    const ui::ButtonNode button = ui::Button(Tr(Str::ExpeditionSend, count))
                                      .Name(count == 1 ? "btStartOnce" : "btStartTen")
                                      .Tone(Tone::Green)
                                      .Width(340)
                                      .Add(ui::Icon("UI/SS", 52))
                                      .Add(ui::Outlined(info.txStart).FontSize(34))
                                      .OnClick(this, [this, count] { OnClickTourStart(count); });
    info.btStart = button.Get();
    info.txStart->Host().name = "txStart";
    return button;
}

void PopupBoxTour::OnStart() {
    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    user.LoadingSetActive(true);
    btTourStartTest->Host().SetActive(user.patchType() == EPatchType::Internal);
    expeFee = TitleTable<ConstValue>().at(0).ExpeFee;

    WalletManager::Ins().CompleteConnectRuvovWalletInTour.Subscribe(this, [this](bool linked) {
        if (linked) ButtonOnOff(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS));
    });
    backend.OnGetInventoryInfo.Subscribe(this, &PopupBoxTour::OnInventory);
    backend.OnGetTourInfoAck.Subscribe(this, &PopupBoxTour::OnTourInfo);
    backend.OnGetStartTourAck.Subscribe(this, &PopupBoxTour::OnStartAnswer);
    // The loading popup goes up here rather than in the result, so that it lasts no longer than the screen that
    // takes it down.
    backend.OnFinishAnim.Subscribe(this, [](bool finished) {
        if (!finished) return;
        UserManager::Ins().LoadingSetActive(true);
        PlayFabManager::Ins().GetUserInventory();
    });
    slimeStones->onSettled.Subscribe(this, &PopupBoxTour::ButtonOnOff);
    // The new day's finds show unless a voyage is under way; its end reads them again.
    user.OnDayStateRead.Subscribe(this, [this](EDayState part) {
        const PopupBox& popups = PopupBox::Ins();
        if (part != EDayState::Expedition || popups.IsOpen(PopupBoxType::PopupBoxLoading) ||
            popups.IsOpen(PopupBoxType::PopupBoxTourAni) || popups.IsOpen(PopupBoxType::PopupBoxTourResult)) {
            return;
        }
        const UserManager& user = UserManager::Ins();
        objNoWinner->SetActive(false);
        txTodaySlimeStone->SetText(FormatNumber(int64_t(user.tourInfo.TodaySSDistribute)));
        scriptScroll->UpdateList(user.tourWinnerInfo.tourWinnerDataList);
    });
    ButtonOnOff(0);
    backend.GetUserInventory();
}

// A failed read still lifts the loading popup; the counter keeps "-" and the buttons refuse.
void PopupBoxTour::OnInventory(bool success) {
    if (success) {
        beforeAmount = UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS);
        PlayFabManager::Ins().GetTourInfoReq();
    } else {
        UserManager::Ins().LoadingSetActive(false);
    }
}

void PopupBoxTour::OnTourInfo(bool success) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    if (!success) return;
    GetVirtualCurrencySetText();
    objNoWinner->SetActive(false);
    txTodaySlimeStone->SetText(FormatNumber(int64_t(user.tourInfo.TodaySSDistribute)));
    scriptScroll->UpdateList(user.tourWinnerInfo.tourWinnerDataList);
}

void PopupBoxTour::OnClickTourStart(int count) {
    UserManager& user = UserManager::Ins();
    if (!slimeStones->IsFilled()) return;
    const int fee = TitleTable<ConstValue>().at(0).ExpeFee;
    if (const auto refusal =
            DrawRules::RefuseDraw(count, fee, slimeStones->Amount(), Str::ServerNotEnoughSlimeStones)) {
        return PopUpBoxYes(*refusal);
    }
    if (user.tourInfo.IsInspection) {
        PopUpBoxYes(Str::ExpeditionMaintenance);
    } else if (user.IsWalletLinked()) {
        const DialogOptions options{.layer = PopupCanvasType::Popup_Middle, .title = Str::ExpeditionTitle};
        Dialogs::Question(Str::ExpeditionStartQuestion, options)->subjectYes.Subscribe(this, [this, count] {
            StartTour(count);
        });
    } else {
        user.OnClickWalletConnect.Publish(Str::WalletNeededQuestion);
    }
}

void PopupBoxTour::StartTour(int count) {
    const int cost = expeFee * count;
    beforeAmount -= cost;
    slimeStones->CountTo(beforeAmount);
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().GetStartTourReq(count);
}

// A failed start costs nothing, so the counter goes back to the balance. A success without ranks has nothing to show.
void PopupBoxTour::OnStartAnswer(bool success) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    if (success && !user.tourRewardId.empty()) {
        PopupBox::Ins().Show(PopupBoxType::PopupBoxTourAni, MakeParam(PopupCanvasType::Popup_Middle, false));
        return;
    }
    beforeAmount = user.GetVirualCurrencyByType(ECurrency::SS);
    slimeStones->CountTo(beforeAmount);
    if (success) PlayFabManager::Ins().GetUserInventory();
}

void PopupBoxTour::GetVirtualCurrencySetText() {
    slimeStones->ShowBalance(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS));
    ButtonOnOff(slimeStones->Amount());
}

void PopupBoxTour::ButtonOnOff(int slimeStoneAmount) {
    const UserManager& user = UserManager::Ins();
    const bool open = user.IsWalletLinked() && !user.tourInfo.IsInspection;
    for (const ExpeButtonInfo& info : expeButtonList) {
        const bool on = open && slimeStones->IsFilled() && slimeStoneAmount >= expeFee * info.startCount;
        info.btStart->SetSkin(ui::Skin("Button", on ? Tone::Green : Tone::Muted));
        info.txStart->SetColor(on ? Palette::White : Palette::Lilac);
        info.txStart->SetText(std::to_string(expeFee * info.startCount));
    }
}

void PopupBoxTour::PopUpBoxYes(StringId desc) {
    Dialogs::Notice(desc);
}

void PopupBoxTour::OnClickProbabilityInfo() {
    auto param = MakeParam<PopupBoxProbabilityInfoParam>(PopupCanvasType::Popup_Middle, true);
    param->probabilityInfoType = EProbabilityInfo::Expedition;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxProbabilityInfo, param);
}

void PopupBoxTour::OnClickTourStartTest() {
    const DialogOptions options{.layer = PopupCanvasType::Popup_Middle, .title = Str::ExpeditionTitle};
    Dialogs::Question(Str::ExpeditionStartQuestion, options)->subjectYes.Subscribe(this, [this] {
        beforeAmount -= expeFee;
        slimeStones->CountTo(beforeAmount);
        AnimTest();
    });
}

void PopupBoxTour::AnimTest() {
    UserManager& user = UserManager::Ins();
    if (user.tourRewardId.empty()) user.tourRewardId = {1};
    PopupBox::Ins().Show(PopupBoxType::PopupBoxTourAni, MakeParam(PopupCanvasType::Popup_Middle, false));
}
