/*
 * Lays out and fills the strip of figures for a finished battle. Build creates the tiles and binds
 * their labels to the widget slots, so it has to run before Init writes to them. Init takes the
 * two teams' figures from its argument, but the reward and ranking points from UserManager, which
 * must already hold the battle's outcome by then.
 */
#include "arena/result/ArenaBattleResultContent.h"

#include "arena/battle/ArenaBattleRules.h"
#include "core/player/UserManager.h"
#include "platform/base/Format.h"
#include "strings/ArenaBattle.h"

namespace {

ui::Node Figure(Sprite icon, ui::Slot<Label> value) {
    return ui::Row({ui::Icon(icon, 44), ui::Label(value).FontSize(36)}).Gap(8);
}

ui::Node Side(StringId caption, ui::Slot<Label> count, ui::Slot<Label> hp) {
    return ui::Tile({ui::Label(caption).Muted(), Figure("UI/Icon/Star", count), Figure("UI/Icon/Hp", hp)})
        .Gap(4)
        .Padding(20, 10)
        .Width(270);
}

}  // namespace

void ArenaBattleResultContent::Build() {
    const ui::Node reward = ui::Tile({ui::Label(Str::ArenaReward).Muted(), Figure("UI/OR", txReward)}).Padding(20, 10);
    const ui::Node points = ui::Tile({ui::Label(Str::ArenaScoreChange).Muted(),
                                      ui::Row({ui::Icon("UI/Icon/Trophy", 44), ui::Label(txRP).FontSize(36),
                                               ui::Label(txRPPlus).FontSize(30).Color(Palette::Accent)})
                                          .Gap(8)})
                                .Padding(20, 10);
    ui::Content(*this, ui::Row({Side(Str::ArenaMyTeam, txMySlimeCount, txMyTotalHP),
                                Side(Str::ArenaOpponentTeam, txEnemySlimeCount, txEnemyTotalHP), reward, points})
                           .Gap(16));
}

void ArenaBattleResultContent::Init(const std::vector<TeamInfo>& teamInfo) {
    const UserManager& user = UserManager::Ins();
    // A missing side falls back to a default TeamInfo, so a list with one entry still fills the
    // player's tile and gives the opponent default figures instead of reading past the end.
    const TeamInfo mine = teamInfo.empty() ? TeamInfo() : teamInfo[0];
    const TeamInfo theirs = teamInfo.size() < 2 ? TeamInfo() : teamInfo[1];
    txMySlimeCount->SetText(std::to_string(mine.surviveCount));
    txMyTotalHP->SetText(std::to_string(mine.iTeamHP));
    txEnemySlimeCount->SetText(std::to_string(theirs.surviveCount));
    txEnemyTotalHP->SetText(std::to_string(theirs.iTeamHP));
    txReward->SetText(ArenaBattleRules::RewardText(user.battleReward, user.bonusReward));
    txRP->SetText(FormatNumber(user.arenaEndInfo.Score));
    txRPPlus->SetText(ArenaBattleRules::RankPointChangeText(user.rpPlus));
    // The sign picks the colour and replaces the accent set in Build: a change of -8 is shown as
    // bad, while 0 and 15 are both shown as good.
    txRPPlus->SetColor(user.rpPlus < 0 ? Palette::Bad : Palette::Good);
}
