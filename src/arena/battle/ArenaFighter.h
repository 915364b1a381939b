#pragma once

#include <memory>
#include <vector>

#include "arena/battle/HurtBox.h"
#include "platform/base/Math.h"
#include "records/ArenaBattle.h"
#include "records/Skills.h"

class ArenaBattle;
class ArenaFighter;

// One slime in the battle: its two cycles of normal shots and skills against targets chosen at random, its freeze and
// paralysis, and its hit box. Times are battle seconds.
class ArenaFighter {
public:
    ArenaFighter(ArenaBattle& battle, TeamType tag, ArenaSlimeInfo& slime, Vec2 position, int index);

    // The cycles begin one battle second after this.
    void Init();
    // Advances the countdowns; the battle calls it every step.
    void Step(float seconds);

    void OnEnd(TeamType losingTag);
    // The highlight of a fighter that casts or is hit by a skill, for one battle second.
    void SkillBGControl();
    // Takes that skill and casts it at once, whatever its cooldown; for the tools that show the skills. Without its
    // rows it changes nothing, with a logged error.
    void CastNow(int skillId, int level);

    ArenaBattle& battle;
    const TeamType tag;
    ArenaSlimeInfo& nftData;
    const Vec2 position;
    const int index;
    const Skill* skillData = nullptr;
    const SkillEffectInfo* effectInfo = nullptr;
    HurtBox hurtBox{*this};

    bool isDie = false;
    bool isFreeze = false;
    bool isSkill = false;
    int isMabiCount = -1;
    int mabiDR = 0;
    // What the player's skill card knows of the paralysis: it learns of it only after a normal shot.
    int cardMabi = -1;
    float attackWaitTime = 0;
    float skillCoolTime = 0;

    // The two countdowns, and whether each runs.
    float attackCounter = 0;
    float skillCounter = 0;
    bool attackRunning = false;
    bool skillRunning = false;
    bool skillReady = false;

    bool IsPlayer() const { return tag == TeamType::ArenaMyTeam; }
    void SetIsMabiCount(int count) { mabiDR = isMabiCount = count; }

private:
    void NormalAttackCoolStart();
    void SkillCoolStart();
    void OnNormalAttackDue();
    void OnSkillDue();
    void NormalShot(std::vector<ArenaFighter*> targets);
    void InsSkillAttack(const Skill* row, std::shared_ptr<std::vector<ArenaFighter*>> targets);
    void LaunchSkill(const Skill& row, ArenaFighter* target);
    bool Paralysed() const { return (IsPlayer() ? cardMabi : isMabiCount) >= 0; }
    bool Held() const { return isFreeze || hurtBox.isSleep; }
};
