/*
 * Fills a tab with one row for each past season, or with a notice when there is none. Build stacks
 * the notice and the list in the same place; Init then reads the seasons from UserManager, shows
 * one of the two and hands the list a sorted copy. Rows are laid out once in Build, and InitData
 * only overwrites their texts and the badge, so a row can be filled again.
 */
#include "arena/lobby/ArenaLobbySeasonList.h"

#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyLook.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "strings/Arena.h"
#include "strings/ArenaLobby.h"

namespace {

// A figure with its caption beneath.
ui::Node Figure(ui::Slot<Label> value, ui::Text caption, float width) {
    // The width is fixed rather than fitted to the number, so the figures stand in line from row
    // to row.
    return ui::Column({ui::Label(value).FontSize(36), ui::Label(caption).Muted().FontSize(24)}).Gap(0).Width(width);
}

}  // namespace

void SeasonRewardContent::Build() {
    const ui::Node season = ui::Column({
                                           ui::Label(txSeason).FontSize(36).Color(Palette::Accent).Left().FillX(),
                                           ui::Label(txTierName).FontSize(28).Left().FillX(),
                                       })
                                .Width(260);
    // The spacer takes the free width and pushes the figures to the right. They need 190 + 170 + 3
    // * 130 = 750, plus 64 for the four gaps between them. The Stone badge only holds the place
    // until InitData sets the season's own.
    ui::Content(*this, ui::Tile({ui::Row({
                                             ui::Image(imgTier, TierLook::Badge(int(ERankType::Stone))).Size(110),
                                             season,
                                             ui::Spacer(),
                                             Figure(txRank, Str::ArenaFinalRank, 190),
                                             Figure(txRP, "RP", 170),
                                             Figure(txWin, Str::ArenaWins, 130),
                                             Figure(txDraw, Str::ArenaDraws, 130),
                                             Figure(txLose, Str::ArenaLosses, 130),
                                         })
                                     .Gap(16)
                                     .Padding(22, 6, 30, 6)
                                     .Fill()})
                           .Fill());
}

void SeasonRewardContent::InitData(const ArenaSeasonHistory& history) {
    txSeason->SetText(Tr(Str::ArenaSeason, history.Season));
    // Badge and Name fall back in the same way, so the picture and the word agree even for an
    // unknown tier, which is then logged once by each call.
    imgTier->SetSprite(TierLook::Badge(int(history.Tier)));
    txTierName->SetText(TierLook::Name(int(history.Tier)));
    txWin->SetText(FormatNumber(history.Win));
    txDraw->SetText(FormatNumber(history.Draw));
    txLose->SetText(FormatNumber(history.Lose));
    txRank->SetText(FormatNumber(history.Rank));
    txRP->SetText(FormatNumber(history.Score));
}

void ArenaLobbySeasonList::Build() {
    ui::Content(*this, ui::Stack({
                                     EmptyNotice(Str::ArenaNoSeasonHistory, "UI/Icon/Trophy").Bind(objNoSeasonDataLog),
                                     ui::View<SeasonRewardScrollView>().Bind(scrSeasonRewardScrollView).Fill(),
                                 })
                           .Fill());
    objSeasonScrollView = &scrSeasonRewardScrollView->Host();
    // The list stays hidden until Init knows whether there is anything to show.
    objSeasonScrollView->SetActive(false);
}

void ArenaLobbySeasonList::Init() {
    const std::vector<ArenaSeasonHistory>& seasons = UserManager::Ins().arenaSeasonHistory;
    // The notice and the list overlap, so they are switched by opposite conditions and just one of
    // them is visible after Init.
    objNoSeasonDataLog->SetActive(seasons.empty());
    objSeasonScrollView->SetActive(!seasons.empty());
    // The stored seasons keep their order, since the sort works on a copy. With no seasons the
    // list is left as it was, but hidden.
    if (!seasons.empty()) scrSeasonRewardScrollView->SetItems(LatestSeasonFirst(seasons));
}
