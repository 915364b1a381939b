/*
 * Replays an arena battle outside the game's screens, from the answer that started it to the
 * report that ends it. Fight first builds both parties' stats from the title's tables, then steps
 * the battle frame by frame. The same start, tables, seed and surrender time are meant to give the
 * same fight.
 */
#include "support/ArenaFight.h"

#include "arena/battle/ArenaBattle.h"
#include "records/ArenaRules.h"
#include "records/StatBuild.h"

Json::Object FoughtBattle::Parameters() const {
    return {{"EndType", int(report.battleResult)},
            {"GameData", ToJsonText(report)},
            {"ServerType", 1},
            {"DeviceId", "device"}};
}

FoughtBattle Fight(TestClient& client, const Reply& start, uint64_t seed, std::optional<float> surrenderAt) {
    auto mine = start.Get<ArenaPartyInfo>("MyPartyInfo");
    auto theirs = start.Get<ArenaPartyInfo>("OpponentPartyInfo");
    ArenaBattle::Tables tables;
    client.Edit([&](local::Context& title, local::Player&) {
        const auto& constants = title.tables.Rows<ConstValue>();
        // Both parties are changed in place, which must happen before the battle is made from
        // them. A missing staking or bonus falls back to a default value, so BuildSlimes runs
        // either way.
        for (ArenaPartyInfo* party : {&mine, &theirs}) {
            const auto staking = FindStakingBonus(party->StakingInfo.value_or(PStakingData()),
                                                  title.tables.Rows<StakingToken>(), title.now);
            BuildSlimes(party->ArenaSlimeInfos, title.tables.Rows<NFTMetaData>(), party->ArenaBuffInfos,
                        staking.value_or(StakingBonus()).ArenaMultiplier(), ArenaHpFactor(constants));
        }
        tables = {title.tables.Rows<Skill>(), title.tables.Rows<SkillEffectInfo>(),
                  constants.empty() ? kDefaultArenaEndTime : constants.front().ArenaEndTime};
    });
    RandomSource random(seed);
    ArenaBattle battle(tables, mine, theirs, random);
    constexpr float kFrame = 1.f / 60;
    double endSignal = 0;
    // The cap of 3600 battle seconds keeps a fight that never asks for its report from hanging the
    // test.
    while (!battle.endArenaReqCheck && battle.now < 3600) {
        // A surrender that is not allowed yet is tried again each frame until CanSurrender agrees.
        if (surrenderAt && !battle.ended && battle.now >= *surrenderAt && battle.CanSurrender()) battle.Surrender();
        battle.Step(kFrame);
        // Zero means not seen yet, so only the first frame after the end counts.
        if (battle.ended && endSignal == 0) endSignal = battle.now;
    }
    // At a top speed of 2, for example, 120 battle seconds would be 30 real ones.
    const double speedSquared = double(kTopArenaSpeed) * kTopArenaSpeed;
    return {battle.InGameData(false), battle.now / speedSquared, endSignal};
}
