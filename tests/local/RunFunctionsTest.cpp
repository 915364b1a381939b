/*
 * Drives a run through the backend from start to paid report, and checks what is granted, refused
 * and charged on the way. GameStart hands out an allowance that GameEnd must echo, and between
 * them the tests move the backend's clock, buy a revive or report one. The requests of a run go
 * through one switchable sender, so that a test can put a run into kick time halfway. Time bounds
 * are computed from the shipped tables by the same functions of RunPace that the expectations are
 * about, with a few worked values to pin them. Most refusals are followed by a step showing that
 * the run, the tickets or the balance were left as they were.
 */
#include "local/backend/AdRewards.h"
#include "local/backend/ServerCode.h"
#include "platform/base/Time.h"
#include "platform/system/Settings.h"
#include "records/Account.h"
#include "records/Inventory.h"
#include "records/RunPace.h"
#include "records/RunReward.h"
#include "records/RunSnapshot.h"
#include "support/LocalBackendTest.h"

namespace {

using enum EServerFunction;

constexpr int kNoOpenRun = 400, kAlreadyRevived = 401, kTooFast = 402, kFindsBeyondGrant = 403, kReviveNotPaid = 404,
              kNotLostYet = 405, kNoVideo = 40, kReviveShopId = 23;
// Long enough for any round that a test reports.
constexpr double kAnHour = 3600;
constexpr const char* kVersion = "1.0.0";
constexpr const char* kStartToken = "5d1c7e0b9a3f48c2b6e4d08f71a9c3e5";
constexpr const char* kEndToken = "c84f2a6e13d7409bb5e0f96a2d7c1b38";

// The choices of a run's start.
struct Start {
    int map = 0;
    bool ads = false, oriBoost = false, heroBoost = false, mineBoost = false, kickStart = false;
    // The refusal table swaps this for another text to get kOutdatedClient.
    std::string token = kStartToken;
};

// A player's runs, sent as the game sends them.
class RunBackend : public LocalBackendTest {
protected:
    RunBackend() {
        // A row pays for its exact round and is no threshold: a report of round 100 further down
        // earns 1100 for its finds and nothing from these rows.
        SetTable<InfiniteModeReward>({{10, 60}, {20, 150}, {30, 300}});
        // Every run with a ticket is granted 1000 finds from the mine and 100 from monsters.
        SetTable<InfiniteModeBonus>(
            {{0, 100, 1000, 1000, 30, 100, 100, 100, 5}, {1, 100, 2000, 2000, 45, 100, 200, 200, 7.5f}});
    }

    Reply GameStart(const Start& start = {}) {
        return sender_->Call(EServerFunction::GameStart, {{"AdsShow", start.ads},
                                                          {"OriBoost", start.oriBoost},
                                                          {"HeroBoost", start.heroBoost},
                                                          {"MineBoost", start.mineBoost},
                                                          {"MapID", start.map},
                                                          {"GameStart", start.token},
                                                          {"Version", kVersion},
                                                          {"KickStart", start.kickStart}});
    }
    // Most tests open their run through this. It may be called while an earlier run is still open:
    // the new start is accepted and the time bound then counts from it.
    InGameBonusReward Granted(const Start& start = {}) {
        const Reply reply = GameStart(start);
        EXPECT_EQ(reply.code, 0);
        return reply.Get<InGameBonusReward>("InGameBonusReward");
    }

    // After that much time on the backend's clock.
    Reply GameEnd(int round, const InGameBonusReward& granted, int mineFinds = 0, int monsterFinds = 0,
                  double played = kAnHour) {
        // The clock moves before the report is sent and stays moved if the report is refused, so
        // the times of repeated reports for one run add up. The playTime sent below is the same
        // for each report; the bound goes by the clock.
        Play(played);
        return sender_->Call(EServerFunction::GameEnd, {{"round", std::to_string(round)},
                                                        {"playTime", "345"},
                                                        {"inGameBonusReward", ToJsonText(granted)},
                                                        {"mineOriCount", std::to_string(mineFinds)},
                                                        {"monsterOriCount", std::to_string(monsterFinds)},
                                                        {"GameEnd", kEndToken},
                                                        {"Version", kVersion},
                                                        {"KickStart", false},
                                                        {"ServerType", 0},
                                                        {"DeviceId", "device"}});
    }

    static void Play(double seconds) { Time::SkipDate(TimeSpan::FromSeconds(seconds)); }

    // What the ad stand-in records when the player watches a video to its end.
    void WatchVideo(const std::string& player, const std::string& placement = RewardPlacement()) {
        // Written straight into the title's data, since the backend only looks for a recorded
        // video when a start claims one.
        client.Edit([&](local::Context& title, local::Player&) { local::AdRewards(title).Add(player, placement); });
    }
    void WatchVideo() { WatchVideo(client.playerId); }
    static std::string RewardPlacement() { return Settings::Get("AOS_REWARD_VIDEO_PLACEMENT_ID"); }

    Reply BuyRevive() { return sender_->Call(BuyItemCurrency, {{"ShopUID", kReviveShopId}}); }
    Reply Resurrect(int round) {
        // The argument is the last round that was cleared, and the lost round is the one after it:
        // Resurrect(0) reports round 1 as lost and about to be played again.
        const RunSnapshot snapshot{.Round = round, .ResurrectRound = round + 1};
        return sender_->Call(GameResurrect, {{"InGameData", ToJsonText(snapshot)}, {"isResurrect", "True"}});
    }
    // From the shipped tables, as the backend reads them.
    double Paced(const std::function<double(const InfiniteMode&, const std::vector<InfiniteModeRound>&)>& pace) {
        double seconds = 0;
        // The tables can be reached only inside Edit, so the result is carried out through the
        // captured variable. The fixture replaces neither of these two tables.
        client.Edit([&](local::Context& title, local::Player&) {
            seconds = pace(title.tables.First<InfiniteMode>(), title.tables.Rows<InfiniteModeRound>());
        });
        return seconds;
    }
    double SecondsToLose() {
        return Paced([](const auto& mode, const auto& rows) { return LeastSecondsToLose(mode, rows); });
    }

    // first is the round the run began with: 1 normally, 16 after a kick start.
    double SecondsToReport(int round, int first, bool inKickTime) {
        return Paced([=](const auto& mode, const auto& rows) {
            return LeastSecondsToReport(mode, rows, round, first, inKickTime);
        });
    }
    // While players are being kicked, the run's requests go through a second backend on the same file, whose schedule
    // kicks players all through the century. A backend reads each table once, so the first keeps its empty schedule.
    void SetKickTime(bool on) {
        if (on && !kicking_) {
            // This read has to come before SetTable. It makes the first backend keep the schedule
            // without kicks; otherwise it could pick up the new rows and kick players as well.
            client.Edit([](local::Context& title, local::Player&) { (void)title.tables.Rows<ManageData>(); });
            SetTable<ManageData>({{.UserKickTimeStart = "2000-01-01", .UserKickTimeEnd = "2099-12-31"}});
            // Made once and kept, so later switches only change the sender. Both clients work on
            // the same file, so a run started through one can be reported through the other.
            kicking_ = &SignIn();
        }
        sender_ = on ? kicking_ : &client;
    }

    void UseUpTickets() {
        client.Edit([](local::Context&, local::Player& player) {
            while (player.Uses(TicketItemId()) > 0) player.Consume(TicketItemId());
        });
    }

    int Darazadezu() { return client.Balance(ECurrency::OR); }

    // Initialised before the constructor's body runs, so the sign-in comes ahead of the SetTable
    // calls there. A table that signing in had already read would keep its old rows.
    TestClient& client = SignIn();

private:
    TestClient* kicking_ = nullptr;
    // Has to stay below client: members are initialised in the order of their declaration.
    TestClient* sender_ = &client;
};

TEST_F(RunBackend, ARunTakesATicketAndIsPaidOnceWithinItsAllowance) {
    const int tickets = client.Uses(TicketItemId());
    const int before = Darazadezu();
    // The video has to be on record before the start that claims it.
    WatchVideo();
    const Reply start = GameStart({.ads = true});
    ASSERT_EQ(start.code, 0);
    EXPECT_EQ(start.Get<ItemInstance>("ItemInstance").RemainingUses, tickets - 1);
    EXPECT_EQ(client.Uses(TicketItemId()), tickets - 1);
    const auto granted = start.Get<InGameBonusReward>("InGameBonusReward");
    EXPECT_TRUE(granted.isMineOri && granted.isMonsterOri);
    EXPECT_EQ(granted.mineOriMaxCount, 1000);
    EXPECT_EQ(granted.monsterOriMaxCount, 100);

    const Reply end = GameEnd(20, granted, 40, 100);
    ASSERT_EQ(end.code, 0);
    const auto info = end.Get<PEndGameInfo>("EndGameInfo");
    // Row 20 pays 150 and the finds add 140, which makes 290; the tenth for the video is 29, paid
    // on top and reported apart.
    EXPECT_EQ(info.getDarazadezu, 150 + 40 + 100);
    EXPECT_EQ(info.getDarazadezuBonus, 29) << "a tenth for the video";
    EXPECT_EQ(end.Get<int>("Darazadezu"), before + 290 + 29);
    EXPECT_EQ(Darazadezu(), before + 290 + 29);

    // What the result screen computes from what it shows is what was paid.
    const RunReward shown =
        ComputeRunReward(std::vector<InfiniteModeReward>{{10, 60}, {20, 150}, {30, 300}}, 20, 40 + 100, false, true);
    EXPECT_EQ(shown.base, info.getDarazadezu);
    EXPECT_EQ(shown.bonus, info.getDarazadezuBonus);

    // The first report closed the run, so neither the same report nor one with a higher round
    // finds anything to pay.
    for (const int round : {20, 30}) EXPECT_EQ(GameEnd(round, granted, 40, 100).code, kNoOpenRun) << round;
    EXPECT_EQ(Darazadezu(), before + 290 + 29);
}

TEST_F(RunBackend, FindsBeyondTheGrantedAllowanceAreRefusedAndChangeNothing) {
    const InGameBonusReward granted = Granted();
    const int before = Darazadezu();
    // One more than each allowance, and a negative count, which is refused with a code of its own.
    const std::tuple<int, int, int> refused[] = {
        {1001, 0, kFindsBeyondGrant}, {0, 101, kFindsBeyondGrant}, {-1, 0, local::kBadCount.number}};
    for (const auto& [mine, monster, code] : refused) {
        EXPECT_EQ(GameEnd(10, granted, mine, monster).code, code) << mine << " " << monster;
    }
    EXPECT_EQ(Darazadezu(), before);
    // At 10 mine finds a round, 100 rounds are just enough for the allowance of 1000. No reward
    // row matches round 100, so the sum is the finds alone: 1000 + 100.
    EXPECT_EQ(GameEnd(100, granted, 1000, 100).Get<PEndGameInfo>("EndGameInfo").getDarazadezu, 1100)
        << "the whole allowance in a run long enough for it, and the run was still open";

    UseUpTickets();
    EXPECT_EQ(GameEnd(10, Granted(), 1, 0).code, kFindsBeyondGrant) << "a run without a ticket finds nothing";
}

// The bound of the shipped tables: at the top speed a tick of the clock takes 4/9 s and a monster's step at the gate
// 2/9 s; a wave of n monsters is through after n - 1 steps, a boss round after one tick.
TEST_F(RunBackend, ARoundIsRefusedUntilTheFastestPlayCouldHaveReachedIt) {
    const auto leastTo = [this](int round) {
        return Paced([round](const auto& mode, const auto& rows) { return LeastSecondsToRound(mode, rows, round); });
    };
    // Eleven steps of 2/9 s make 22/9, about 2.4 s.
    EXPECT_NEAR(leastTo(2), 11 * 2 / 9.0, 1e-9) << "round 1 has 12 monsters";
    EXPECT_NEAR(leastTo(8), 52 / 3.0, 1e-9);
    EXPECT_NEAR(leastTo(70), 2476 / 9.0, 1e-9);
    EXPECT_NEAR(SecondsToLose(), (6 + 30) * 4 / 9.0, 1e-9) << "a countdown of 6 ticks; round 1 runs out after 18 + 12";
    // The first countdown, the way to round 70 and the boss's time-out: 24/9 + 2476/9 + 180/9 =
    // 2680/9, about 297.8 s.
    EXPECT_NEAR(SecondsToReport(70, 1, false), 6 * 4 / 9.0 + leastTo(70) + 45 * 4 / 9.0, 1e-9) << "a boss's 45 ticks";

    const int before = Darazadezu();
    const auto bestRound = [this] {
        int best = -1;
        client.Edit([&](local::Context&, local::Player& player) { best = player.UserInfo().bestRound; });
        return best;
    };
    const InGameBonusReward granted = Granted();
    EXPECT_EQ(GameEnd(70, granted, 0, 0, 1).code, kTooFast) << "round 70 one second after the start";
    // The second already spent on the report above counts too, so this one comes 1 s short of the
    // bound.
    EXPECT_EQ(GameEnd(70, granted, 0, 0, SecondsToReport(70, 1, false) - 2).code, kTooFast);
    EXPECT_EQ(Darazadezu(), before);
    EXPECT_EQ(bestRound(), 0);
    // Adds up to 1 + (bound - 2) + 1.5, half a second past the bound.
    const Reply end = GameEnd(70, granted, 0, 0, 1.5);
    ASSERT_EQ(end.code, 0) << "the run is still open, and now long enough";
    EXPECT_EQ(end.Get<PUserInfo>("UserInfo").bestRound, 70);
    EXPECT_EQ(GameEnd(1, Granted(), 0, 0, 0).code, kTooFast) << "round 1 at once, with nobody kicked";
}

// A kick start begins at the round past those it skips and a revive plays the lost round again: each is paid, and the
// bound still holds from where the run began. A kick ends a run at once and cuts the pause it comes in short, which is
// paid only while players are being kicked; otherwise a run is lost at a round's time-out, after the first countdown.
TEST_F(RunBackend, EachWayAnHonestRunMovesFasterThanRoundByRoundIsPaid) {
    // Owning this is what lets the runs below be kick-started; without it such a start is refused
    // with kNotOwned.
    client.Grant("mineslot.5");
    const double tick = 4 / 9.0;
    EXPECT_NEAR(SecondsToReport(2, 1, false), 170 / 9.0, 1e-9) << "6 ticks, 11 steps and round 2's 18 + 13 ticks";
    struct Case {
        bool kickStart, inKickTime;
        int round;
        double seconds;
        int code;
    };
    // Rows of equal round and time differ only in kick time or kick start, which shows what each
    // of them changes. Round 2 without a kick start needs 170/9, about 18.9 s, outside kick time,
    // where 2 s is refused. Inside kick time 22/9 - 4/9 = 2 s is enough.
    const Case cases[] = {
        {true, true, 15, 0, 0},  // kicked before the first round
        {true, true, 16, 0, 0},  // kicked at once
        {true, false, 15, 0, kTooFast},
        {true, false, 16, 0, kTooFast},
        {true, false, 16, 25, 0},  // lost at the first round's time-out
        {true, false, 16, SecondsToReport(16, 16, false), 0},
        {true, false, 16, SecondsToReport(16, 16, false) - 0.1, kTooFast},
        {true, false, 30, SecondsToReport(30, 16, false), 0},
        {true, false, 30, SecondsToReport(30, 16, false) - 1, kTooFast},
        {true, true, 30, SecondsToReport(30, 16, true), 0},
        {true, true, 30, SecondsToReport(30, 16, true) - 1, kTooFast},
        {false, false, 16, 25, kTooFast},
        {false, false, 2, 2, kTooFast},
        {false, false, 2, 170 / 9.0, 0},
        {false, false, 2, 170 / 9.0 - 0.1, kTooFast},
        {false, true, 2, 11 * 2 / 9.0 - tick, 0},  // a kick in the pause after round 1
        {false, true, 3, 23 * 2 / 9.0 - tick, 0},
        {false, true, 3, 23 * 2 / 9.0 - tick - 0.1, kTooFast},
        {false, false, 3, 23 * 2 / 9.0 - tick, kTooFast},
    };
    for (const auto& [kickStart, inKickTime, round, seconds, code] : cases) {
        // The start always goes through the first backend, and only the report is made in kick
        // time. Starting first and switching afterwards is needed because the sender may still be
        // the kicking one from the row before.
        SetKickTime(false);
        const InGameBonusReward granted = Granted({.kickStart = kickStart});
        SetKickTime(inKickTime);
        EXPECT_EQ(GameEnd(round, granted, 0, 0, seconds).code, code)
            << (kickStart ? "kick start, " : "") << (inKickTime ? "in kick time, " : "") << "round " << round
            << " after " << seconds << " s";
    }
    SetKickTime(false);

    // The kick-started run lost at its first round is revived and goes on from there.
    client.SetBalance(ECurrency::SA, 100);
    const InGameBonusReward granted = Granted({.kickStart = true});
    Play(Paced([](const auto& mode, const auto& rows) { return LeastSecondsToLose(mode, rows, 16); }));
    EXPECT_NEAR(Paced([](const auto& mode, const auto& rows) { return LeastSecondsToLose(mode, rows, 16); }),
                SecondsToReport(16, 16, false), 1e-9)
        << "the soonest loss is at the first round";
    ASSERT_EQ(BuyRevive().code, 0);
    // Round 15 cleared means round 16 lost, the first one a kick-started run plays, so the revive
    // is accepted that early.
    EXPECT_EQ(Resurrect(15).code, 0);
    const Reply end = GameEnd(16, granted, 0, 0, 10);
    ASSERT_EQ(end.code, 0);
    // The 30 comes from the accepted rows of the table above; reporting 16 does not lower it.
    EXPECT_EQ(end.Get<PUserInfo>("UserInfo").bestRound, 30);
}

// The mine finds a hundredth of its allowance, 10 here, in each pause between rounds; a kill drops at most 4, and
// round 1 brings 12 monsters. A find beyond what the round can bring is refused, whatever the allowance.
TEST_F(RunBackend, FindsAreBoundByWhatTheReportedRoundsCanBring) {
    client.Grant("mineslot.5");
    // Each of the 14 rows starts a run, and a run without a ticket has no allowance, so its finds
    // would be refused for the wrong reason.
    client.Grant(TicketItemId(), 20);
    client.SetBalance(ECurrency::SA, 1000);
    // A revive is bought and then reported; a paid one whose report was lost has been played all the same.
    enum Revive { kNone, kPlayed, kPaid };
    struct Case {
        bool kickStart;
        Revive revive;
        int round, mine, monster, code;
    };
    // Round 1 allows 12 * 4 = 48 monster finds, so 49 is refused though the allowance is 100. With
    // a revive the limit for monsters is 100, which is also the whole allowance. A kick-started
    // run begins at round 16, so a report of round 15 has played nothing and a single find is too
    // many.
    const Case cases[] = {
        {false, kNone, 1, 10, 48, 0},
        {false, kNone, 1, 11, 0, kFindsBeyondGrant},
        {false, kNone, 1, 0, 49, kFindsBeyondGrant},
        {false, kNone, 0, 1, 0, kFindsBeyondGrant},  // no round was played
        {false, kNone, 0, 0, 1, kFindsBeyondGrant},
        {false, kPlayed, 1, 20, 100, 0},  // the lost round again, and one more wave
        {false, kPlayed, 1, 21, 0, kFindsBeyondGrant},
        {false, kPaid, 1, 20, 100, 0},
        {false, kPaid, 1, 21, 0, kFindsBeyondGrant},
        {false, kPaid, 1, 0, 101, kFindsBeyondGrant},
        {true, kNone, 16, 10, 4 * 20, 0},
        {true, kNone, 16, 11, 0, kFindsBeyondGrant},
        {true, kNone, 16, 0, 4 * 20 + 1, kFindsBeyondGrant},
        {true, kNone, 15, 1, 0, kFindsBeyondGrant},
    };
    for (const auto& [kickStart, revive, round, mine, monster, code] : cases) {
        const InGameBonusReward granted = Granted({.kickStart = kickStart});
        if (revive != kNone) {
            // A revive is sold only once the run could have been lost; without this wait the
            // purchase would end in kNotLostYet.
            Play(kAnHour);
            ASSERT_EQ(BuyRevive().code, 0);
            // The round reported as lost is the one that GameEnd reports below. The kPaid rows
            // skip this call and must get the same limits.
            if (revive == kPlayed) ASSERT_EQ(Resurrect(round - 1).code, 0);
        }
        const int before = Darazadezu();
        EXPECT_EQ(GameEnd(round, granted, mine, monster).code, code)
            << (kickStart ? "kick start, " : "")
            << (revive == kPaid     ? "revive paid, "
                : revive == kPlayed ? "revived, "
                                    : "")
            << "round " << round << ", " << mine << " + " << monster;
        // Refused finds must not leave the round's reward behind either.
        if (code != 0) EXPECT_EQ(Darazadezu(), before);
    }
}

TEST_F(RunBackend, AVideoCountsOnlyWhenTheAdStandInRewardedThisPlayerForThatPlacementAndOnlyOnce) {
    const int tickets = client.Uses(TicketItemId());
    EXPECT_EQ(GameStart({.ads = true}).code, kNoVideo) << "no video at all";
    WatchVideo(SignIn("second player").playerId);
    WatchVideo(client.playerId, "another placement");
    EXPECT_EQ(GameStart({.ads = true}).code, kNoVideo) << "another player's, another placement's";
    // Both refusals came before a ticket was taken.
    EXPECT_EQ(client.Uses(TicketItemId()), tickets);

    WatchVideo();
    const InGameBonusReward granted = Granted({.ads = true});
    EXPECT_EQ(GameStart({.ads = true}).code, kNoVideo) << "the video has paid for one start";
    // The refused second start has left the granted run open, so it is still paid: row 10 gives
    // 60, and a tenth of that is 6.
    EXPECT_EQ(GameEnd(10, granted).Get<PEndGameInfo>("EndGameInfo").getDarazadezuBonus, 6);
}

TEST_F(RunBackend, TheSameReportFromASecondClientOnTheFileIsPaidOnce) {
    TestClient& other = NewClient();
    ASSERT_FALSE(other.SignIn("first player"));
    const InGameBonusReward granted = Granted();
    const int before = Darazadezu();
    ASSERT_EQ(GameEnd(10, granted).code, 0);
    // Written out because GameEnd sends through the first client and moves the clock. This client
    // has not reported anything itself, so the refusal must come from the run's state in the
    // shared file.
    const Reply again = other.Call(EServerFunction::GameEnd, {{"round", "10"},
                                                              {"playTime", "345"},
                                                              {"inGameBonusReward", ToJsonText(granted)},
                                                              {"mineOriCount", "0"},
                                                              {"monsterOriCount", "0"},
                                                              {"GameEnd", kEndToken},
                                                              {"Version", kVersion}});
    EXPECT_EQ(again.code, kNoOpenRun);
    EXPECT_EQ(Darazadezu(), before + 60);
}

TEST_F(RunBackend, ARunWithoutATicketIsPlayedForTheRoundRewardAlone) {
    UseUpTickets();
    const Reply start = GameStart();
    ASSERT_EQ(start.code, 0);
    // The reply names the ticket item only when one was taken.
    EXPECT_FALSE(start.values.contains("ItemInstance"));
    const auto granted = start.Get<InGameBonusReward>("InGameBonusReward");
    EXPECT_FALSE(granted.isMineOri || granted.isMonsterOri);
    EXPECT_EQ(granted.mineOriMaxCount + granted.monsterOriMaxCount, 0);

    const int before = Darazadezu();
    const Reply end = GameEnd(10, granted);
    ASSERT_EQ(end.code, 0);
    EXPECT_EQ(end.Get<PEndGameInfo>("EndGameInfo").getDarazadezu, 60);
    EXPECT_EQ(Darazadezu(), before + 60);
}
TEST_F(RunBackend, TheMapBoostsAndKickStartMustBeOwnedAndARefusalTakesNoTicket) {
    const int tickets = client.Uses(TicketItemId());
    const int notOwned = local::kNotOwned.number;
    // Each row changes one choice of an otherwise valid start, so its code can come from that
    // choice alone.
    const std::pair<Start, int> refused[] = {
        {{.map = int(PInfinityMap::Red)}, notOwned},
        {{.oriBoost = true}, notOwned},
        {{.heroBoost = true}, notOwned},
        {{.mineBoost = true}, notOwned},
        {{.kickStart = true}, notOwned},
        {{.map = 446}, local::kBadRequest.number},
        {{.token = "an old client"}, local::kOutdatedClient.number},
    };
    for (const auto& [start, code] : refused) EXPECT_EQ(GameStart(start).code, code) << start.map;
    EXPECT_EQ(client.Uses(TicketItemId()), tickets);

    for (const char* item : {"infinitemap.1", "orichalcumboost.1", "heroslimeboost.1", "mineboost.1"}) {
        client.Grant(item);
    }
    client.Grant("mineslot.5");
    // The five choices refused above as not owned are now accepted together, and the start still
    // costs a single ticket.
    const InGameBonusReward granted = Granted(
        {.map = int(PInfinityMap::Red), .oriBoost = true, .heroBoost = true, .mineBoost = true, .kickStart = true});
    EXPECT_EQ(granted.mineOriMaxCount, 2000) << "the mine boost's allowance";
    EXPECT_EQ(granted.buyOriBoost, "true");
    EXPECT_EQ(client.Uses(TicketItemId()), tickets - 1);
    // No video was claimed, so the bonus is the boost's alone: a tenth of the 300 for round 30.
    EXPECT_EQ(GameEnd(30, granted).Get<PEndGameInfo>("EndGameInfo").getDarazadezuBonus, 30) << "the boost's tenth";
}

TEST_F(RunBackend, AReportMustEchoTheRunThatWasGranted) {
    EXPECT_EQ(GameEnd(10, {}).code, kNoOpenRun) << "no run was started";
    InGameBonusReward forged = Granted();
    // A real run is open at this point. The altered grant does not match it and is answered as if
    // there were no run.
    forged.encryptedMineMonsterOri = "forged";
    forged.mineOriMaxCount = 1000000;
    EXPECT_EQ(GameEnd(10, forged).code, kNoOpenRun);
    EXPECT_EQ(GameEnd(-1, Granted()).code, local::kBadCount.number);
    EXPECT_EQ(client.Call(EServerFunction::GameEnd, {{"round", "10"}}).code, local::kBadRequest.number);
}

TEST_F(RunBackend, TheBestRoundIsKept) {
    // Each call plays a run of its own. The first value is the record kept for the player, the
    // second tells whether this very run has set it.
    const auto best = [&](int round) {
        const Reply end = GameEnd(round, Granted());
        return std::pair(end.Get<PUserInfo>("UserInfo").bestRound, end.Get<PEndGameInfo>("EndGameInfo").bestRound);
    };
    EXPECT_EQ(best(12), std::pair(12, true));
    EXPECT_EQ(best(5), std::pair(12, false));
    EXPECT_EQ(best(12), std::pair(12, false)) << "a tie is no new best";
    EXPECT_EQ(best(13), std::pair(13, true));
}

// The revive is bought first and reported after it has run, with the run as it goes on.
TEST_F(RunBackend, ARevivePaysItsPriceOnceForTheOpenLostRun) {
    client.SetBalance(ECurrency::SA, 100);
    EXPECT_EQ(BuyRevive().code, kNoOpenRun);
    EXPECT_EQ(Resurrect(3).code, kNoOpenRun);
    const InGameBonusReward granted = Granted();
    // The check for payment comes before the request is read: the same empty call gets kBadRequest
    // further down, once a revive is paid for.
    EXPECT_EQ(client.Call(GameResurrect).code, kReviveNotPaid) << "an empty map revives nothing";
    EXPECT_EQ(Resurrect(0).code, kReviveNotPaid);
    // The soonest loss is 16 s after the start, so this stops at 15 s; the one second played below
    // reaches the bound exactly.
    Play(SecondsToLose() - 1);
    EXPECT_EQ(BuyRevive().code, kNotLostYet);
    EXPECT_EQ(client.Balance(ECurrency::SA), 100);

    Play(1);
    ASSERT_EQ(BuyRevive().code, 0);
    EXPECT_EQ(client.Balance(ECurrency::SA), 70);
    EXPECT_EQ(BuyRevive().code, kAlreadyRevived) << "one revive is paid for";
    EXPECT_EQ(client.Call(GameResurrect).code, local::kBadRequest.number);
    EXPECT_EQ(Resurrect(40).code, kTooFast) << "round 40 in a quarter of a minute";
    // Losing round 2 takes at least 170/9, about 18.9 s, and only 16 s have passed. Round 1 can be
    // lost by then, so the next call succeeds.
    EXPECT_EQ(Resurrect(1).code, kTooFast) << "round 2 lost";
    ASSERT_EQ(Resurrect(0).code, 0) << "round 1 lost, to be played again";
    // A run is revived once. Neither another report nor another purchase gets through, and the
    // balance stays at 70.
    EXPECT_EQ(Resurrect(1).code, kAlreadyRevived);
    EXPECT_EQ(BuyRevive().code, kAlreadyRevived);
    EXPECT_EQ(client.Balance(ECurrency::SA), 70);
    EXPECT_EQ(GameEnd(15, granted).code, 0) << "a revived run is still reported";

    // The next run may be revived again, if the sapphires are there.
    Granted();
    Play(kAnHour);
    // One short of the price of 30. The failed purchase must not count as paid, which the
    // kReviveNotPaid after it shows.
    client.SetBalance(ECurrency::SA, 29);
    EXPECT_NE(BuyRevive().code, 0);
    EXPECT_EQ(Resurrect(1).code, kReviveNotPaid);
    client.SetBalance(ECurrency::SA, 30);
    EXPECT_EQ(BuyRevive().code, 0);
    EXPECT_EQ(Resurrect(1).code, 0);
    EXPECT_EQ(client.Balance(ECurrency::SA), 0);
}

// A kicked player cannot play on: while players are being kicked the revive is neither sold nor played, and nothing is
// taken. The revive bought just before is played after.
TEST_F(RunBackend, NoReviveIsSoldOrPlayedWhilePlayersAreBeingKicked) {
    const int kicked = local::kUnderMaintenance.number;
    client.SetBalance(ECurrency::SA, 100);
    Granted();
    Play(kAnHour);
    SetKickTime(true);
    EXPECT_EQ(BuyRevive().code, kicked);
    // Kick time is checked ahead of payment: otherwise this would be kReviveNotPaid, and the
    // second purchase below kAlreadyRevived.
    EXPECT_EQ(Resurrect(10).code, kicked) << "unpaid";
    EXPECT_EQ(client.Balance(ECurrency::SA), 100);

    SetKickTime(false);
    ASSERT_EQ(BuyRevive().code, 0);
    SetKickTime(true);
    EXPECT_EQ(Resurrect(10).code, kicked) << "paid before the kick";
    EXPECT_EQ(BuyRevive().code, kicked) << "paid already";
    EXPECT_EQ(client.Balance(ECurrency::SA), 70);
    SetKickTime(false);
    // The revive paid for before the kick was not used up by the refused attempt.
    EXPECT_EQ(Resurrect(10).code, 0);
}

TEST_F(RunBackend, ATutorialIsRecordedAndMayBeSentAgain) {
    // The second pass sends the same tutorial again and must get the same answer, not a refusal.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Reply done = client.Call(TutoDone, {{"TutorialType", int(ETutorial::Infinity)}});
        ASSERT_EQ(done.code, 0);
        EXPECT_TRUE(done.Get<PUserInfo>("UserInfo").isTutoClear);
        EXPECT_FALSE(done.Get<PUserInfo>("UserInfo").isArenaTutorial);
    }
    EXPECT_TRUE(
        client.Call(TutoDone, {{"TutorialType", int(ETutorial::Arena)}}).Get<PUserInfo>("UserInfo").isArenaTutorial);
    // A type that is no known tutorial is refused as a bad request.
    EXPECT_EQ(client.Call(TutoDone, {{"TutorialType", 7}}).code, local::kBadRequest.number);
}

}  // namespace
