/*
 * Shows a slime's bonus or, for a rented slime in the arena, the state of its rental.
 * NFTSlimeBonusPanelInit starts from the plain bonus row, and SettingArenaTeam then swaps it for
 * the rental tile where needed. The extend button only publishes onExtend. OpenRentalInfo stands
 * apart and shows the rental popup for a slime.
 */
#include "economy/slime/NFTSlimeBonusPanel.h"

#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxRentalInfoParam.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/SlimeSheet.h"
#include "records/ArenaRules.h"
#include "strings/Nft.h"

void NFTSlimeBonusPanel::Build() {
    const ui::Node rental = ui::Row({
        ui::Icon("UI/Icon/Clock", 52),
        ui::Label(Str::NftOnLoan).Color(Palette::Good).Bind(Onloan),
        ui::Label(Str::RentalExpired).Color(Palette::Bad).Bind(Expired),
        ui::Spacer(),
        ui::Label(Str::NftRentalLeft).Muted().Bind(txRemain),
        ui::Label(txExtendDate),
        ui::Button(btExtend, Str::NftRentalExtend)
            .Small()
            .Tone(Tone::Blue)
            .OnClick(this, [this] { onExtend.Publish(); }),
    });
    const ui::Node bonus =
        SlimeSheet::Fact("UI/Icon/Star", Str::NftBonusLabel, ui::Label(txBonus).FontSize(30).Right());
    ui::Content(
        *this,
        ui::Column({bonus.Bind(bonusGroup), ui::Tile({rental.FillX().Gap(14)}).FillX().Bind(ObjExtend)}).FillX());
}

void NFTSlimeBonusPanel::ShowBonus(int bonusNum) {
    bonusGroup->SetActive(true);
    ObjExtend->SetActive(false);
    txBonus->SetText(SlimeSheet::BonusText(bonusNum));
}

void NFTSlimeBonusPanel::NFTSlimeBonusPanelInit(const ArenaSlimeInfo& slime, int bonusNum, bool Arena) {
    ShowBonus(bonusNum);
    // A rented slime shows no bonus, whatever bonusNum says.
    if (slime.Rental) txBonus->SetText(Str::NftBonusNone);
    if (Arena) SettingArenaTeam(slime);
}

void NFTSlimeBonusPanel::SettingArenaTeam(const ArenaSlimeInfo& slime) {
    // Exactly one of the two shows: the rental tile for a rented slime, the bonus row otherwise.
    bonusGroup->SetActive(!slime.Rental);
    ObjExtend->SetActive(slime.Rental);
    if (!slime.Rental) return;

    const TimeSpan left = RentalEnd(slime) - UserManager::Ins().nowTime();
    // From one second up, the tile says on loan with the hours left; from 0 to just under one
    // second, on loan without a time; below 0, expired.
    const bool hasTime = left.TotalSeconds() >= 1;
    // A pattern set on the panel goes before the translated one.
    const std::string pattern = hoursPattern_.empty() ? Tr(Str::RentalHoursLeft) : hoursPattern_;
    txExtendDate->SetText(hasTime ? Format(pattern, SaturateToInt(left.TotalHours())) : "");
    txRemain->SetActive(hasTime);
    Expired->SetActive(left < TimeSpan());
    Onloan->SetActive(left >= TimeSpan());
}

void OpenRentalInfo(const ArenaSlimeInfo& slime) {
    const auto param = MakeParam<PopupBoxRentalInfoParam>(PopupCanvasType::Popup_Top, true);
    param->slimeinfo = slime;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxRentalInfo, param);
}
