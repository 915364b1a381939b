#include <gmock/gmock.h>

#include "arena/battle/ArenaBattle.h"
#include "driver/ArenaParties.h"
#include "records/ArenaReport.h"

namespace {

using enum EArenaBattleResult;

ArenaSlimeInfo Slime(int hp, int atk, int def, int color = 0, int cri = 0, int skill = 0) {
    return {.Id = hp,
            .slimeColor = color,
            .Hp = hp,
            .Atk = atk,
            .Spd = 100,
            .Def = def,
            .Cri = cri,
            .SkillId = skill,
            .SkillLevel = 1};
}

ArenaPartyInfo Party(std::vector<ArenaSlimeInfo> slimes) {
    return {.ArenaSlimeInfos = std::move(slimes)};
}

// At speed 100 a slime shoots every 1/3 + 0.3 s from a second in; attack 100 against defence 40 takes at most
// ceil(120 / 80 x 100) = 150 a hit.
TEST(LeastKnockOut, TheLosersHpAtTheWinnersBestRateFromASecondIn) {
    const double wait = double(1 / (100 * 0.03f) + 0.3f);
    const SkillTable skills{
        {.SkillID = 1, .SkillLv = 1, .CoolTime = 8, .SkillType = 1, .TargetCount = 2, .Value = 360},
        {.SkillID = 13, .SkillLv = 1, .CoolTime = 0, .SkillType = 1, .TargetCount = 1, .Value = 0, .DebuffDR = 5}};
    const struct {
        const char* name;
        ArenaPartyInfo winners, losers;
        double least;
    } cases[] = {
        {"seven plain hits", Party({Slime(500, 100, 0)}), Party({Slime(1000, 100, 40)}), 1 + 7 * wait},
        {"criticals of 240", Party({Slime(500, 100, 0, 0, 5)}), Party({Slime(1000, 100, 40)}), 1 + 5 * wait},
        {"red beats green, 180", Party({Slime(500, 100, 0, 1)}), Party({Slime(1000, 100, 40, 4)}), 1 + 6 * wait},
        {"the best target counts", Party({Slime(500, 100, 0, 1)}),
         Party({Slime(500, 100, 40, 2), Slime(500, 100, 40, 4)}), 1 + 6 * wait},
        {"two shooters", Party({Slime(500, 100, 0), Slime(501, 100, 0)}), Party({Slime(1000, 100, 40)}), 1 + 4 * wait},
        // The skill strikes for 540 at 11 s, and the seventeenth hit finishes.
        {"a skill on its cooldown", Party({Slime(500, 100, 0, 0, 0, 1)}), Party({Slime(3000, 100, 40)}), 1 + 17 * wait},
        // The strike at 1 s deals nothing but burns for 30 each second after.
        {"a burn from its first strike", Party({Slime(500, 100, 0, 0, 0, 13)}), Party({Slime(3000, 100, 40)}),
         1 + 18 * wait},
    };
    // The bound may fall short by the hair that it allows for the battle's float counters.
    for (const auto& [name, winners, losers, least] : cases) {
        const double bound = ArenaReport::LeastKnockOut(winners, losers, skills);
        EXPECT_LE(bound, least) << name;
        EXPECT_GT(bound, least - 1e-3) << name;
    }
}

// The battles that the arena's measures fight, each reported as the game reports it.
TEST(ArenaReport, EveryMeasuredBattleStaysWithinItsBounds) {
    const ArenaStage& stage = TheArenaStage();
    std::map<EArenaBattleResult, int> knockOuts;
    for (uint64_t seed = 1; seed <= kMeasuredArenaBattles; ++seed) {
        RandomSource random(seed);
        auto [mine, theirs] = LikeArenaParties(random);
        ArenaBattle battle(stage.tables, mine, theirs, random);
        double endSignal = 0;
        while (!battle.endArenaReqCheck) {
            battle.Step(1.f / 60);
            if (battle.ended && endSignal == 0) endSignal = battle.now;
        }
        const ArenaInGameData report = battle.InGameData(false);
        EXPECT_EQ(ArenaReport::FaultOf(report, stage.tables.skills, stage.tables.endTime), std::nullopt) << seed;

        const bool won = report.battleResult == Win;
        const ArenaPartyInfo& losers = won ? report.opponentPartyInfo : report.myPartyInfo;
        if (!ArenaReport::AllDown(losers)) continue;
        ++knockOuts[report.battleResult];
        const double least = ArenaReport::LeastKnockOut(won ? report.myPartyInfo : report.opponentPartyInfo, losers,
                                                        stage.tables.skills);
        EXPECT_GE(endSignal, least) << seed;
        EXPECT_GE(ArenaReport::LatestTime(report.endTime), least) << seed;
        EXPECT_GT(least, 1) << seed;
    }
    EXPECT_GT(knockOuts[Win], 0);
    EXPECT_GT(knockOuts[Lose], 0);
}

}  // namespace
