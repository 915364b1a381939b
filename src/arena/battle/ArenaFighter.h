#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arena/battle/ArenaBuffContent.h"
#include "battle/monsters/DamageTypeColor.h"
#include "platform/base/Math.h"
#include "records/ArenaBattle.h"
#include "records/Skills.h"

class ArenaBattle;
class ArenaFighter;

// A normal shot on its way.
struct ArenaSlimeBullet {
    int id = 0;
    int attack = 0;
    int CriticalPercent = 0;
    int bulletType = 0;
    ArenaFighter* objArenaSlime = nullptr;
    double damage = 0;
};

// A skill shot on its way.
struct ArenaSlimeSkill {
    int id = 0;
    int attack = 0;
    int slimeProperty = 0;
    Skill skillData;
    TeamType tag = TeamType::None;
    ArenaFighter* objArenaSlime = nullptr;
    double damage = 0;
    int arenaSkillType = 0;
};

// One shield stack; stacks are emptied, never removed.
struct ShieldValue {
    int index = 0;
    int shieldValue = 0;
};

// One slime in the battle: its two cycles of normal shots and skills, its statuses, and its hit box, which takes every
// amount and owns the HP, the shields and the pending damage cut. Times are battle seconds.
class ArenaFighter {
public:
    ArenaFighter(ArenaBattle& battle, TeamType tag, ArenaSlimeInfo& slime, Vec2 position, int index);

    // The cycles begin one battle second after this.
    void Init();
    // Advances the countdowns; the battle calls it every step.
    void Step(float seconds);

    // A normal hit.
    void Attacked(ArenaSlimeBullet bullet);
    // A skill that has landed on this slime.
    void SkillAttacked(ArenaSlimeSkill skill);
    // Applies a damage, a heal or a shield.
    void OnHitDamage(double amount, PDamageType type);
    void SkillAllHeal(ArenaSlimeSkill& skill);
    void SkillLightAngel(ArenaSlimeSkill& skill);
    void OnEnd(TeamType losingTag);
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

    int maxHealth = 0;
    int iSlimeHeal = 0;
    int iSlimeShiled = 0;
    int maxShiled = 0;
    std::vector<ShieldValue> shieldValues;
    int shieldIndex = 0;
    int shieldPercent = 0;
    bool shieldEffectCheck = false;
    bool isDie = false;
    bool isSleep = false;
    bool isFreeze = false;
    bool isBurn = false;
    bool isSkill = false;
    int isMabiCount = -1;
    int mabiDR = 0;
    // What the player's skill card knows of the paralysis: it learns of it only after a normal shot.
    int cardMabi = -1;
    float attackWaitTime = 0;
    float skillCoolTime = 0;
    ArenaStatusRow arenaBuffContent;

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
    void SkillBGControl();
    bool Paralysed() const { return (IsPlayer() ? cardMabi : isMabiCount) >= 0; }
    bool Held() const { return isFreeze || isSleep; }

    void WakeUp();
    void HurtImpackIns(const ArenaSlimeSkill& skill);
    void SkillShield(const ArenaSlimeSkill& skill);
    void SkillHeal(ArenaSlimeSkill& skill);
    void SkillAttack(ArenaSlimeSkill skill);
    void Burn(int length, int tick);
    void AddShield(int amount);
    void SetShieldBarValue();
    void OnDie();
    void Record(ArenaFighter* caster, ArenaAttackType type, int amount, int skillId);
};
