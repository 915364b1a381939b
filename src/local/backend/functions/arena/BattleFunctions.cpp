#include "local/backend/AdRewards.h"
#include "local/backend/functions/arena/ArenaFunctions.h"
#include "local/backend/functions/arena/SlimeStore.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "records/ArenaReport.h"
#include "records/ArenaRules.h"
#include "records/StatBuild.h"
#include "strings/Arena.h"

namespace local {
namespace {

const ServerCode kArenaClosed{520, Str::ArenaMaintenance};
const ServerCode kNoParty{521, Str::PartyNeedsOneSlime};
const ServerCode kOpponentGone{522, Str::ArenaOpponentGone};
const ServerCode kNoBattle{523, Str::ArenaNoBattleRunning};
const ServerCode kLogGone{524, Str::ArenaLogGone};
const ServerCode kOutOfTime{525, Str::ArenaResultTooFast};
const ServerCode kImpossibleReport{526, Str::ArenaReportImpossible};

constexpr int kKeptLogs = 30;
// Scores follow the Elo system: the most that one battle moves, and the lead that makes a win ten times as likely.
constexpr double kScoreAtStake = 40;
constexpr double kTenfoldLead = 400;
constexpr int kLeastForWin = 5;

// What a result means for the attacker.
struct Outcome {
    double points;
    // Of the tier's reward for a win.
    double rewardShare;
    int exp;
    int Team::* counter;
    EArenaBattleResult forDefender;
};

Outcome OutcomeOf(EArenaBattleResult result) {
    using enum EArenaBattleResult;
    switch (result) {
        case Win: return {1, 1, 20, &Team::wins, Lose};
        case Draw: return {0.5, 0.5, 12, &Team::draws, Draw};
        case Lose: return {0, 0.25, 8, &Team::losses, Win};
        default: return {0, 0, 0, &Team::losses, Win};
    }
}

int ScoreChange(const Outcome& outcome, int own, int opponent) {
    const double expected = 1 / (1 + std::pow(10, (opponent - own) / kTenfoldLead));
    const int change = RoundToInt(kScoreAtStake * (outcome.points - expected));
    return outcome.points == 1 ? std::max(change, kLeastForWin) : change;
}

// Gives what was really added, since a score stops at zero.
int AddScore(Team& team, int change) {
    change = std::max(change, -team.score);
    team.score += change;
    return change;
}

void StartArena(Call& call) {
    Require(!IsArenaClosed(call), kArenaClosed);
    const Teams teams(call);
    const Team team = teams.OfPlayer(call.player.Id());
    const std::optional<Team> opponent = teams.Find(call.Param<std::string>("Opponent"));
    Require(opponent && Has(team.opponents, opponent->id), kOpponentGone);
    const ArenaInGameData battle{teams.Party(team), teams.Party(*opponent), call.Param<bool>("isAds")};
    Require(!battle.myPartyInfo.ArenaSlimeInfos.empty(), kNoParty);
    Require(!battle.opponentPartyInfo.ArenaSlimeInfos.empty(), kOpponentGone);
    if (battle.isAds) AdRewards(call).Take(call.player.Id());
    call.UseTicket();
    // A battle that was never reported has cost its ticket and counts for nothing.
    call.db.Execute("INSERT OR REPLACE INTO arena_battles (player, battle, started_at) VALUES (?, ?, ?)", team.id,
                    battle, call.now);
    call.Answer("MyPartyInfo", battle.myPartyInfo);
    call.Answer("OpponentPartyInfo", battle.opponentPartyInfo);
}

// The party that was handed out, as it fought from the start; of the client's report only its own slimes' battle data
// is taken.
ArenaPartyInfo AsFought(Call& call, ArenaPartyInfo party, const ArenaPartyInfo& reported, DateTime started) {
    const auto staking =
        FindStakingBonus(party.StakingInfo.value_or(PStakingData()), call.tables.Rows<StakingToken>(), started);
    BuildSlimes(party.ArenaSlimeInfos, call.tables.Rows<NFTMetaData>(), party.ArenaBuffInfos,
                staking.value_or(StakingBonus()).ArenaMultiplier(), ArenaHpFactor(call.tables.Rows<ConstValue>()));
    for (ArenaSlimeInfo& slime : party.ArenaSlimeInfos) {
        const ArenaSlimeInfo* fighter = FindBy(reported.ArenaSlimeInfos, &ArenaSlimeInfo::Id, slime.Id);
        if (fighter && fighter->battleData) slime.battleData = fighter->battleData;
    }
    return party;
}

// The battle that was handed out, with the reported result, clock and battle data, and the team HP that the backend
// counts itself.
ArenaInGameData AsFought(Call& call, const ArenaInGameData& battle, DateTime started, EArenaBattleResult result) {
    const auto report = call.Param<ArenaInGameData>("GameData");
    ArenaInGameData fought = battle;
    fought.myPartyInfo = AsFought(call, battle.myPartyInfo, report.myPartyInfo, started);
    fought.opponentPartyInfo = AsFought(call, battle.opponentPartyInfo, report.opponentPartyInfo, started);
    fought.battleResult = result;
    fought.endTime = report.endTime;
    fought.myPartyHP = ArenaReport::TeamHp(fought.myPartyInfo);
    fought.myPartyEndHP = ArenaReport::TeamEndHp(fought.myPartyInfo);
    fought.opponentPartyHP = ArenaReport::TeamHp(fought.opponentPartyInfo);
    fought.opponentPartyEndHP = ArenaReport::TeamEndHp(fought.opponentPartyInfo);
    return fought;
}

// The defender did not choose the battle, and has half as much at stake.
void SettleDefence(Call& call, const ArenaInGameData& fought, int attackerChange) {
    const EArenaBattleResult result = fought.battleResult;
    std::optional<Team> defender = Teams(call).Find(fought.opponentPartyInfo.PlayFabId);
    if (!defender) return;
    const int change = AddScore(*defender, -attackerChange / 2);
    Teams(call).Save(*defender);
    if (defender->isRival) return;
    const ArenaBattleLogDB log{.Score = change,
                               .PlayFabId = defender->id,
                               .NickName = fought.myPartyInfo.NickName,
                               .Opponent = call.player.Id(),
                               .BattleType = EArenaBattleType::DEFENCE,
                               .Status = OutcomeOf(result).forDefender,
                               .BattleDate = call.now,
                               .GameData = fought};
    call.db.Execute("INSERT INTO arena_logs (player, attacker, log) VALUES (?, ?, ?)", defender->id, call.player.Id(),
                    log);
    call.db.Execute(R"(DELETE FROM arena_logs WHERE id IN (
                           SELECT id FROM arena_logs WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                    defender->id, kKeptLogs);
}

// Gives the same slimes in the same order, as they are afterwards.
std::vector<ArenaSlimeInfo> GrantExp(Call& call, std::vector<ArenaSlimeInfo> fighters, int exp) {
    SlimeStore store(call, call.player.Id());
    for (ArenaSlimeInfo& slime : store.All()) {
        ArenaSlimeInfo* fighter = FindBy(fighters, &ArenaSlimeInfo::Id, slime.Id);
        if (!fighter || slime.Level >= ArenaSlimeInfo::kTopLevel) continue;
        slime.Exp += exp;
        store.Save(slime);
        *fighter = store.Get(slime.Id);
    }
    return fighters;
}

int ClockLimit(Call& call) {
    const std::vector<ConstValue>& constants = call.tables.Rows<ConstValue>();
    return constants.empty() || constants.front().ArenaEndTime <= 0 ? kDefaultArenaEndTime
                                                                    : constants.front().ArenaEndTime;
}

// The clock of the report can have run no faster than the top speed allows since the start, and not past its limit;
// only the limit ends a battle in a draw.
void RequireInTime(Call& call, DateTime started, EArenaBattleResult result) {
    const int limit = ClockLimit(call);
    const int clock = call.Param<ArenaInGameData>("GameData").endTime;
    const double least = clock / (double(kTopArenaSpeed) * kTopArenaSpeed);
    Require(clock >= 0 && clock <= limit && HasPassed(call, started, least), kOutOfTime);
    Require(result != EArenaBattleResult::Draw || clock == limit, kOutOfTime);
}

// Before the limit only a knock-out decides a battle, and the winners need time to deal all of the losers' HP even at
// their best; neither the clock nor the time since the start can be shorter.
void RequireKnockOutInTime(Call& call, const ArenaInGameData& fought, DateTime started) {
    using enum EArenaBattleResult;
    const bool won = fought.battleResult == Win;
    if (!won && fought.battleResult != Lose) return;
    const ArenaPartyInfo& winners = won ? fought.myPartyInfo : fought.opponentPartyInfo;
    const ArenaPartyInfo& losers = won ? fought.opponentPartyInfo : fought.myPartyInfo;
    if (fought.endTime == ClockLimit(call) && !ArenaReport::AllDown(losers)) return;
    const double least = ArenaReport::LeastKnockOut(winners, losers, call.tables.Rows<Skill>());
    Require(ArenaReport::LatestTime(fought.endTime) >= least &&
                HasPassed(call, started, least / (double(kTopArenaSpeed) * kTopArenaSpeed)),
            kOutOfTime);
}

// Battle data that no battle of the parties brings about is not stored in the defender's log.
void RequireBattleData(Call& call, const ArenaInGameData& fought) {
    const auto fault = ArenaReport::FaultOf(fought, call.tables.Rows<Skill>(), ClockLimit(call));
    if (fault) Log::Info("EndArena of {0} refused: {1}", call.player.Id(), *fault);
    Require(!fault, kImpossibleReport);
}

void EndArena(Call& call) {
    const auto result = call.Param<EArenaBattleResult>("EndType");
    const auto started =
        call.db.First<DateTime>("SELECT started_at FROM arena_battles WHERE player = ?", call.player.Id());
    const auto battle =
        call.db.First<ArenaInGameData>("DELETE FROM arena_battles WHERE player = ? RETURNING battle", call.player.Id());
    Require(battle.has_value(), kNoBattle);
    const DateTime start = started.value_or(DateTime());
    RequireInTime(call, start, result);
    // A battle of an older file, without its start, fought with the staking of now.
    const ArenaInGameData fought =
        AsFought(call, *battle, started.value_or(DateTime()) == DateTime() ? call.now : start, result);
    RequireKnockOutInTime(call, fought, start);
    RequireBattleData(call, fought);
    const Outcome outcome = OutcomeOf(result);

    Teams teams(call);
    Team team = teams.OfPlayer(call.player.Id());
    const int reward = RoundToInt(outcome.rewardShare * TierOf(call.tables.Rows<ArenaTier>(), team.score).WinReward);
    const int bonus = battle->isAds ? reward / 2 : 0;
    call.player.Earn(ECurrency::OR, int64_t(reward) + bonus);

    const int change = AddScore(team, ScoreChange(outcome, team.score, battle->opponentPartyInfo.Score));
    ++(team.*outcome.counter);
    team.opponents.clear();
    teams.Save(team);
    SettleDefence(call, fought, change);

    ArenaPartyInfo party = teams.Party(team);
    party.ArenaSlimeInfos = GrantExp(call, battle->myPartyInfo.ArenaSlimeInfos, outcome.exp);
    call.Answer("PartyInfo", party);
    call.Answer("ArenaInfo", teams.Standing(team));
    call.Answer("BattleReward", reward);
    call.Answer("BonusReward", bonus);
    call.Answer("ResultScore", change);
}

std::vector<ArenaBattleLogDB> DefenceLogs(Call& call) {
    return call.db.All<ArenaBattleLogDB>(
        "SELECT json_set(log, '$.Id', id) FROM arena_logs WHERE player = ? ORDER BY id DESC", call.player.Id());
}

// The list leaves out what each slime did, which is most of a log.
void GetArenaBattleLog(Call& call) {
    std::vector<ArenaBattleLogDB> logs = DefenceLogs(call);
    for (ArenaBattleLogDB& log : logs) {
        for (ArenaPartyInfo* party : {&log.GameData.myPartyInfo, &log.GameData.opponentPartyInfo}) {
            for (ArenaSlimeInfo& slime : party->ArenaSlimeInfos) *slime.battleData = {};
        }
    }
    call.Answer("LogInfos", logs);
}

void GetArenaDetailLog(Call& call) {
    const std::vector<ArenaBattleLogDB> logs = DefenceLogs(call);
    call.Answer("LogInfo", Found(FindBy(logs, &ArenaBattleLogDB::Id, call.Param<int>("Id")), kLogGone));
}

}  // namespace

void RegisterBattleFunctions(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS arena_battles (
            player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            battle TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS arena_logs (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            attacker TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            log TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS arena_logs_by_player ON arena_logs (player);
        CREATE INDEX IF NOT EXISTS arena_logs_by_attacker ON arena_logs (attacker))");
    // A battle started before the start was kept counts as started long ago.
    functions.AddSeed("arena battles keep their start", [](Context& title) {
        title.db.ExecuteScript("ALTER TABLE arena_battles ADD COLUMN started_at INTEGER NOT NULL DEFAULT 0");
    });
    AddArenaFunction(functions, EServerFunction::StartArena, StartArena);
    AddArenaFunction(functions, EServerFunction::EndArena, EndArena);
    functions.Add(EServerFunction::GetArenaBattleLog, GetArenaBattleLog);
    functions.Add(EServerFunction::GetArenaDetailLog, GetArenaDetailLog);
}

}  // namespace local
