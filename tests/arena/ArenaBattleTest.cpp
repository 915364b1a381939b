/*
 * Plays small battles on an ArenaBattle and checks health, statistics, statuses, calls to the view
 * and the final result. A test fills the skill table, calls Start to build the battle from it and
 * two parties, and then hits a HurtBox directly or lets Run step the battle on. Statuses and
 * shields show at once, while the blow of an attack skill is read after one more Step. Many
 * expected numbers follow from the defaults: attack 100 on defence 40 deals 120, the first normal
 * shot leaves after 1 + 0.8333 s, and a CoolTime of 4 lasts 5 s after the first second.
 */
#include <gmock/gmock.h>

#include "arena/battle/ArenaBattle.h"
#include "platform/base/Log.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Slimes with a level-1 skill row each, fixed draws and no critical hits, so that each case shows its own rule.
class ArenaBattleTest : public testing::Test {
protected:
    // Clears earlier messages, so that the test which expects a logged complaint sees only those
    // of its own battle.
    ArenaBattleTest() { Log::Reset(); }

    // Two slimes of the default colour 3 hit each other without a colour factor. No test has a row
    // for skill 0, so such a slime fires normal shots only. SkillLevel has to stay equal to the
    // SkillLv in Row, or the row would not be found.
    static ArenaSlimeInfo Slime(int id, int hp, int color = 3, int skill = 0, int atk = 100, int def = 40) {
        return {.Id = id,
                .slimeColor = color,
                .Hp = hp,
                .Atk = atk,
                .Spd = 100,
                .Def = def,
                .SkillId = skill,
                .SkillLevel = 1};
    }
    // The -1 values stand for a debuff that is not set, which differs from 0: a burn with a
    // DebuffDR of 0 still starts and ends. Tests change single fields of skills[0] before they
    // call Start.
    static Skill Row(int id, int type, int target, int value, int count = 1) {
        return {.SkillID = id,
                .SkillLv = 1,
                .CoolTime = 4,
                .SkillType = type,
                .Target = target,
                .TargetCount = count,
                .Value = value,
                .DebuffProb = 0,
                .DebuffDR = -1,
                .DebuffValue = -1};
    }
    // Replaces the battle of an earlier call, so a test can start one per case. References taken
    // from Mine or Theirs before that call are dangling afterwards. Everything the battle needs
    // from the skill table must be in it by now.
    ArenaBattle& Start(std::vector<ArenaSlimeInfo> mine, std::vector<ArenaSlimeInfo> theirs) {
        myParty.ArenaSlimeInfos = std::move(mine);
        opponentParty.ArenaSlimeInfos = std::move(theirs);
        ArenaBattle::Tables tables{skills, {}, 180};
        // Each skill gets names for its effects, which the tests that watch hit effects through a
        // view depend on.
        for (const Skill& row : skills) tables.effects.push_back({row.SkillID, -1, "Cast", "Hurt"});
        battle.emplace(tables, myParty, opponentParty, random);
        // Both draws are fixed only after the battle is built. A spread of 100 leaves the damage
        // as it is, and a roll of 99 misses every chance below 100, so a test turns a status on
        // for certain with a DebuffProb of 100.
        battle->fixedSpread = 100;
        battle->fixedRoll = 99;
        return *battle;
    }
    ArenaFighter& Mine(size_t i) { return *battle->teams[0].fighters[i]; }
    ArenaFighter& Theirs(size_t i) { return *battle->teams[1].fighters[i]; }
    // Builds the cast from the caster's current attack and colour, as if it had fired the skill
    // itself. The caster need not carry the skill, but its level 1 row must have been in the table
    // at Start, because the result of SkillOf is dereferenced unchecked.
    ArenaSlimeSkill Cast(ArenaFighter& caster, int skillId) {
        return {caster.nftData.Id,
                caster.nftData.Atk,
                caster.nftData.slimeColor,
                *battle->SkillOf(skillId, 1),
                caster.tag,
                &caster};
    }
    // Runs the battle on by whole steps of a frame.
    void Run(float seconds) {
        // The small margin keeps rounding errors in the sum from adding one frame too many. A time
        // that is no whole number of frames is rounded up to the next one.
        for (float run = 0; run < seconds - 1e-4f; run += 1.f / 60) battle->Step(1.f / 60);
    }

    SkillTable skills;
    ArenaPartyInfo myParty;
    ArenaPartyInfo opponentParty;
    // The fixed seed makes the draws that are not overridden the same in every run.
    RandomSource random{7};
    // Declared last and so destroyed first, while the parties and the random source it was built
    // with still exist.
    std::optional<ArenaBattle> battle;
};

TEST_F(ArenaBattleTest, ACriticalHitCountsItsRoundedAmountAndTakesItRoundedUp) {
    Start({Slime(1, 5000, 1)}, {Slime(2, 5000, 4)});
    // A roll of 0 lets the hit be critical: 120 * 1.2 for red on green is 144, and 144 * 1.6 is
    // 230.4. The statistics of both sides count 230, while the slime and its team lose 231.
    battle->fixedRoll = 0;
    Theirs(0).hurtBox.Attacked({1, 100, 100, 1, &Mine(0)});
    EXPECT_EQ(Theirs(0).hurtBox.iSlimeHeal, 5000 - 231);
    EXPECT_EQ(battle->teams[1].iTeamHP, 5000 - 231);
    EXPECT_THAT(Mine(0).nftData.battleData->attackInfos, ElementsAre(FieldsAre(ArenaAttackType::NormalAttack, 230, 0)));
    EXPECT_EQ(Mine(0).nftData.battleData->hitDamage, 230);
    EXPECT_EQ(Theirs(0).nftData.battleData->hurtDamage, 230);
}

TEST_F(ArenaBattleTest, ShieldStacksAbsorbInOrderStayUnderMaximumHpAndExpire) {
    Start({Slime(1, 1000)}, {Slime(2, 1000)});
    ArenaFighter& slime = Theirs(0);
    slime.hurtBox.maxShiled = slime.hurtBox.maxHealth;
    slime.hurtBox.OnHitDamage(30, PDamageType::Shield);
    slime.hurtBox.OnHitDamage(20, PDamageType::Shield);
    // The 45 empties the first stack of 30 and takes 15 of the second, leaving 5. The empty stack
    // stays in the list, and health is untouched.
    slime.hurtBox.OnHitDamage(45, PDamageType::Fire);
    EXPECT_EQ(slime.hurtBox.iSlimeHeal, 1000);
    EXPECT_THAT(slime.hurtBox.shieldValues, ElementsAre(FieldsAre(0, 0), FieldsAre(1, 5)));
    EXPECT_TRUE(slime.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Defence).shown);
    // 5 + 945 makes 950, and another 80 would make 1030, so the cap at maximum health holds it at
    // 1000.
    slime.hurtBox.OnHitDamage(945, PDamageType::Shield);
    slime.hurtBox.OnHitDamage(80, PDamageType::Shield);
    EXPECT_EQ(slime.hurtBox.iSlimeShiled, 1000);
    // At most two normal shots of 120 leave in this time, after 1.83 and 2.67 s. They can't use up
    // 1000, so a shield of 0 shows that the stacks ran out by time.
    Run(3.1f);
    EXPECT_EQ(slime.hurtBox.iSlimeShiled, 0);
    EXPECT_FALSE(slime.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Defence).shown);
}

TEST_F(ArenaBattleTest, APendingDamageCutMeetsTheNextAmountOfAnyKind) {
    skills = {Row(10, 3, 0, 30), Row(7, 2, 0, 50)};
    Start({Slime(1, 1000, 3, 10)}, {Slime(2, 1000)});
    ArenaFighter& slime = Mine(0);
    slime.hurtBox.iSlimeHeal = 500;
    slime.hurtBox.SkillAttacked(Cast(slime, 10));
    // The cut of 30% takes from a heal as well: 500 + 70 = 570. That uses it up, so the fire after
    // it takes its full 100.
    slime.hurtBox.OnHitDamage(100, PDamageType::Heal);
    EXPECT_EQ(slime.hurtBox.iSlimeHeal, 570);
    slime.hurtBox.OnHitDamage(100, PDamageType::Fire);
    EXPECT_EQ(slime.hurtBox.iSlimeHeal, 470);
    // A heal with a hit effect drops the cut before it heals in full.
    slime.hurtBox.SkillAttacked(Cast(slime, 10));
    // Skill 7 heals half of what is missing: 1000 - 470 = 530, so 265, and 470 + 265 = 735. With
    // the cut still in place it would have been about 185.
    slime.hurtBox.SkillAttacked(Cast(slime, 7));
    EXPECT_EQ(slime.hurtBox.iSlimeHeal, 735);
    EXPECT_FALSE(slime.hurtBox.shieldEffectCheck);
}

TEST_F(ArenaBattleTest, ABurnTicksOncePerSecondAndDoesNotStack) {
    skills = {Row(13, 1, 2, 100)};
    // The burn ticks five times, each for 1% of maximum health rounded up: 12.34 becomes 13. An
    // attack of 1 keeps the blow itself small.
    skills[0].DebuffDR = 5;
    Start({Slime(1, 1000, 3, 13, 1)}, {Slime(2, 1234)});
    ArenaFighter& slime = Theirs(0);
    // A caster out of the fight shoots nothing that would mix with the burn.
    Mine(0).isDie = true;
    slime.hurtBox.SkillAttacked(Cast(Mine(0), 13));
    battle->Step(0.01f);
    const int afterHit = slime.hurtBox.iSlimeHeal;
    EXPECT_TRUE(slime.hurtBox.isBurn);
    EXPECT_THAT(slime.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Burn), FieldsAre(true, 5, 0));
    Run(2.5f);
    slime.hurtBox.SkillAttacked(Cast(Mine(0), 13));
    battle->Step(0.01f);
    // Two ticks of 13 have passed since afterHit, so what else is gone is the blow of the second
    // cast.
    const int secondHit = afterHit - 2 * 13 - slime.hurtBox.iSlimeHeal;
    Run(3);
    // Without the second blow, exactly five ticks remain. A second burn beside the first would
    // have added more, and a restarted one would still be burning at the check below.
    EXPECT_EQ(afterHit - secondHit - slime.hurtBox.iSlimeHeal, 5 * 13);
    EXPECT_FALSE(slime.hurtBox.isBurn);
    EXPECT_FALSE(slime.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Burn).shown);
}

TEST_F(ArenaBattleTest, AFrozenSlimeHoldsItsDueAttackUntilItThaws) {
    skills = {Row(14, 1, 2, 100)};
    skills[0].DebuffDR = 3;
    Start({Slime(1, 100000)}, {Slime(2, 100000, 3, 14)});
    // The next shot would leave after 1.83 s, so it falls due early in the three seconds of the
    // freeze.
    Run(1.5f);
    Mine(0).hurtBox.SkillAttacked(Cast(Theirs(0), 14));
    EXPECT_TRUE(Mine(0).isFreeze);
    const size_t shots = Mine(0).nftData.battleData->attackInfos.size();
    // At 4.4 s the freeze, which lasts until 4.5 s, still holds, and no attack has been counted
    // since it began.
    Run(2.9f);
    EXPECT_EQ(Mine(0).nftData.battleData->attackInfos.size(), shots);
    EXPECT_TRUE(Mine(0).isFreeze);
    Run(0.2f);
    EXPECT_FALSE(Mine(0).isFreeze);
    EXPECT_FALSE(Mine(0).hurtBox.arenaBuffContent.Of(BuffDeBuffType::Freeze).shown);
    // A counter below 0.2 s means that it was reset by a shot after the thaw. A slime that had to
    // begin its wait anew would not have fired yet.
    EXPECT_LT(Mine(0).attackCounter, 0.2f) << "the held shot went out at once and the next wait began";
}

TEST_F(ArenaBattleTest, TheNextHitWakesASleeperBeforeItsDamage) {
    skills = {Row(16, 1, 2, 100)};
    // The fixed roll of 99 is still below 100, so the sleep takes for certain.
    skills[0].DebuffProb = 100;
    Start({Slime(1, 10000, 3, 16)}, {Slime(2, 10000)});
    ArenaFighter& slime = Theirs(0);
    slime.hurtBox.SkillAttacked(Cast(Mine(0), 16));
    EXPECT_TRUE(slime.hurtBox.isSleep);
    EXPECT_TRUE(slime.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Sleep).shown);
    // No Step runs between this hit and the checks, so it is the hit that ends the sleep and not a
    // timer.
    slime.hurtBox.Attacked({1, 100, 0, 3, &Mine(0)});
    EXPECT_FALSE(slime.hurtBox.isSleep);
    EXPECT_FALSE(slime.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Sleep).shown);
}

// isMabiCount starts at DebuffDR and drops by one with each shot. It ends at -1, not 0, so a DR of
// 2 covers three shots.
TEST_F(ArenaBattleTest, ParalysisHalvesTheCountdownsForDrPlusOneShots) {
    skills = {Row(15, 1, 2, 1)};
    skills[0].DebuffProb = 100;
    skills[0].DebuffDR = 2;
    Start({Slime(1, 100000)}, {Slime(2, 100000, 3, 15)});
    // The first second passes without a countdown, so 0.1 s of the 0.8333 s wait is over when the
    // paralysis begins.
    Run(1.1f);
    Theirs(0).hurtBox.SkillAttacked(Cast(Mine(0), 15));
    EXPECT_EQ(Theirs(0).isMabiCount, 2);
    // The opponent's own countdown halves at once: the 0.73 s left of its wait take 1.47 s.
    Run(1.4f);
    EXPECT_EQ(Theirs(0).isMabiCount, 2);
    Run(0.1f);
    EXPECT_EQ(Theirs(0).isMabiCount, 1);
    // The icon runs one shot behind: its used part is 2 - 1 - count. That gives 0 at a count of 1,
    // 1 at a count of 0, and 2 of 2, which hides it, at -1.
    EXPECT_THAT(Theirs(0).hurtBox.arenaBuffContent.Of(BuffDeBuffType::Mabi), FieldsAre(true, 2, 0));
    // A whole wait now takes 1.67 s.
    Run(1.6f);
    EXPECT_EQ(Theirs(0).isMabiCount, 1);
    Run(0.1f);
    EXPECT_EQ(Theirs(0).isMabiCount, 0);
    EXPECT_THAT(Theirs(0).hurtBox.arenaBuffContent.Of(BuffDeBuffType::Mabi), FieldsAre(true, 2, 1));
    Run(1.7f);
    EXPECT_EQ(Theirs(0).isMabiCount, -1);
    EXPECT_FALSE(Theirs(0).hurtBox.arenaBuffContent.Of(BuffDeBuffType::Mabi).shown);
}

TEST_F(ArenaBattleTest, AWholeSideHealReachesEveryLivingAlly) {
    skills = {Row(9, 2, 1, 20, 5)};
    Start({Slime(1, 1000, 3, 9), Slime(3, 1000), Slime(4, 1000)}, {Slime(2, 1000)});
    Mine(0).hurtBox.iSlimeHeal = 500;
    Mine(2).isDie = true;
    battle->SkillAllHeal(Cast(Mine(0), 9));
    // Skill 9 gives back 20% of the missing 500, so 100.
    EXPECT_EQ(Mine(0).hurtBox.iSlimeHeal, 600);
    EXPECT_EQ(Mine(1).hurtBox.iSlimeHeal, 1000);
    // The ally at full health is still entered with a heal of 0, and the one that is out gets no
    // entry. The entries belong to the caster, whoever was healed.
    EXPECT_THAT(Mine(0).nftData.battleData->attackInfos,
                ElementsAre(FieldsAre(ArenaAttackType::Heal, 100, 9), FieldsAre(ArenaAttackType::Heal, 0, 9)));
    EXPECT_EQ(Theirs(0).nftData.battleData->healDamage, 0);
}

TEST_F(ArenaBattleTest, TheLightShieldsOneSideAndStrikesTheOther) {
    skills = {Row(17, 1, 2, 100, 5)};
    skills[0].DebuffValue = 10;
    Start({Slime(1, 1000, 3, 17), Slime(3, 801)}, {Slime(2, 5000), Slime(4, 5000)});
    battle->SkillLightAngel(Cast(Mine(0), 17));
    EXPECT_EQ(Mine(0).hurtBox.iSlimeShiled, 100);
    // The shield is 10% of maximum health rounded up, so 80.1 becomes 81.
    EXPECT_EQ(Mine(1).hurtBox.iSlimeShiled, 81);
    // The shields are there at once, but the blows on the other side land only in a Step.
    battle->Step(0.01f);
    EXPECT_EQ(Theirs(0).hurtBox.iSlimeHeal, 5000 - 120);
    EXPECT_EQ(Theirs(1).hurtBox.iSlimeHeal, 5000 - 120);
    // The caster is credited with its own shield of 100, not with the 181 of the whole side.
    EXPECT_EQ(Mine(0).nftData.battleData->shieldDamage, 100);
}

TEST_F(ArenaBattleTest, LifeStealHealsTheCasterAPartOfTheBlow) {
    skills = {Row(18, 1, 2, 150)};
    skills[0].DebuffValue = 20;
    Start({Slime(1, 1000, 1, 18)}, {Slime(2, 5000, 4)});
    Mine(0).hurtBox.iSlimeHeal = 500;
    // Writing iSlimeHeal does not go through OnHitDamage, so the team's total is lowered here to
    // match.
    battle->teams[0].iTeamHP = 500;
    Theirs(0).hurtBox.SkillAttacked(Cast(Mine(0), 18));
    battle->Step(0.01f);
    // The blow is 120 * 1.5 * 1.2 = 216, and 20% of it is 43.2. Health gains the rounded up 44,
    // while the statistics count 43. The heal is entered before the blow that caused it.
    EXPECT_EQ(Mine(0).hurtBox.iSlimeHeal, 544);
    EXPECT_EQ(Theirs(0).hurtBox.iSlimeHeal, 5000 - 216);
    EXPECT_THAT(Mine(0).nftData.battleData->attackInfos, ElementsAre(FieldsAre(ArenaAttackType::Heal, 43, 18),
                                                                     FieldsAre(ArenaAttackType::SkillAttack, 216, 18)));
}

// Whose hit effects showed, and where, and which were taken away again.
struct HiddenEffects : ArenaBattleView {
    void OnHurtEffect(const ArenaFighter& fighter, const std::string& /*name*/, const ArenaFighter& place) override {
        shown.emplace_back(fighter.nftData.Id, place.nftData.Id);
    }
    void OnHideHurtEffect(const ArenaFighter& fighter) override { hidden.push_back(fighter.nftData.Id); }
    std::vector<std::pair<int, int>> shown;
    std::vector<int> hidden;
};

TEST_F(ArenaBattleTest, TheEffectOfAStatusThatDidNotTakeIsTakenAway) {
    // With the fixed roll of 99 a chance of 0 fails and one of 100 takes. For skill 18 the
    // debuffValue decides instead of the chance: -1 drains nothing. Skill 12 carries no status, so
    // its effect stays although its chance is 0.
    struct Case {
        int skill, prob, debuffValue;
        std::vector<int> hidden;
        std::pair<int, int> shown;
    };
    // The caster is 1 and the slime it hits 2. Every hit effect is the hit slime's own; the drain's shows at the
    // caster, and a drain that takes nothing takes it away from the hit slime.
    for (const Case& c : std::vector<Case>{{15, 0, -1, {2}, {2, 2}},
                                           {15, 100, -1, {}, {2, 2}},
                                           {16, 0, -1, {2}, {2, 2}},
                                           {16, 100, -1, {}, {2, 2}},
                                           {18, 0, -1, {2}, {2, 1}},
                                           {18, 0, 20, {}, {2, 1}},
                                           {12, 0, -1, {}, {2, 2}}}) {
        skills = {Row(c.skill, 1, 2, 100)};
        skills[0].DebuffProb = c.prob;
        skills[0].DebuffDR = 2;
        skills[0].DebuffValue = c.debuffValue;
        Start({Slime(1, 10000, 3, c.skill)}, {Slime(2, 10000)});
        HiddenEffects view;
        battle->view = &view;
        Theirs(0).hurtBox.SkillAttacked(Cast(Mine(0), c.skill));
        EXPECT_EQ(view.hidden, c.hidden) << "skill " << c.skill << ", chance " << c.prob;
        EXPECT_THAT(view.shown, ElementsAre(c.shown)) << "skill " << c.skill;
        // The view ends with this pass of the loop, while the battle lives on until the next
        // Start, so the pointer must go first.
        battle->view = nullptr;
    }
}

TEST_F(ArenaBattleTest, ASkillAimsEachShotAtADifferentTarget) {
    skills = {Row(12, 1, 2, 100, 3)};
    Start({Slime(1, 100000, 3, 12)}, {Slime(2, 100000), Slime(3, 100000)});
    // One second before the countdowns begin, a cooldown of 4 * 2.5 * 0.5 = 5 s at speed 100, and
    // one more second for the shots to land.
    Run(1 + 4 * 2.5f * 0.5f + 1);
    int skillHits = 0;
    for (const AttackInfo& info : Mine(0).nftData.battleData->attackInfos) {
        skillHits += info.attackType == ArenaAttackType::SkillAttack;
    }
    // The row asks for three targets, but only two opponents stand, and none of them is hit twice
    // to make up the number.
    EXPECT_EQ(skillHits, 2);
    // Normal shots and this skill at 100% both deal 120, so a remainder would mean some other
    // damage got in.
    EXPECT_EQ(Theirs(0).nftData.battleData->hurtDamage % 120, 0);
    EXPECT_GE(Theirs(0).nftData.battleData->hurtDamage, 120);
    EXPECT_GE(Theirs(1).nftData.battleData->hurtDamage, 120);
}

TEST_F(ArenaBattleTest, AKnockOutIsReportedOnceAndASurrenderWithinTwoSecondsOfItIsReported) {
    Start({Slime(1, 100000, 3, 0, 5000)}, {Slime(2, 300)});
    // A shot of 5000 * 120 / 100 = 6000 knocks out the slime of 300. The battle is over by now,
    // but its report still waits for its two seconds, which leaves room for the surrender.
    Run(2.5f);
    EXPECT_TRUE(Theirs(0).isDie);
    EXPECT_TRUE(battle->isGameOver);
    EXPECT_FALSE(battle->endArenaReqCheck);
    EXPECT_EQ(battle->arenaBattleResult, EArenaBattleResult::Win);
    battle->Surrender();
    Run(2.5f);
    EXPECT_TRUE(battle->endArenaReqCheck);
    EXPECT_EQ(battle->teams[0].battleResult, EArenaBattleResult::Surrender);
    // The surrender replaces the win, and the other side is then entered with a draw, not with a
    // win.
    EXPECT_EQ(battle->teams[1].battleResult, EArenaBattleResult::Draw);
    EXPECT_EQ(battle->teams[0].surviveCount, 1);
    const ArenaInGameData data = battle->InGameData(false);
    EXPECT_EQ(data.battleResult, EArenaBattleResult::Surrender);
    // Five seconds have been run, but the clock stopped with the knock-out, so the time in the
    // report does not include the wait.
    EXPECT_EQ(data.endTime, 2);
    EXPECT_EQ(data.opponentPartyEndHP, 0);
    EXPECT_EQ(data.opponentPartyHP, 300);
    EXPECT_EQ(data.myPartyInfo.ArenaSlimeInfos[0].battleData->endHP, 100000);
}

TEST_F(ArenaBattleTest, ASurrenderThatNoKnockOutFollowsStands) {
    Start({Slime(1, 100000, 3, 0, 5000)}, {Slime(2, 300)});
    // With the lock at 0 a surrender counts from the very start of the battle.
    battle->surrenderLock = 0;
    battle->Surrender();
    EXPECT_EQ(battle->arenaBattleResult, EArenaBattleResult::Surrender);
    // A surrender sets the result at once without marking the battle as over, so isGameOver alone
    // does not tell whether a result is there.
    EXPECT_FALSE(battle->isGameOver);
    Run(2.5f);
    EXPECT_EQ(battle->teams[0].battleResult, EArenaBattleResult::Surrender);
    EXPECT_TRUE(battle->endArenaReqCheck);
}

// How often the battle was reported.
struct Reports : ArenaBattleView {
    void OnReport() override { ++count; }
    int count = 0;
};

// Two end signals, a knock-out or the time-out and a surrender, in either order: one report, with the result that
// stands when it is built. A surrender confirmed once the report is on its way changes nothing.
TEST_F(ArenaBattleTest, TheReportSendsTheResultOfTheLastEndSignalBeforeIt) {
    struct Case {
        const char* first;
        const char* second;
        float gap;
        EArenaBattleResult result;
    };
    for (const Case& c : std::vector<Case>{{"knock-out", "surrender", 1, EArenaBattleResult::Surrender},
                                           {"surrender", "knock-out", 1, EArenaBattleResult::Win},
                                           {"time-out", "surrender", 1, EArenaBattleResult::Surrender},
                                           {"surrender", "time-out", 1, EArenaBattleResult::Win},
                                           {"knock-out", "surrender", 2.5f, EArenaBattleResult::Win},
                                           {"time-out", "surrender", 2.5f, EArenaBattleResult::Win}}) {
        // An attack of 1 can't knock anyone out in a few seconds, so the signals below are the
        // only ones. On time-out each side has one survivor, and 2000 health against 1000 gives
        // the win to the first side.
        Start({Slime(1, 2000, 3, 0, 1)}, {Slime(2, 1000, 3, 0, 1)});
        Reports reports;
        battle->view = &reports;
        const auto signal = [&](std::string_view what) {
            if (what == "surrender") battle->Surrender();
            if (what == "knock-out") Theirs(0).hurtBox.OnHitDamage(1e9, PDamageType::Normal);
            if (what == "time-out") battle->endSecond = 0;
            // One frame lets the battle notice the signal before the gap is counted.
            battle->Step(1.f / 60);
        };
        signal(c.first);
        Run(c.gap);
        signal(c.second);
        // Longer than the two seconds a report waits, so a second report would have gone out by
        // the time they are counted.
        Run(3);
        const std::string name = std::string(c.first) + " then " + c.second;
        EXPECT_EQ(reports.count, 1) << name;
        EXPECT_EQ(battle->teams[0].battleResult, c.result) << name;
        EXPECT_EQ(battle->InGameData(false).battleResult, c.result) << name;
        battle->view = nullptr;
    }
}

TEST_F(ArenaBattleTest, TheClockEndsTheBattleOnceAndTheSurvivorsDecide) {
    // Shots this weak can't bring down a million health in three minutes, so only the clock can
    // end the battle.
    Start({Slime(1, 1000000, 3, 0, 1), Slime(3, 1000000, 3, 0, 1)}, {Slime(2, 1000000, 3, 0, 1)});
    Run(179.5f);
    EXPECT_EQ(battle->endSecond, 1);
    EXPECT_FALSE(battle->isGameOver);
    // This passes the end at 180 s and the two seconds of the report's wait. The clock stays at 0
    // and does not go below it.
    Run(3);
    EXPECT_EQ(battle->endSecond, 0);
    EXPECT_TRUE(battle->endArenaReqCheck);
    EXPECT_EQ(battle->teams[0].battleResult, EArenaBattleResult::Win);
    EXPECT_EQ(battle->InGameData(false).endTime, 180);
}

TEST_F(ArenaBattleTest, ASlimeWithoutItsSkillRowsFightsWithNormalShots) {
    skills = {Row(3, 1, 2, 100)};
    // The table has only skill 3, so the first slime asks for a row that is not there. It has to
    // be left with a null skillData and a logged message, while its team mate still gets its
    // skill.
    Start({Slime(1, 10000, 3, 4), Slime(5, 10000, 3, 3)}, {Slime(2, 10000)});
    EXPECT_EQ(Mine(0).skillData, nullptr);
    EXPECT_NE(Mine(1).skillData, nullptr);
    Run(5);
    EXPECT_GT(Mine(0).nftData.battleData->hitDamage, 0);
    EXPECT_FALSE(Log::Recent().empty());
}

// What a battle asks of the effects that its statuses keep playing.
struct StatusEffects : ArenaBattleView {
    void OnHideHurtEffect(const ArenaFighter& fighter) override { calls.push_back("hide " + Id(fighter)); }
    void OnBurnEffect(const ArenaFighter& fighter, bool on) override {
        calls.push_back(std::string(on ? "burn on " : "burn off ") + Id(fighter));
    }
    void OnMabiLoopControl(const ArenaFighter& fighter, bool on) override {
        calls.push_back(std::string(on ? "loop on " : "loop off ") + Id(fighter));
    }
    static std::string Id(const ArenaFighter& fighter) { return std::to_string(fighter.nftData.Id); }
    std::vector<std::string> calls;
};

// A burn loops its effect for its ticks, and one of no ticks neither ticks nor loops; a paralysis loops the effect of
// its hit until the last shot it covers.
TEST_F(ArenaBattleTest, StatusEffectsLoopWhileTheStatusRuns) {
    for (const int ticks : {2, 0}) {
        skills = {Row(13, 1, 2, 100)};
        skills[0].DebuffDR = ticks;
        Start({Slime(1, 1000, 3, 13, 1)}, {Slime(2, 1000)});
        Mine(0).isDie = true;
        StatusEffects view;
        battle->view = &view;
        Theirs(0).hurtBox.SkillAttacked(Cast(Mine(0), 13));
        battle->Step(0.01f);
        const int afterHit = Theirs(0).hurtBox.iSlimeHeal;
        Run(3);
        // A tick takes 1% of 1000, so two of them take 20 and a burn of no ticks takes nothing
        // after the blow.
        EXPECT_EQ(afterHit - Theirs(0).hurtBox.iSlimeHeal, ticks * 10) << ticks << " ticks";
        EXPECT_FALSE(Theirs(0).hurtBox.isBurn);
        // Both counts give the same pair: even a burn of no ticks is switched on and off again, so
        // no flame is left looping.
        EXPECT_THAT(view.calls, ElementsAre("burn on 2", "burn off 2")) << ticks << " ticks";
        battle->view = nullptr;
    }

    // A burn whose last tick knocks the slime out still ends: the flames stop looping and the slime is no longer
    // burning.
    {
        skills = {Row(13, 1, 2, 100)};
        skills[0].DebuffDR = 2;
        // The second opponent keeps the side standing when the first one falls.
        Start({Slime(1, 1000, 3, 13, 1)}, {Slime(2, 1000), Slime(3, 1000)});
        Mine(0).isDie = true;
        StatusEffects view;
        battle->view = &view;
        Theirs(0).hurtBox.SkillAttacked(Cast(Mine(0), 13));
        battle->Step(0.01f);
        // Exactly two ticks of 10, set after the blow has landed, so that the last tick is the one
        // that knocks the slime out.
        Theirs(0).hurtBox.iSlimeHeal = 20;
        Run(3);
        EXPECT_TRUE(Theirs(0).isDie);
        EXPECT_FALSE(Theirs(0).hurtBox.isBurn);
        EXPECT_THAT(view.calls, ElementsAre("burn on 2", "burn off 2"));
        battle->view = nullptr;
    }

    skills = {Row(15, 1, 2, 1)};
    skills[0].DebuffProb = 100;
    // A DR of 1 covers two shots, and the loop must outlast the first of them.
    skills[0].DebuffDR = 1;
    Start({Slime(1, 100000, 3, 15)}, {Slime(2, 100000)});
    StatusEffects view;
    battle->view = &view;
    // The paralysis begins before the first second is over. That second is not stretched, only the
    // wait after it: 1 + 2 * 0.8333 = 2.6667 s.
    Mine(0).hurtBox.SkillAttacked(Cast(Theirs(0), 15));
    EXPECT_THAT(view.calls, ElementsAre("loop on 1"));
    // Paralysed, the wait of 0.8333 s takes twice as long: the first shot comes after 2.6667 s, the last after 4.3333.
    Run(1 + 1.7f);
    EXPECT_THAT(view.calls, ElementsAre("loop on 1"));
    Run(1.7f);
    EXPECT_THAT(view.calls, ElementsAre("loop on 1", "loop off 1"));
}

// A wake-up and a pending damage cut each take the slime's current hit effect away.
TEST_F(ArenaBattleTest, AWakeUpAndADamageCutTakeTheHitEffectAway) {
    skills = {Row(10, 3, 0, 30)};
    Start({Slime(1, 10000, 3, 10)}, {Slime(2, 10000)});
    StatusEffects view;
    battle->view = &view;
    HurtBox& hurtBox = Theirs(0).hurtBox;
    // Setting the flag by hand leaves out the sleep skill, whose own effects would add to the
    // list.
    hurtBox.isSleep = true;
    hurtBox.Attacked({1, 100, 0, 3, &Mine(0)});
    EXPECT_THAT(view.calls, ElementsAre("hide 2"));
    view.calls.clear();
    hurtBox.SkillAttacked(Cast(Theirs(0), 10));
    EXPECT_TRUE(hurtBox.shieldEffectCheck);
    // Taking on the cut hides nothing yet; the effect goes when the next damage uses the cut up.
    EXPECT_THAT(view.calls, testing::IsEmpty());
    hurtBox.OnHitDamage(100, PDamageType::Fire);
    EXPECT_THAT(view.calls, ElementsAre("hide 2"));
}

// A skill row that names no targets casts nothing, and its cooldown comes round again.
TEST_F(ArenaBattleTest, ASkillOfNoTargetsFiresNoShot) {
    skills = {Row(12, 1, 2, 100, 0)};
    Start({Slime(1, 100000, 3, 12)}, {Slime(2, 100000)});
    // Long enough for one full cooldown and a cast after it, counted as in
    // ASkillAimsEachShotAtADifferentTarget.
    Run(1 + 4 * 2.5f * 0.5f + 1.1f);
    for (const AttackInfo& info : Mine(0).nftData.battleData->attackInfos) {
        EXPECT_NE(info.attackType, ArenaAttackType::SkillAttack);
    }
    // The cooldown has to be running again: a cast with no shots must not leave the skill waiting
    // for one to finish.
    EXPECT_TRUE(Mine(0).skillRunning);
}

}  // namespace
