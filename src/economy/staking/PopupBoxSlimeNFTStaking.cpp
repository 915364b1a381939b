#include "economy/staking/PopupBoxSlimeNFTStaking.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxStakingNemonicParam.h"
#include "core/strings/JsonManager.h"
#include "economy/staking/StakingRules.h"
#include "strings/Exchange.h"
#include "strings/Wallet.h"

namespace {

// The options that the layout offers of each type; the table says what each one is.
constexpr int kOptionsPerType = 3;
constexpr double kStateCheckSeconds = 1;

ui::Node Face(Sprite ground) {
    return ui::Stack({}).Background(ground).Fill();
}

}  // namespace

void PopupBoxSlimeNFTStaking::Build() {
    const ui::Node vault = ui::Icon("UI/Staking/Vault", 300);
    Motion::Bob(*vault.object, 8, 2.6f);
    const ui::Node side = ui::Card(Tone::Gold, {vault},
                                   {ui::Outlined(Str::StakingTitle).FontSize(36).FillX().Height(56),
                                    ui::Pill("UI/Vemo", txTokenCount).Margin(20, 4, 20, 12)})
                              .Size(420, 620);
    const ui::Node options = ui::Column({
                                            ui::Body(Str::StakingIntro).FontSize(32).FillX(),
                                            BuildOptions(EStakingOptionType::Count, Str::StakingAmountLabel),
                                            BuildOptions(EStakingOptionType::Period, Str::StakingPeriodLabel),
                                        })
                                 .Gap(18)
                                 .FillX()
                                 .Bind(objCountPeriod);
    const ui::Node running = ui::Column({
                                            ui::Icon("UI/Icon/Lock", 110).Bind(imgStakingLock),
                                            ui::Label(txStakingOnValue).FontSize(46),
                                            ui::Label(txStakingOnDate).FontSize(34).Color(Palette::Muted),
                                        })
                                 .Gap(16)
                                 .FillX()
                                 .Bind(objStakingOn);
    const ui::Node main =
        ui::Column({
                       ui::Stack({options, running}).FillX().Grow(),
                       ui::Tile({ui::Body(txStakingBonus).FontSize(32).Color(Palette::Good).FillX()}).FillX(),
                       ui::Button(btStaking)
                           .Caption(txBtStaking)
                           .Icon("UI/Icon/Staking")
                           .Width(420)
                           .OnClick(this, &PopupBoxSlimeNFTStaking::OnClickStaking),
                   })
            .Gap(20)
            .Width(860)
            .FillY();
    ui::Dialog(*this, Str::StakingTitle, {ui::Row({side, main}).Gap(36)})
        .MaxWidth(1440)
        .OnClose(this, &PopupBoxSlimeNFTStaking::OnClickClose);
}

ui::Node PopupBoxSlimeNFTStaking::BuildOptions(EStakingOptionType type, StringId heading) {
    ui::Nodes toggles;
    for (int index = 1; index <= kOptionsPerType; ++index) {
        UIStakingOption& option =
            uiStakingOptions.emplace_back(UIStakingOption{.eStakingOptionType = type, .Index = index});
        toggles.push_back(ui::Toggle(option.toggle, Face(ui::Skin("Button", Tone::Gold)), Face("UI/Kit/Tile"),
                                     {ui::Label(option.lbToggle).FontSize(34).Fill().Margin(12, 0, 12, 10)})
                              .Name(Format("tog{0}{1}", type, index))
                              .Size(250, 96)
                              .OnChange(this, [this](bool) { OnChangedValueToggle(); }));
    }
    return ui::Column({ui::Label(heading).FontSize(30).Color(Palette::Accent).Left().FillX(),
                       ui::OneOf(ui::Row(toggles).Gap(16))})
        .Gap(8)
        .FillX();
}

void PopupBoxSlimeNFTStaking::OnStart() {
    UIReflash();
    ShowTokenBalance();
    PlayFabManager& backend = PlayFabManager::Ins();
    backend.GetTokenBalanceReq();
    // After a failed read the balance is unknown.
    backend.OnGetTokenBalanceAck.Subscribe(this, [this](bool success) {
        if (success) return ShowTokenBalance();
        txTokenCount->SetText("-");
    });
    backend.OnTokenStakingAck.Subscribe(this, &PopupBoxSlimeNFTStaking::OnStakingAnswer);
    // A period that ends while the screen is open turns the button into the take-back at once.
    EveryReal(kStateCheckSeconds, [this] {
        const UserManager& user = UserManager::Ins();
        if (StakingRules::StateOf(user.StakingData, user.nowTime()) != shownState_) UIReflash();
    });
}

void PopupBoxSlimeNFTStaking::ShowTokenBalance() {
    txTokenCount->SetText(Format("{0:#,##0.##}", UserManager::Ins().VemoTokenCount));
}

void PopupBoxSlimeNFTStaking::UIReflash() {
    const UserManager& user = UserManager::Ins();
    const PStakingData& staking = user.StakingData;
    const auto state = StakingRules::StateOf(staking, user.nowTime());
    shownState_ = state;
    objCountPeriod->SetActive(state == StakingRules::State::None);
    objStakingOn->SetActive(state != StakingRules::State::None);
    if (state == StakingRules::State::None) {
        const std::vector<StakingToken>& table = TitleTable<StakingToken>();
        for (const UIStakingOption& option : uiStakingOptions) {
            const StakingToken* row = StakingRules::OptionAt(table, option.eStakingOptionType, option.Index);
            option.toggle->Host().SetActive(row != nullptr);
            if (!row) continue;
            const bool isCount = option.eStakingOptionType == EStakingOptionType::Count;
            option.lbToggle->SetText(Tr(isCount ? Str::StakingAmountOption : Str::StakingPeriodOption, row->Value));
        }
        // Each group starts on its first option, so the bonus line has a pair to show from the start.
        for (const EStakingOptionType type : {EStakingOptionType::Count, EStakingOptionType::Period}) {
            if (ChosenRow(type)) continue;
            const auto first = std::ranges::find_if(uiStakingOptions, [&](const UIStakingOption& option) {
                return option.eStakingOptionType == type && StakingRules::OptionAt(table, type, option.Index);
            });
            if (first != uiStakingOptions.end()) first->toggle->SetOn(true, false);
        }
        btStaking->SetInteractable(true);
        txBtStaking->SetText(Str::StakeButton);
    } else {
        const DateTime end = staking.EndDate();
        txStakingOnValue->SetText(Tr(Str::StakingSummary, staking.periodDay, staking.tokenCount));
        txStakingOnDate->SetText(Tr(Str::StakingEndDate, end.Year(), end.Month(), end.Day(), end.Hour(), end.Minute()));
        txBtStaking->SetText(Str::UnstakeButton);
        btStaking->SetInteractable(state == StakingRules::State::Ended);
        // The padlock opens with the period's end.
        imgStakingLock->SetSprite(state == StakingRules::State::Ended ? "UI/Icon/Unlock" : "UI/Icon/Lock");
    }
    UIStakingBonusReflash();
}

const StakingToken* PopupBoxSlimeNFTStaking::ChosenRow(EStakingOptionType type) const {
    const auto option = std::ranges::find_if(uiStakingOptions, [type](const UIStakingOption& entry) {
        return entry.eStakingOptionType == type && entry.toggle->IsOn();
    });
    if (option == uiStakingOptions.end()) return nullptr;
    return StakingRules::OptionAt(TitleTable<StakingToken>(), type, option->Index);
}

void PopupBoxSlimeNFTStaking::UIStakingBonusReflash() {
    const UserManager& user = UserManager::Ins();
    const PStakingData& staking = user.StakingData;
    const std::vector<StakingToken>& table = TitleTable<StakingToken>();
    const StakingToken* count = nullptr;
    const StakingToken* period = nullptr;
    if (staking.tokenCount <= 0) {
        const auto on =
            std::ranges::count_if(uiStakingOptions, [](const UIStakingOption& entry) { return entry.toggle->IsOn(); });
        if (on != 2) return;
        count = ChosenRow(EStakingOptionType::Count);
        period = ChosenRow(EStakingOptionType::Period);
    } else {
        count = StakingRules::OptionOf(table, EStakingOptionType::Count, staking.tokenCount);
        period = StakingRules::OptionOf(table, EStakingOptionType::Period, staking.periodDay);
    }
    if (!count || !period) return;
    const StakingRules::Bonus bonus = StakingRules::BonusOf(*count, *period);
    txStakingBonus->SetText(
        Tr(Str::StakingBonus, bonus.infinite, bonus.infinitePeriod, bonus.infiniteCount, bonus.arena));
}

void PopupBoxSlimeNFTStaking::OnChangedValueToggle() {
    UIStakingBonusReflash();
}

void PopupBoxSlimeNFTStaking::OnClickStaking() {
    UserManager& user = UserManager::Ins();
    const auto state = StakingRules::StateOf(user.StakingData, user.nowTime());
    if (state == StakingRules::State::Running) return;
    if (state == StakingRules::State::Ended) {
        Dialogs::SetLoading(objPopupBoxLoading, true);
        PlayFabManager::Ins().TokenStakingReq("", "", 0, 0, user.VemoTokenCount, EStakingType::TokenOut);
        return;
    }
    const StakingToken* count = ChosenRow(EStakingOptionType::Count);
    const StakingToken* period = ChosenRow(EStakingOptionType::Period);
    if (!count || !period || popupBoxStakingNemonic) return;
    // Staked tokens come from the linked wallet, so without one the player is offered the link first.
    if (!user.IsWalletLinked()) return user.OnClickWalletConnect.Publish(Str::WalletLinkQuestion);
    const auto key = MakeParam<PopupBoxStakingNemonicParam>(PopupCanvasType::Popup_Middle, true);
    key->tokenCount = count->Value;
    key->periodDay = period->Value;
    popupBoxStakingNemonic = PopupBox::Ins().Show(PopupBoxType::PopupBoxStakingNemonic, key);
}

void PopupBoxSlimeNFTStaking::OnStakingAnswer(bool success) {
    Dialogs::Dismiss(objPopupBoxLoading);
    if (!success) return;
    UserManager& user = UserManager::Ins();
    const bool staked = user.StakingData.tokenCount > 0;
    Dialogs::Notice(staked ? Str::StakingStarted : Str::StakingReturned);
    if (!staked) user.SetNoticeDot(NoticeDot::Notice_Staking, false);
    UIReflash();
    PlayFabManager::Ins().GetTokenBalanceReq();
}
