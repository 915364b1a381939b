/*
 * Shows the logged attacks on the player's party as rows that keep their age text current.
 * ArenaLobbyDefenceList::Init reads the log from UserManager and gives the list a sorted copy, or
 * shows a notice instead. A row keeps its own copy of its entry, because the minute timer and the
 * chart button need it after InitData has returned. In both classes Build binds the widgets, so it
 * has to come first.
 */
#include "arena/lobby/ArenaLobbyDefenceList.h"

#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyLook.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Time.h"
#include "strings/Arena.h"
#include "strings/ArenaLobby.h"

void DefencePlayerContent::Build() {
    const ui::Node who = ui::Column({
                                        ui::Label(txNickName).FontSize(32).Left().FillX(),
                                        CombatPowerLine(txCP, 28, 36),
                                        ui::Label(txBatleTime).Muted().Left().FillX(),
                                    })
                             .Gap(0)
                             .Width(220);
    const ui::Node result = ui::Column({
                                           ResultBadge(imgBattleResult, txBattleResult),
                                           ui::Label(txRP).FontSize(30),
                                       })
                                .Gap(2)
                                .Width(150);
    ui::Content(*this, ui::Tile({ui::Row({
                                             ui::Image(imgTear, TierLook::Badge(int(ERankType::Stone))).Size(88),
                                             who,
                                             PartyCards(objSlimeList, UsingPopupBox::ArenaLobby).Grow(),
                                             result,
                                             ui::IconButton("UI/Icon/Chart", 88)
                                                 .Bind(btResultChart)
                                                 .OnClick(this, &DefencePlayerContent::OnClickResultChart),
                                         })
                                     .Gap(12)
                                     .Padding(20, 8, 20, 8)
                                     .Fill()})
                           .Fill());
}

void DefencePlayerContent::InitData(const ArenaBattleLogDB& entry) {
    arenaBattleLogDB = entry;
    // The record is kept from the attacker's side: its myPartyInfo is the party that attacked, and
    // the row takes power, tier and cards from it.
    const ArenaPartyInfo& attacker = entry.GameData.myPartyInfo;
    txCP->SetText(Tr(Str::ArenaCombatPower, PartyCp(attacker, UserManager::Ins().nftSkillList)));
    txNickName->SetPlainText(entry.NickName);
    txRP->SetText(ScoreChangeText(entry.Score));
    // The colour is set on every fill, zero included, so a refilled row doesn't keep the colour of
    // its former entry.
    txRP->SetColor(entry.Score > 0 ? Palette::Good : entry.Score < 0 ? Palette::Bad : Palette::Ink);
    BattleTimeSet();
    // Ends the loop of an earlier fill, so a refilled row runs one timer, and that timer counts
    // its minute from this fill.
    refresh_.Stop();
    refresh_ = Run(OneMinuteCheck());
    ShowResult(*imgBattleResult, *txBattleResult, entry.Status);
    imgTear->SetSprite(TierLook::Badge(attacker.Tier));
    ShowCards(objSlimeList, attacker, UsingPopupBox::ArenaLobby);
}

void DefencePlayerContent::BattleTimeSet() {
    // The age is taken against UTC, so BattleDate has to be in UTC too.
    txBatleTime->SetText(BattleAgeText(Time::UtcNow() - arenaBattleLogDB.BattleDate));
}

// Waits before it writes, since InitData has just set the text. The loop has no end of its own and
// runs until its task is stopped.
Routine DefencePlayerContent::OneMinuteCheck() {
    while (true) {
        co_await RealSeconds(60);
        BattleTimeSet();
    }
}

void DefencePlayerContent::OnClickResultChart() {
    // The loading state goes on before the request is sent; this row leaves turning it off to
    // others.
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().GetArenaDetailLogReq(arenaBattleLogDB.Id);
}

void ArenaLobbyDefenceList::Build() {
    ui::Content(*this, ui::Stack({
                                     EmptyNotice(Str::ArenaNoDefenceLog, "UI/Icon/Shield").Bind(objNoDefenceLog),
                                     ui::View<DefenceScrollView>().Bind(scrDefenceScrollView).Fill(),
                                 })
                           .Fill());
    // Bind gives the view component, while showing and hiding works on the object that hosts it,
    // so that object is kept as well.
    objDefenceScrollView = &scrDefenceScrollView->Host();
    objDefenceScrollView->SetActive(false);
}

void ArenaLobbyDefenceList::Init() {
    const std::vector<ArenaBattleLogDB>& logs = UserManager::Ins().arenaBattleLogDB;
    objNoDefenceLog->SetActive(logs.empty());
    objDefenceScrollView->SetActive(!logs.empty());
    // NewestFirst takes its argument by value, so the log in UserManager keeps its order. With an
    // empty log the list isn't refilled, only hidden.
    if (!logs.empty()) scrDefenceScrollView->SetItems(NewestFirst(logs));
}
