/*
 * Builds a dialog with two tabs over one shared area, the arena tiers and the season rewards.
 * Build makes both pages first, because BuildTab ties each page to its button in tierInfoList.
 * OnStart then fills the title and the reward list and opens the tier page. From there a tab click
 * runs SetTierInfo, which walks tierInfoList to show one page and hide the other.
 */
#include "arena/lobby/PopupBoxArenaTierRewardInfo.h"

#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Log.h"
#include "records/ArenaRules.h"
#include "strings/Arena.h"
#include "strings/ArenaLobby.h"

namespace {

// The icon path is built from the enum's name, so the value named SS gives "UI/SS". A number
// outside ECurrency is logged and gets "UI/None", and the row is still drawn.
Sprite CurrencyIcon(int type) {
    if (const auto currency = EnumFromInt<ECurrency>(type)) return "UI/" + EnumName(*currency);
    Log::Error("A season reward pays the unknown currency {0}", type);
    return "UI/None";
}

ui::Node TierRow(const ArenaTier& tier) {
    const int number = int(tier.Tier);
    return ui::Tile({ui::Row({
                                 ui::Icon(TierLook::Badge(number), 84),
                                 ui::Label(TierLook::Name(number)).FontSize(32).Left().Width(230),
                                 ui::Label(Tr(Str::ArenaTierFrom, FormatNumber(tier.MinScore))).Left().Grow(),
                                 ui::Icon("UI/OR", 44),
                                 ui::Label(FormatNumber(tier.WinReward)).FontSize(30).Width(110),
                             })
                         .Gap(16)
                         .Fill()})
        .Padding(20, 6)
        .FillX()
        .Height(100);
}

}  // namespace

void RewardsContent::Build() {
    ui::Content(*this, ui::Tile({ui::Row({
                                             ui::Icon("UI/Icon/Trophy", 64),
                                             ui::Label(txDesc).FontSize(32).Left().Grow(),
                                             ui::Image(imgCurrency, "UI/SS").Size(56),
                                             ui::Label(txAmount).FontSize(34).Right().Width(160),
                                         })
                                     .Gap(18)
                                     .Fill()})
                           .Padding(24, 6)
                           .Fill());
}

// Writes all three widgets, so nothing of an earlier row is left if the cell is filled again. The
// "UI/SS" sprite from Build is only a starting value.
void RewardsContent::InitData(const ArenaSeasonReward& row) {
    txDesc->SetText(PlaceText(row));
    txAmount->SetText(FormatNumber(row.Reward));
    imgCurrency->SetSprite(CurrencyIcon(row.Type));
}

void PopupBoxArenaTierRewardInfo::Build() {
    const ui::Node tiers = BuildTierPage();
    const ui::Node rewards = ui::View<RewardScrollView>().Bind(rewardScrollView);
    const ui::Node tabs = ui::Row({BuildTab(EArenaInfoType::TierInfo, Str::ArenaTierTab, tiers),
                                   BuildTab(EArenaInfoType::RewardInfo, Str::ArenaRewardTab, rewards)})
                              .Gap(16);
    ui::Dialog(*this, txTitle, {tabs, ui::Inset({tiers, rewards}).Padding(16).Fill()})
        .Size(1300, 900)
        .OnClose(this, &PopupBoxArenaTierRewardInfo::OnClikClose);
}

ui::Node PopupBoxArenaTierRewardInfo::BuildTierPage() {
    ui::Nodes rows{ui::Body(Str::ArenaTierExplain).FontSize(28).FillX()};
    // One row per tier, in table order, below the explanation.
    for (const ArenaTier& tier : TitleTable<ArenaTier>()) rows.push_back(TierRow(tier));
    return ui::Scroll(ui::Column(rows).Gap(10).Padding(6));
}

ui::ButtonNode PopupBoxArenaTierRewardInfo::BuildTab(EArenaInfoType type, StringId caption, const ui::Node& page) {
    // The reference holds only within this call, since the next emplace_back may move the
    // elements. The click handler therefore captures the type and not the entry.
    TierInfo& entry = tierInfoList.emplace_back(TierInfo{type});
    page.Fill().Bind(entry.objInfo);
    return ui::Button(entry.btInfo, caption)
        .Tone(Tone::Cream)
        .Name("btTab" + EnumName(type))
        .Width(280)
        .OnClick(this, [this, type] { SetTierInfo(type); });
}

void PopupBoxArenaTierRewardInfo::OnStart() {
    // With no current season the pointer is null, and the title shows plan number 0.
    const ArenaSeasonInfo* season = FindCurrentSeason(TitleTable<ArenaSeasonInfo>(), UserManager::Ins().nowTime());
    txTitle->SetText(Tr(Str::ArenaRewardPlanTitle, season ? season->RewardNo : 0));
    InitRewardContent();
    SetTierInfo(EArenaInfoType::TierInfo);
}

void PopupBoxArenaTierRewardInfo::InitRewardContent() {
    rewardScrollView->SetItems(TitleTable<ArenaSeasonReward>());
}

// Both pages fill the same inset, so just the chosen one may be active. The gold skin marks its
// tab, and the other tab goes back to cream.
void PopupBoxArenaTierRewardInfo::SetTierInfo(EArenaInfoType type) {
    for (const TierInfo& entry : tierInfoList) {
        const bool chosen = entry.arenaInfoType == type;
        entry.objInfo->SetActive(chosen);
        entry.btInfo->SetSkin(ui::Skin("Button", chosen ? Tone::Gold : Tone::Cream));
    }
}
