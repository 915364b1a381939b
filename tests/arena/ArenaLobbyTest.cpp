/*
 * Plays the arena lobby from the hub as a player would, with taps, injected call failures and
 * skipped hours, and checks open popups, labels and client state. Tests usually call Enter() first
 * and SetParty() when they need to challenge someone. What taps cannot arrange, such as balances,
 * tickets or attacks by others, is written straight to the local backend. The client does not see
 * such a change until it reads again, so most of these edits come before the read that should show
 * them.
 */
#include <cmath>

#include "arena/battle/ArenaBattle.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "driver/ArenaParties.h"
#include "driver/Finder.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/base/Time.h"
#include "platform/system/Services.h"
#include "platform/ui/Label.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// A player with a linked wallet, in the lobby hub, who has not entered the arena yet.
class ArenaLobby : public GameTest {
protected:
    ArenaLobby() { Play({"include tests/journeys/steps/lobby-with-wallet.drive"}); }

    // Changes the player on the backend and lets the client read the inventory again.
    void Edit(const std::function<void(local::Player&)>& work) {
        // The cast to a reference throws std::bad_cast if the registered backend is not the local
        // one, so a wrong setup fails here at once.
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            local::Player player(context, UserManager::Ins().userNumber);
            work(player);
        });
    }
    void SetSapphires(int balance) {
        Edit([balance](local::Player& player) {
            // Works from the present balance, so it can be called repeatedly: going from 1,500 to
            // 3 spends 1,497, and from 0 to 2 earns 2.
            const int change = balance - player.Balance(ECurrency::SA);
            change > 0 ? player.Earn(ECurrency::SA, change) : player.Spend(ECurrency::SA, -change);
        });
    }
    // Waiting for the lobby before waiting for the cover to go means that taps after this meet a
    // loaded lobby.
    void Enter() { Play({"tap btArena", "until popup PopupBoxArenaLobby", "until gone PopupBoxLoading"}); }
    // Two rented slimes in the defence party, as the party editor would leave them.
    void SetParty() {
        // The rentals have to be requested before the slime list, or the list read back would lack
        // them.
        PlayFabManager& backend = PlayFabManager::Ins();
        backend.RentSlimeReq();
        backend.RentSlimeReq();
        backend.GetSlimeInfoReq();
        Play({"wait 0.5"});
        // The newest two; older rentals may have run out.
        std::vector<int> ids;
        for (const ArenaSlimeInfo& slime : UserManager::Ins().MySlimeInfos) ids.push_back(slime.Id);
        std::ranges::sort(ids, std::greater{});
        // With fewer than two slimes resize() would fill up with id 0, so both rentals must have
        // arrived by now.
        ids.resize(2);
        backend.SetArenaPartyReq(ids);
        Play({"wait 0.5"});
        // Subscribers hear of the new party through this event, which lets an open lobby catch up.
        backend.OnReGetArenaInfoAck.Publish(true);
    }
    // A battle won, as the battle scene would report it, with the arena lobby closed.
    // A battle fought to its end and reported as soon as the top speed allows.
    void FightABattle(const std::string& opponent) {
        UserManager& user = UserManager::Ins();
        // The start has to be answered before the battle is built, because it sets the opponent's
        // party that the simulation reads below.
        PlayFabManager::Ins().StartArenaReq(opponent, false);
        Play({"wait 0.5"});
        // A fixed seed makes the fight run the same way each time for the same parties. Who wins
        // is left to the simulation.
        RandomSource random(1);
        ArenaBattle battle(TheArenaStage().tables, user.arenaMyPartyInfo, user.opponentInfosPartyInfo, random);
        battle.RunToEnd();
        user.arenaIngameData = battle.InGameData(false);
        // At the top speed a battle second passes in 1 / 2.25 real ones.
        Play({"wait " + std::to_string(int(std::ceil(battle.now / 2.25)))});
        PlayFabManager::Ins().EndArenaReq(battle.arenaBattleResult);
        Play({"wait 0.5"});
    }
    // An entry of the player's defence log, as the backend writes it when someone has attacked.
    void LogDefence(const std::string& attacker, int score, EArenaBattleResult result, TimeSpan age) {
        const std::string me = UserManager::Ins().userNumber;
        // The attacker's party is a copy of the player's own under another name, so call
        // SetParty() first if the entry should hold slimes.
        ArenaPartyInfo party = UserManager::Ins().arenaMyPartyInfo;
        party.NickName = attacker;
        party.Tier = int(ERankType::Gold);
        const ArenaBattleLogDB log{.Score = score,
                                   .PlayFabId = me,
                                   .NickName = attacker,
                                   .BattleType = EArenaBattleType::DEFENCE,
                                   .Status = result,
                                   .BattleDate = Time::UtcNow() - age,
                                   .GameData = {.myPartyInfo = party, .endTime = 52}};
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            context.db.Execute("INSERT INTO arena_logs (player, attacker, log) VALUES (?, ?, ?)", me, me, log);
        });
    }
    static std::vector<PopupBoxType> Popups() { return PopupBox::Ins().OpenTypes(); }
    static bool Shows(const std::string& path) { return !Finder::Find(path).empty(); }
};

TEST_F(ArenaLobby, AFailedReadOnTheWayInLeavesNeitherCoverNorLobby) {
    // Each failure is met once: the second round gets past the first call, and the plain Enter()
    // at the end succeeds.
    for (const char* call : {"GetUserInventory", "GetArenaInfo"}) {
        Play({std::string("fail ") + call + " transport", "tap btArena", "wait 1"});
        EXPECT_THAT(Popups(), Not(Contains(PopupBoxArenaLobby))) << call;
        EXPECT_THAT(Popups(), Not(Contains(PopupBoxLoading))) << call;
        // Closes whatever notice the failure raised, so that the next tap on the hub is not
        // blocked.
        PopupBox::Ins().AllClose();
        Play({"wait 0.2"});
    }
    Enter();
    Play({"expect txSeasonInfo Season 1", "expect txTicketCount 5/5", "expect txSa 1,500"});
}

TEST_F(ArenaLobby, AFailedSideReadLiftsTheCoverAndLeavesTheLobbyAsItWas) {
    Enter();
    Play({"fail GetArenaRanking transport", "tap btRanking", "until popup PopupBoxYes", "tap btYes", "wait 0.2"});
    EXPECT_THAT(Popups(), testing::ElementsAre(PopupBoxArenaLobby));
    // A refresh that the backend refuses must cost nothing, hence the unchanged 1,500 sapphires.
    Play({"fail RefreshArenaOpponent code 1", "tap btRefresh", "tap PopupBoxArenaRefresh/btRefresh",
          "until popup PopupBoxYes", "tap btYes", "wait 0.2", "expect txSa 1,500"});
    EXPECT_THAT(Popups(), testing::ElementsAre(PopupBoxArenaLobby));
    // The player has not fought yet and so has no place, which is why their own row shows a dash.
    Play({"tap btRanking", "until visible myteamSet", "until gone PopupBoxLoading", "expect myteamSet/txNickName Bloop",
          "expect myteamSet/txRank -", "expect rankingScrollView/txRank[0] 1", "expect rankingScrollView/txRank[3] 4"});
    // A row's points are the bare number, grouped by thousands.
    const std::vector<ArenaPartyInfo> ranked = ByRank(UserManager::Ins().rankingInfo);
    // Row 3 is indexed below, so at least four parties are needed.
    ASSERT_GE(ranked.size(), 4U);
    for (const int row : {0, 3}) {
        const std::string path = "rankingScrollView/txRP[" + std::to_string(row) + "]";
        EXPECT_EQ(Finder::Find(path).at(0)->Require<Label>().GetText(), FormatNumber(ranked[size_t(row)].Score));
    }
    EXPECT_EQ(Finder::Find("myteamSet/txRP").at(0)->Require<Label>().GetText(),
              FormatNumber(UserManager::Ins().arenaMyPartyInfo.Score));
}

TEST_F(ArenaLobby, TheBackKeyLeavesTheArenaAsTheCloseButtonDoes) {
    Enter();
    Play({"back", "wait 0.2"});
    EXPECT_THAT(Popups(), IsEmpty());
    // Leaving by either way empties the opponent list, which tells a proper exit from a lobby that
    // was merely closed.
    EXPECT_TRUE(UserManager::Ins().opponentInfosPartyInfoList.empty());
    Enter();
    Play({"tap PopupBoxArenaLobby/btClose", "wait 0.2"});
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(UserManager::Ins().opponentInfosPartyInfoList.empty());
}

TEST_F(ArenaLobby, AHistoryTabAsksOnceAndAgainAfterAFailure) {
    Enter();
    Play({"fail GetArenaBattleLog transport", "tap btTabDefenceLog", "wait 0.5"});
    // Closes the failure notice. The tab has fallen back to the opponents, and tapping it again
    // asks anew, this time finding an empty log.
    PopupBox::Ins().CloseTop();
    Play({"until visible objPlayList", "tap btTabDefenceLog", "until visible objNoDefenceLog", "tap btTabOpponentsList",
          "fail GetArenaBattleLog transport", "tap btTabDefenceLog", "wait 0.5"});
    // Had it asked again, the failure would have sent it back to the opponents.
    EXPECT_TRUE(Shows("objNoDefenceLog"));
    EXPECT_FALSE(Shows("objPlayList"));

    // The failure still waiting is for the battle log only, so the season tab loads undisturbed.
    Play({"tap btTabSeaswonReward", "until visible objNoSeasonDataLog"});
    EXPECT_FALSE(Shows("btRefresh"));
}

TEST_F(ArenaLobby, TheDefenceLogShowsAttackersAsTypedNewestFirst) {
    Enter();
    SetParty();
    // The older attack is written first, so the order on screen has to come from the dates and not
    // from the order of entry.
    LogDefence("Old Friend", 8, EArenaBattleResult::Win, TimeSpan::FromHours(50));
    LogDefence("<b>{0}</b> Mallory", -12, EArenaBattleResult::Lose, TimeSpan::FromMinutes(30));
    // Tags and braces in a name must appear literally, neither styled nor filled in. Another
    // txNickName precedes the rows, so the first row's name is at [1] while its other labels are
    // at [0]. Skipping 0.48 hours adds 28.8 minutes and the wait one more: 30 becomes about 59.8,
    // which rounds to 60 but is still counted in minutes.
    Play({"tap btTabDefenceLog", "until visible txBatleTime", "expect txNickName[1] <b>{0}</b> Mallory",
          "expect txRP[0] -12", "expect txBatleTime[0] 30m ago", "expect txBattleResult[0] Lose",
          "expect txNickName[2] Old Friend", "expect txRP[1] +8", "expect txBatleTime[1] 2d ago",
          "expect txBattleResult[1] Win", "skip 0.48", "wait 61", "expect txBatleTime[0] 60m ago"});
    Play({"tap btResultChart[0]", "until gone PopupBoxLoading"});
    EXPECT_EQ(UserManager::Ins().arenaBattleDetailLogDB.NickName, "<b>{0}</b> Mallory");
    // The chart lets go of the battle however it is closed.
    Play({"until popup PopupBoxArenaResultChart", "back", "until gone PopupBoxArenaResultChart"});
    EXPECT_EQ(UserManager::Ins().arenaBattleDetailLogDB.NickName, "");
}

TEST_F(ArenaLobby, APaidRefreshNeedsThreeSapphires) {
    // Three sapphires are exactly the price and leave 0; with two the refresh is refused and the
    // balance stays.
    for (const int balance : {3, 2}) {
        SetSapphires(balance);
        Enter();
        const std::vector<ArenaPartyInfo> before = UserManager::Ins().opponentInfosPartyInfoList;
        Play({"tap btRefresh", "tap PopupBoxArenaRefresh/btRefresh", "wait 0.5"});
        if (balance == 3) {
            Play({"expect txSa 0"});
            EXPECT_THAT(Popups(), Not(Contains(PopupBoxYes)));
        } else {
            Play({"contains PopupBoxYes/desc enough Sapphires", "tap btYes", "expect txSa 2"});
            EXPECT_EQ(UserManager::Ins().opponentInfosPartyInfoList.size(), before.size());
        }
        EXPECT_THAT(Popups(), Not(Contains(PopupBoxArenaRefresh)));
        // The next round enters from the hub, so the lobby has to be closed; entering again also
        // reads the new balance.
        Play({"tap PopupBoxArenaLobby/btClose", "wait 0.2"});
    }
}

TEST_F(ArenaLobby, AVideoRefreshMakesTheNextOfferWaitTenMinutes) {
    Enter();
    Play({"tap btRefresh", "expect PopupBoxArenaRefresh/txAds Watch Ad", "tap btAds", "until gone PopupBoxArenaRefresh",
          "until gone PopupBoxLoading", "expect txSa 1,500"});
    // Matching only "09:5" leaves room for the few seconds that pass before the check. A tap
    // during the countdown does nothing, so the popup stays open.
    Play({"tap btRefresh", "contains PopupBoxArenaRefresh/txAds 09:5", "tap btAds", "wait 0.5"});
    EXPECT_THAT(Popups(), Contains(PopupBoxArenaRefresh));
    // 0.17 hours is 612 seconds, just past the ten minutes.
    Play({"skip 0.17", "wait 1.5", "expect PopupBoxArenaRefresh/txAds Watch Ad"});
}

TEST_F(ArenaLobby, WithoutAPartyNoOpponentCanBeChallenged) {
    Enter();
    EXPECT_TRUE(Shows("Enemy[0]/btOffBattle"));
    EXPECT_FALSE(Shows("Enemy[0]/btBattle"));
    EXPECT_TRUE(Shows("objNoParty"));
    // The button shown in place of the battle button takes the tap without opening anything.
    Play({"tap Enemy[0]/btOffBattle", "wait 0.2"});
    EXPECT_THAT(Popups(), testing::ElementsAre(PopupBoxArenaLobby));
}

TEST_F(ArenaLobby, MaintenanceWinsOverTickets) {
    Enter();
    SetParty();
    // The player still has tickets here, so without this flag the same tap would lead to the video
    // offer.
    UserManager::Ins().arenaIsInspection = true;
    Play({"tap Enemy[0]/btBattle", "contains PopupBoxYes/desc maintenance"});
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxVideo)));
}

TEST_F(ArenaLobby, WithoutATicketTheBattleButtonLeadsToTheShop) {
    // The tickets are used up before entering, so the lobby's first read already finds none.
    Edit([](local::Player& player) {
        while (player.Uses(TicketItemId()) > 0) player.Consume(TicketItemId());
    });
    Enter();
    SetParty();
    // The count gives way to a text with a colon in it, unlike the "5/5" of a full set.
    Play({"contains txTicketCount :", "tap Enemy[0]/btBattle", "until popup PopupBoxArenaTicketBuy", "tap btClose"});
    EXPECT_THAT(Popups(), testing::ElementsAre(PopupBoxArenaLobby));
    const size_t offered = UserManager::Ins().opponentInfosPartyInfoList.size();
    // An empty list would make the comparison at the end pass without showing anything.
    ASSERT_GT(offered, 0U);
    Play({"tap Enemy[0]/btBattle", "tap btGoToShop", "until popup PopupBoxShop", "until gone PopupBoxLoading"});
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxArenaLobby)));
    Play({"back", "wait 0.2"});
    EXPECT_THAT(Popups(), IsEmpty());
    // The lobby closed without the steps of its close button, which would have reset the arena state.
    EXPECT_EQ(UserManager::Ins().opponentInfosPartyInfoList.size(), offered);
}

TEST_F(ArenaLobby, AFailedStartKeepsTheLobbyAndDecliningTheVideoStillStartsTheBattle) {
    Enter();
    SetParty();
    const std::string opponent = UserManager::Ins().opponentInfosPartyInfoList.at(0).PlayFabId;
    // Declining the video still sends the start request, and it is this request that fails.
    Play({"fail StartArena transport", "tap Enemy[0]/btBattle", "tap PopupBoxVideo/btCancel", "until popup PopupBoxYes",
          "tap btYes", "wait 0.2"});
    EXPECT_THAT(Popups(), testing::ElementsAre(PopupBoxArenaLobby));
    Play({"tap Enemy[0]/btBattle", "tap PopupBoxVideo/btCancel", "until scene Loading"});
    EXPECT_EQ(LoadManager::nextScene, SceneType::Arena);
    const UserManager& user = UserManager::Ins();
    EXPECT_FALSE(user.arenaIngameData.isAds);
    EXPECT_EQ(user.opponentInfosPartyInfo.PlayFabId, opponent);
    EXPECT_EQ(user.arenaMyPartyInfo.ArenaSlimeInfos.size(), 2u);
    // One ticket of the five is gone, so the failed start did not use any.
    Edit([](local::Player& player) { EXPECT_EQ(player.Uses(TicketItemId()), 4); });
}

TEST_F(ArenaLobby, ASeasonThatEndsGoesIntoTheHistoryAndTheNextOneIsCurrent) {
    // A client reads the seasons when it starts, and only a player who has fought has a place in the ranking.
    for (int month = 0; month < 2; ++month) {
        Enter();
        SetParty();
        const std::string opponent = UserManager::Ins().opponentInfosPartyInfoList.at(0).PlayFabId;
        Play({"tap PopupBoxArenaLobby/btClose"});
        FightABattle(opponent);
        // 700 hours are a little over 29 days, longer than a season of 28, so each round ends in
        // the following season. Two rounds lead from Season 1 to Season 3.
        Play({"skip 700", "restart", "until scene Lobby", "wait 1"});
        // The news of a new day.
        PopupBox::Ins().AllClose();
    }
    Enter();
    // The history lists only the finished seasons, the latest first.
    Play({"expect txSeasonInfo Season 3", "tap btTabSeaswonReward", "until visible txSeason",
          "expect txSeason[0] Season 2", "expect txSeason[1] Season 1"});
}

TEST_F(ArenaLobby, BeforeTheFirstSeasonThePreSeasonCountsDownToIt) {
    // The clock is set with the restart, so the client already starts before the first season and
    // reads its seasons from there.
    Play({"restart --now 2026-01-01T09:00:00Z", "until scene Lobby", "wait 1"});
    PopupBox::Ins().AllClose();
    Enter();
    Play({"expect txSeasonInfo Pre-season", "expect txSeasonLeftDate Days left: 3"});
}

// Seasons of four weeks run on, past the two that the title data lists at sign-in: an open lobby follows them, and a
// lobby opened later reads the seasons again when those that it holds do not cover the present.
TEST_F(ArenaLobby, TheSeasonPanelFollowsTheSeasonsOfALongSession) {
    Enter();
    Play({"expect txSeasonInfo Season 1", "expect txSeasonLeftDate Days left: 27"});
    // 1,368 hours are 57 days: two seasons of 28 and one day more. That is the second day of
    // Season 3, so the 27 of the first day has become 26.
    Play({"skip 1368", "wait 3", "expect txSeasonInfo Season 3", "expect txSeasonLeftDate Days left: 26"});
    // 1,344 hours are exactly two seasons, so the place within the season stays the same and only
    // its number moves, from 3 to 5. The lobby is closed meanwhile, so it has to catch up when
    // entered.
    Play({"back", "until gone PopupBoxArenaLobby", "skip 1344", "wait 3"});
    Enter();
    Play({"expect txSeasonInfo Season 5", "expect txSeasonLeftDate Days left: 26"});
}

// The party editor keeps the party it works on through a new day; the lobby behind it catches up once it closes.
TEST_F(ArenaLobby, DaysSpentInThePartyEditorReachTheSeasonPanelWhenItCloses) {
    Enter();
    struct Case {
        const char* skip;
        const char* season;
        const char* daysLeft;
    };
    // The skips add up: 24 hours reach the second day of Season 1, and 648 more make 28 days, the
    // first day of Season 2 with 27 left again.
    for (const Case& step : {Case{"24", "Season 1", "Days left: 26"}, Case{"648", "Season 2", "Days left: 27"}}) {
        Play({"tap btTeamSetting", "until popup PopupBoxArenaTeam", "until gone PopupBoxLoading",
              std::string("skip ") + step.skip, "wait 3", "back", "until gone PopupBoxArenaTeam", "wait 2"});
        Play({std::string("expect txSeasonInfo ") + step.season,
              std::string("expect txSeasonLeftDate ") + step.daysLeft});
    }
}

TEST_F(ArenaLobby, ANewDayLeavesThePlayerOnTheTabTheyChose) {
    Enter();
    for (const auto& [tab, page] :
         {std::pair{"DefenceLog", "objNoDefenceLog"}, {"SeaswonReward", "objNoSeasonDataLog"}}) {
        Play({std::string("tap btTab") + tab, "until gone PopupBoxLoading", "skip 24", "wait 3"});
        // The opponent list must be hidden too, since a lobby reset by the new day would show it
        // again.
        Play({"until hidden objPlayList", std::string("until visible ") + page});
    }
}

// Another screen's read, here the hub's read of a new day, is not the lobby's to act on when it fails.
TEST_F(ArenaLobby, AFailedReadOfAnotherScreenLeavesTheLobbyAndTheEditorOpen) {
    Enter();
    // The day has to change while the editor is open, so that the hub's read meets the failure
    // with both screens above it.
    Play({"tap btTeamSetting", "until popup PopupBoxArenaTeam", "until gone PopupBoxLoading",
          "fail GetUserInventory code 1000", "skip 24", "wait 3"});
    EXPECT_THAT(Popups(), Contains(PopupBoxArenaLobby));
    EXPECT_THAT(Popups(), Contains(PopupBoxArenaTeam));
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxLoading)));
    // An untouched score shows that the lobby did not run its leaving steps behind the editor.
    EXPECT_EQ(UserManager::Ins().arenaInfo.Score, 1000) << "the arena state was reset";
}

}  // namespace
