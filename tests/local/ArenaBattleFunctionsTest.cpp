#include <cmath>
#include <functional>

#include "arena/battle/ArenaBattle.h"
#include "local/backend/AdRewards.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/system/Settings.h"
#include "records/ArenaReport.h"
#include "records/ArenaRules.h"
#include "support/ArenaFight.h"
#include "support/LocalBackendTest.h"

namespace {

using enum EServerFunction;

constexpr int kNoBattle = 523, kOutOfTime = 525, kImpossibleReport = 526, kNoVideo = 40;
// At the top speed a second of the battle's clock passes in 1 / 2.25 real seconds.
constexpr double kClockSecond = 1 / 2.25;

// A player with a party of two own slimes, before the battles that the arena offers against its rivals.
class ArenaBattles : public LocalBackendTest {
protected:
    ArenaBattles() {
        client.LinkWallet("0.0.1001", {1, 2});
        std::vector<int> ids;
        for (const auto& slime : client.Call(GetSlimeInfos).Get<std::vector<ArenaSlimeInfo>>("SlimeInfos")) {
            ids.push_back(slime.Id);
        }
        EXPECT_EQ(client.Call(SetArenaParty, {{"Ids", ToJsonText(ids)}}).code, 0);
    }

    // Against the first opponent offered, or the one of that index.
    Reply Start(bool isAds = false, size_t opponent = 0) {
        const auto offered = client.Call(GetArenaInfo).Get<std::vector<ArenaPartyInfo>>("OpponentInfos");
        return client.Call(StartArena,
                           {{"Opponent", offered.at(opponent % offered.size()).PlayFabId}, {"isAds", isAds}});
    }
    Reply End(const FoughtBattle& battle, double seconds) {
        Time::SkipDate(TimeSpan::FromSeconds(seconds));
        return client.Call(EndArena, battle.Parameters());
    }
    // A battle that ended in a knock-out with that result, or a surrender as soon as the button lets the player.
    // Battles on the way there are reported as they were, and paid.
    FoughtBattle Ended(EArenaBattleResult result) {
        const bool surrender = result == EArenaBattleResult::Surrender;
        client.Grant(TicketItemId(), 50);
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            const Reply start = Start(false, size_t(seed));
            EXPECT_EQ(start.code, 0);
            FoughtBattle battle =
                Fight(client, start, seed, surrender ? std::optional(ArenaBattle::kSurrenderLock) : std::nullopt);
            if (battle.report.battleResult == result && battle.report.endTime < kDefaultArenaEndTime) return battle;
            EXPECT_EQ(End(battle, battle.seconds).code, 0) << "an honest battle";
        }
        ADD_FAILURE() << "no battle that ended with " << EnumName(result);
        return {};
    }
    // After that many real seconds.
    Reply End(EArenaBattleResult result, int clock, double seconds) {
        Time::SkipDate(TimeSpan::FromSeconds(seconds));
        ArenaInGameData report;
        report.battleResult = result;
        report.endTime = clock;
        return client.Call(
            EndArena,
            {{"EndType", int(result)}, {"GameData", ToJsonText(report)}, {"ServerType", 1}, {"DeviceId", "device"}});
    }
    void WatchVideo() {
        client.Edit([&](local::Context& title, local::Player& player) {
            local::AdRewards(title).Add(player.Id(), Settings::Get("AOS_REWARD_VIDEO_PLACEMENT_ID"));
        });
    }
    int Darazadezu() { return client.Balance(ECurrency::OR); }

    TestClient& client = SignIn();
};

// The report of a draw at the time-out that the figures bear out: every slime standing, both sides with the same HP
// left, and no hit counted.
FoughtBattle TimeOutDraw(FoughtBattle battle) {
    ArenaInGameData& report = battle.report;
    const int hp = std::min(ArenaReport::TeamHp(report.myPartyInfo), ArenaReport::TeamHp(report.opponentPartyInfo));
    for (ArenaPartyInfo* party : {&report.myPartyInfo, &report.opponentPartyInfo}) {
        int over = ArenaReport::TeamHp(*party) - hp;
        for (ArenaSlimeInfo& slime : party->ArenaSlimeInfos) {
            const int loss = std::min(over, slime.Hp - 1);
            slime.battleData = std::make_shared<BattleData>(BattleData{.endHP = slime.Hp - loss});
            over -= loss;
        }
    }
    report.battleResult = EArenaBattleResult::Draw;
    report.endTime = kDefaultArenaEndTime;
    battle.seconds = kDefaultArenaEndTime * kClockSecond;
    return battle;
}

TEST_F(ArenaBattles, AReportIsRefusedWhenItsClockCannotHaveRunSinceTheStart) {
    using enum EArenaBattleResult;
    const int limit = kDefaultArenaEndTime;
    const Reply start = Start();
    ASSERT_EQ(start.code, 0);
    const FoughtBattle battle = Fight(client, start, 1);
    const int before = Darazadezu();
    const std::tuple<EArenaBattleResult, int, double> refused[] = {
        {Win, 60, 60 * kClockSecond - 0.01},
        {Win, -1, 60},
        {Win, limit + 1, 600},
        {Draw, limit - 1, 600},
    };
    for (const auto& [result, clock, seconds] : refused) {
        EXPECT_EQ(End(result, clock, seconds).code, kOutOfTime) << clock;
    }
    EXPECT_EQ(Darazadezu(), before);

    ASSERT_EQ(End(battle, 0).code, 0) << "the battle was still open";
    EXPECT_GT(Darazadezu(), before);
    EXPECT_EQ(End(battle, 600).code, kNoBattle) << "one report for one start";

    const Reply again = Start();
    ASSERT_EQ(again.code, 0);
    const FoughtBattle draw = TimeOutDraw(Fight(client, again, 1));
    EXPECT_EQ(End(draw, draw.seconds).code, 0) << "a draw at the limit, as fast as it can come";
}

TEST_F(ArenaBattles, TheVideosBonusAndFreeRefreshNeedAVideoThatTheStandInRewarded) {
    const int tickets = client.Uses(TicketItemId());
    EXPECT_EQ(Start(true).code, kNoVideo);
    EXPECT_EQ(client.Uses(TicketItemId()), tickets);
    EXPECT_EQ(client.Call(RefreshArenaOpponent, {{"isAds", true}}).code, kNoVideo);

    WatchVideo();
    const Reply start = Start(true);
    ASSERT_EQ(start.code, 0);
    const FoughtBattle battle = Fight(client, start, 1);
    const Reply end = End(battle, battle.seconds);
    ASSERT_EQ(end.code, 0);
    EXPECT_EQ(end.Get<int>("BonusReward"), end.Get<int>("BattleReward") / 2);

    WatchVideo();
    EXPECT_EQ(client.Call(RefreshArenaOpponent, {{"isAds", true}}).code, 0);
    Time::SkipDate(TimeSpan::FromHours(1));
    EXPECT_EQ(client.Call(RefreshArenaOpponent, {{"isAds", true}}).code, kNoVideo) << "the video paid for one";
}

// What the defender reads of a battle is what the backend holds: the parties as they fought, their HP, and of the
// report only the battle data of their own slimes.
TEST_F(ArenaBattles, TheDefendersLogHoldsThePartiesAsFoughtWithOnlyTheirOwnSlimesData) {
    TestClient& defender = SignIn("defender");
    defender.LinkWallet("0.0.2002", {3, 4});
    std::vector<int> ids;
    for (const auto& slime : defender.Call(GetSlimeInfos).Get<std::vector<ArenaSlimeInfo>>("SlimeInfos")) {
        ids.push_back(slime.Id);
    }
    ASSERT_EQ(defender.Call(SetArenaParty, {{"Ids", ToJsonText(ids)}}).code, 0);
    const auto offered = client.Call(GetArenaInfo).Get<std::vector<ArenaPartyInfo>>("OpponentInfos");
    ASSERT_TRUE(FindBy(offered, &ArenaPartyInfo::PlayFabId, defender.playerId));
    const Reply start = client.Call(StartArena, {{"Opponent", defender.playerId}, {"isAds", false}});
    ASSERT_EQ(start.code, 0);
    const FoughtBattle honest = Fight(client, start, 1);

    // A stranger with made-up figures on both sides, team HP of the sender's choosing, and a video never watched.
    FoughtBattle forged = honest;
    forged.report = FromJsonText<ArenaInGameData>(ToJsonText(honest.report));
    ArenaSlimeInfo stranger{.Id = 99999, .Hp = 1};
    *stranger.battleData = {.endHP = 1, .hitDamage = 2'000'000'000, .hurtDamage = -1000};
    forged.report.myPartyInfo.ArenaSlimeInfos.push_back(stranger);
    forged.report.opponentPartyInfo.ArenaSlimeInfos.insert(forged.report.opponentPartyInfo.ArenaSlimeInfos.begin(),
                                                           stranger);
    forged.report.myPartyHP = forged.report.opponentPartyEndHP = 2147483647;
    forged.report.myPartyEndHP = forged.report.opponentPartyHP = -1000;
    forged.report.isAds = true;
    ASSERT_EQ(End(forged, honest.seconds).code, 0);

    const auto logs = defender.Call(GetArenaBattleLog).Get<std::vector<ArenaBattleLogDB>>("LogInfos");
    ASSERT_EQ(logs.size(), 1U);
    const ArenaInGameData logged =
        defender.Call(GetArenaDetailLog, {{"Id", logs[0].Id}}).Get<ArenaBattleLogDB>("LogInfo").GameData;
    const ArenaInGameData& fought = honest.report;
    EXPECT_EQ(logged.myPartyHP, fought.myPartyHP);
    EXPECT_EQ(logged.myPartyEndHP, fought.myPartyEndHP);
    EXPECT_EQ(logged.opponentPartyHP, fought.opponentPartyHP);
    EXPECT_EQ(logged.opponentPartyEndHP, fought.opponentPartyEndHP);
    EXPECT_FALSE(logged.isAds);
    EXPECT_EQ(logged.endTime, fought.endTime);
    for (const auto& [log, real] : {std::pair(&logged.myPartyInfo, &fought.myPartyInfo),
                                    std::pair(&logged.opponentPartyInfo, &fought.opponentPartyInfo)}) {
        ASSERT_EQ(log->ArenaSlimeInfos.size(), real->ArenaSlimeInfos.size());
        for (size_t i = 0; i < log->ArenaSlimeInfos.size(); ++i) {
            EXPECT_EQ(log->ArenaSlimeInfos[i].Id, real->ArenaSlimeInfos[i].Id);
            EXPECT_EQ(ToJsonText(*log->ArenaSlimeInfos[i].battleData),
                      ToJsonText(*real->ArenaSlimeInfos[i].battleData));
        }
    }
}

// The report of a real battle, changed as a forger would: each row is refused, changes nothing, and the battle stays
// open for the report as it was, which is paid.
struct Forged {
    const char* name;
    int code;
    // Of a knock-out only; the other rows also change a surrender.
    bool knockOut;
    // Changes the report, and the real seconds until it is sent.
    std::function<void(ArenaInGameData&, double& seconds, double least)> forge;
};

// The sides of a knock-out; of a surrender, the player's and the other.
ArenaPartyInfo& Winners(ArenaInGameData& report) {
    return report.battleResult == EArenaBattleResult::Lose ? report.opponentPartyInfo : report.myPartyInfo;
}
ArenaPartyInfo& Losers(ArenaInGameData& report) {
    return report.battleResult == EArenaBattleResult::Lose ? report.myPartyInfo : report.opponentPartyInfo;
}
BattleData& Standing(ArenaInGameData& report) {
    for (ArenaSlimeInfo& slime : Winners(report).ArenaSlimeInfos) {
        if (!slime.battleData->isDie) return *slime.battleData;
    }
    throw std::runtime_error("nobody standing on the winners' side");
}
BattleData& Shooter(ArenaInGameData& report) {
    for (ArenaSlimeInfo& slime : Winners(report).ArenaSlimeInfos) {
        if (FindBy(slime.battleData->attackInfos, &AttackInfo::attackType, ArenaAttackType::NormalAttack)) {
            return *slime.battleData;
        }
    }
    throw std::runtime_error("no shot of the winners' side");
}
// Adds to what a winner dealt and what a loser took alike, so that the two sides still agree.
void AddHit(ArenaInGameData& report, BattleData& shooter, int damage) {
    shooter.attackInfos.push_back({ArenaAttackType::NormalAttack, damage, 0});
    shooter.hitDamage += damage;
    Losers(report).ArenaSlimeInfos.front().battleData->hurtDamage += damage;
}

const Forged kForgedReports[] = {
    // No knock-out comes before the winners can have dealt the losers' HP, by the clock or by the backend's time.
    {"AKnockOutAtClockZero", kOutOfTime, true,
     [](ArenaInGameData& report, double& seconds, double) {
         report.endTime = 0;
         seconds = 0;
     }},
    {"AClockShorterThanTheLeastKnockOut", kOutOfTime, true,
     [](ArenaInGameData& report, double&, double least) { report.endTime = std::max(int(std::ceil(least)) - 2, 0); }},
    {"ASoonerReportThanTheLeastKnockOut", kOutOfTime, true,
     [](ArenaInGameData& report, double& seconds, double least) {
         // The lowest clock that can stand for the least time, sent halfway between what it and the least time take.
         report.endTime = int(std::ceil(least)) - 1;
         seconds = (report.endTime + least) / 2 * kClockSecond;
         ASSERT_GT(least * kClockSecond - seconds, 0.001) << "a millisecond apart";
     }},
    // What the battle data shows must be what a battle of the parties brings about.
    {"AnEndHpAboveTheSlimesHp", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) {
         ArenaSlimeInfo& slime = Winners(report).ArenaSlimeInfos.front();
         *slime.battleData = {.endHP = slime.Hp + 1};
     }},
    {"ANegativeEndHp", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) { Standing(report).endHP = -1; }},
    {"DownWithHpLeft", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) { Standing(report).isDie = true; }},
    {"StandingWithNoHpLeft", kImpossibleReport, true,
     [](ArenaInGameData& report, double&, double) {
         Losers(report).ArenaSlimeInfos.front().battleData->isDie = false;
     }},
    {"ANegativeHit", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) { AddHit(report, Shooter(report), -1000); }},
    {"ANegativeHeal", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) {
         Standing(report).healDamage -= 1000;
         Shooter(report).attackInfos.push_back({ArenaAttackType::Heal, -1000, 0});
     }},
    {"DamageTakenThatNobodyDealt", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) {
         Losers(report).ArenaSlimeInfos.front().battleData->hurtDamage = 2147483647;
     }},
    {"DamageDealtThatNobodyTook", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) { Shooter(report).hitDamage += 2000000000; }},
    {"AHitBeyondAttackTimesCriticalTimesSkill", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) { AddHit(report, Shooter(report), 1000000000); }},
    {"MoreHitsThanTheClockAllows", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) {
         BattleData& shooter = Shooter(report);
         // More than a slime at any speed fires in the clock's whole limit, 180 / 0.3.
         for (int i = 0; i < 700; ++i) AddHit(report, shooter, 1);
     }},
    {"ASlimeLeftOut", kImpossibleReport, false,
     [](ArenaInGameData& report, double&, double) {
         Losers(report).ArenaSlimeInfos.erase(Losers(report).ArenaSlimeInfos.begin());
     }},
    // The result must be the one that the figures show.
    {"ADrawOfAKnockOut", kImpossibleReport, true,
     [](ArenaInGameData& report, double& seconds, double) {
         report.battleResult = EArenaBattleResult::Draw;
         report.endTime = kDefaultArenaEndTime;
         seconds = kDefaultArenaEndTime * kClockSecond;
     }},
};

TEST_F(ArenaBattles, AReportThatNoBattleOfThePartiesProducesIsRefused) {
    SkillTable skills;
    client.Edit([&](local::Context& title, local::Player&) { skills = title.tables.Rows<Skill>(); });
    using enum EArenaBattleResult;
    for (const EArenaBattleResult result : {Win, Lose, Surrender}) {
        for (const Forged& row : kForgedReports) {
            if (row.knockOut && result == Surrender) continue;
            const FoughtBattle honest = Ended(result);
            ArenaInGameData report = FromJsonText<ArenaInGameData>(ToJsonText(honest.report));
            const double least = ArenaReport::LeastKnockOut(Winners(report), Losers(report), skills);
            double seconds = honest.seconds;
            row.forge(report, seconds, least);
            FoughtBattle forged = honest;
            forged.report = report;

            const int before = Darazadezu();
            EXPECT_EQ(End(forged, seconds).code, row.code) << row.name << " of a " << EnumName(result);
            EXPECT_EQ(Darazadezu(), before) << row.name;
            const Reply paid = End(honest, honest.seconds);
            ASSERT_EQ(paid.code, 0) << row.name << ": the battle is still open";
            EXPECT_EQ(Darazadezu(), before + paid.Get<int>("BattleReward") + paid.Get<int>("BonusReward"));
        }
    }
}

// A surrender confirmed in the two battle seconds after a knock-out is reported as a surrender, the winner's and the
// loser's alike, and paid as one.
TEST_F(ArenaBattles, ASurrenderAfterAKnockOutIsPaidAsASurrender) {
    for (const EArenaBattleResult knockOut : {EArenaBattleResult::Win, EArenaBattleResult::Lose}) {
        FoughtBattle battle = Ended(knockOut);
        battle.report.battleResult = EArenaBattleResult::Surrender;
        const int before = Darazadezu();
        const Reply paid = End(battle, battle.seconds);
        ASSERT_EQ(paid.code, 0) << "after a " << EnumName(knockOut);
        EXPECT_EQ(Darazadezu(), before + paid.Get<int>("BattleReward") + paid.Get<int>("BonusReward"));
    }
}

}  // namespace
