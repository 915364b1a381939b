#include "local/Secrets.h"
#include "local/backend/AdRewards.h"
#include "local/backend/Call.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"
#include "records/RunFinds.h"
#include "records/RunPace.h"
#include "records/RunReward.h"
#include "records/RunSnapshot.h"
#include "records/Shop.h"
#include "strings/RunScreens.h"

namespace local {
namespace {

const ServerCode kNoOpenRun{400, Str::RunAlreadyReported};
const ServerCode kAlreadyRevived{401, Str::RunAlreadyRevived};
const ServerCode kTooFast{402, Str::RunReportTooFast};
const ServerCode kFindsBeyondGrant{403, Str::RunFindsBeyondGrant};
const ServerCode kReviveNotPaid{404, Str::RunReviveNotPaid};
const ServerCode kNotLostYet{405, Str::RunNotLostYet};
const ServerCode kNoRounds{406, Str::RunModeUnavailable};

// A player's run from "GameStart" to "GameEnd". The reward rests on this record, not on what the client sends back.
struct OpenRun {
    InGameBonusReward granted;
    bool hasOriBoost = false;
    bool watchedVideo = false;
    bool revived = false;
    // The revive was bought and has not been reported yet.
    bool revivePaid = false;
    // On the backend's clock. A run saved before it was kept has the earliest date, and so all the time it needs.
    DateTime startedAt;
    // A kick start plays its first round past the rounds that it skips.
    int firstRound = 1;
    RECORD(OpenRun, granted, hasOriBoost, watchedVideo, revived, revivePaid, startedAt, firstRound)
};

OpenRun LoadRun(Call& call) {
    const auto run = call.db.First<OpenRun>("SELECT run FROM runs WHERE player = ?", call.player.Id());
    Require(run.has_value(), kNoOpenRun);
    return *run;
}

void SaveRun(Call& call, const OpenRun& run) {
    call.db.Execute("INSERT OR REPLACE INTO runs VALUES (?, ?)", call.player.Id(), run);
}

// While players are being sent out of the game.
bool InKickTime(Call& call) {
    return IsKickTime(call.tables.Rows<ManageData>(), call.now);
}

// Refuses a run lost at that round before the run can have reached it, at its fastest.
void RequireReachable(Call& call, const OpenRun& run, int round) {
    const double least = LeastSecondsToReport(call.tables.First<InfiniteMode>(), call.tables.Rows<InfiniteModeRound>(),
                                              round, run.firstRound, InKickTime(call));
    Require(HasPassed(call, run.startedAt, least), kTooFast);
}

const MD5Hash& VersionTokens(Call& call) {
    return Found(FindBy(call.tables.Rows<MD5Hash>(), &MD5Hash::Version, call.Param<std::string>("Version")),
                 kOutdatedClient);
}

bool UsesBoost(Call& call, std::string_view parameter, EBuffName boost) {
    const bool asked = call.Param<bool>(parameter);
    Require(!asked || call.player.OwnsItemNumbered(int(boost)), kNotOwned);
    return asked;
}

int DrawAllowance(float percent, int least, int most) {
    return Random::Range(0.f, 100.f) < percent ? Random::Range(least, most + 1) : 0;
}

void GrantAllowances(InGameBonusReward& granted, const InfiniteModeBonus& odds) {
    granted.mineOriMaxCount = DrawAllowance(odds.DarazadezuMineProbability, odds.MineClaimMin, odds.MineClaimMax);
    granted.monsterOriMaxCount =
        DrawAllowance(odds.DarazadezuMonsterProbability, odds.MonsterClaimMin, odds.MonsterClaimMax);
    granted.isMineOri = granted.mineOriMaxCount > 0;
    granted.isMonsterOri = granted.monsterOriMaxCount > 0;
}

// A run that was never reported gives way to the new one.
void GameStart(Call& call) {
    Require(call.Param<std::string>("GameStart") == VersionTokens(call).GameStart, kOutdatedClient);
    // Without rounds a run would never end, and its ticket would be spent for nothing.
    Require(!call.tables.Rows<InfiniteModeRound>().empty(), kNoRounds);
    const auto map = call.Param<PInfinityMap>("MapID");
    Require(map == PInfinityMap::Normal || call.player.OwnsItemNumbered(int(map)), kNotOwned);
    Require(!call.Param<bool>("KickStart") || call.player.Uses("mineslot.1") >= kKickStartSlots, kNotOwned);
    UsesBoost(call, "HeroBoost", EBuffName::heroslimeboost);
    const bool hasMineBoost = UsesBoost(call, "MineBoost", EBuffName::mineboost);

    OpenRun run;
    run.hasOriBoost = UsesBoost(call, "OriBoost", EBuffName::orichalcumboost);
    run.watchedVideo = call.Param<bool>("AdsShow");
    if (run.watchedVideo) AdRewards(call).Take(call.player.Id());
    run.startedAt = call.now;
    if (call.Param<bool>("KickStart")) run.firstRound = call.tables.First<KickStartInfo>().KICKSTART_ROUND + 1;
    run.granted.encryptedMineMonsterOri = RandomHex(16);
    run.granted.buyOriBoost = run.hasOriBoost ? "true" : "false";
    run.granted.buyMineBoost = hasMineBoost ? "true" : "false";
    if (call.player.Uses(TicketItemId()) > 0) {
        call.Answer("ItemInstance", call.UseTicket());
        const auto& odds = call.tables.Rows<InfiniteModeBonus>();
        GrantAllowances(run.granted, Found(FindBy(odds, &InfiniteModeBonus::Boost, int(hasMineBoost)), kServerFault));
    }
    SaveRun(call, run);
    call.Answer("InGameBonusReward", run.granted);
}

// Within the allowance granted at the start, and within what the rounds reported can bring.
int AllowedFinds(Call& call, std::string_view parameter, int allowance, int64_t most) {
    const int claimed = call.Param<int>(parameter);
    Require(claimed >= 0, kBadCount);
    Require(claimed <= allowance && claimed <= most, kFindsBeyondGrant);
    return claimed;
}

void GameEnd(Call& call) {
    Require(call.Param<std::string>("GameEnd") == VersionTokens(call).GameEnd, kOutdatedClient);
    const OpenRun run = LoadRun(call);
    const auto echoed = call.Param<InGameBonusReward>("inGameBonusReward");
    Require(echoed.encryptedMineMonsterOri == run.granted.encryptedMineMonsterOri, kNoOpenRun);
    const int round = call.Param<int>("round");
    Require(round >= 0, kBadCount);
    RequireReachable(call, run, round);
    // A revive that was paid for has been played, even if its report was lost.
    const RunCourse course{run.firstRound, round, run.revived || run.revivePaid};
    const int mineAllowance = run.granted.mineOriMaxCount, monsterAllowance = run.granted.monsterOriMaxCount;
    const int64_t mostFromMonsters =
        MostMonsterFinds(monsterAllowance, course, call.tables.First<InfiniteMode>(), call.tables.First<InfiniteBoss>(),
                         call.tables.Rows<InfiniteModeRound>());
    const int64_t finds =
        int64_t(AllowedFinds(call, "mineOriCount", mineAllowance, MostMineFinds(mineAllowance, course))) +
        AllowedFinds(call, "monsterOriCount", monsterAllowance, mostFromMonsters);

    const RunReward reward =
        ComputeRunReward(call.tables.Rows<InfiniteModeReward>(), round, finds, run.hasOriBoost, run.watchedVideo);
    const int balance = call.player.Earn(ECurrency::OR, int64_t(reward.base) + reward.bonus);
    PUserInfo info = call.player.UserInfo();
    const bool isBest = round > info.bestRound;
    if (isBest) info.bestRound = round;
    call.player.SetUserInfo(info);
    call.db.Execute("DELETE FROM runs WHERE player = ?", call.player.Id());
    call.Emit(RunFinished{round});

    call.Answer("UserInfo", info);
    call.Answer("EndGameInfo", PEndGameInfo{isBest, reward.base, reward.bonus});
    call.Answer("Darazadezu", balance);
}

// The purchase of the revive, which comes first, pays for it. A kicked player cannot play on, so nothing is sold while
// players are being kicked.
void SellRevive(Call& call, const ShopRowSold& sold) {
    if (sold.shopId != kReviveShopId) return;
    Require(!InKickTime(call), kUnderMaintenance);
    OpenRun run = LoadRun(call);
    Require(!run.revived && !run.revivePaid, kAlreadyRevived);
    const double least =
        LeastSecondsToLose(call.tables.First<InfiniteMode>(), call.tables.Rows<InfiniteModeRound>(), run.firstRound);
    Require(HasPassed(call, run.startedAt, least), kNotLostYet);
    run.revivePaid = true;
    SaveRun(call, run);
}

// The snapshot is taken after the revive, which lowers the round by one to play the lost round again.
void GameResurrect(Call& call) {
    Require(!InKickTime(call), kUnderMaintenance);
    OpenRun run = LoadRun(call);
    Require(!run.revived, kAlreadyRevived);
    Require(run.revivePaid, kReviveNotPaid);
    const auto snapshot = call.Param<RunSnapshot>("InGameData");
    Require(call.Param<bool>("isResurrect") && snapshot.Round >= 0 && snapshot.Round < INT32_MAX, kBadRequest);
    RequireReachable(call, run, snapshot.Round + 1);
    run.revived = true;
    run.revivePaid = false;
    SaveRun(call, run);
}

void TutoDone(Call& call) {
    PUserInfo info = call.player.UserInfo();
    (call.Param<ETutorial>("TutorialType") == ETutorial::Arena ? info.isArenaTutorial : info.isTutoClear) = true;
    call.player.SetUserInfo(info);
    call.Answer("UserInfo", info);
}

}  // namespace

void RegisterRunFunctions(Functions& functions) {
    functions.AddTables(
        "CREATE TABLE IF NOT EXISTS runs (player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,"
        " run TEXT NOT NULL)");
    functions.Add(EServerFunction::GameStart, GameStart);
    functions.Add(EServerFunction::GameEnd, GameEnd);
    functions.Add(EServerFunction::GameResurrect, GameResurrect);
    functions.Add(EServerFunction::TutoDone, TutoDone);
    functions.On<ShopRowSold>(SellRevive);
}

}  // namespace local
