#pragma once

#include <vector>

#include "arena/battle/ArenaBuffContent.h"
#include "battle/monsters/DamageTypeColor.h"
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

// The receiving half of a fighter: it takes every amount and owns the slime's HP, its shield stacks, the pending damage
// cut, sleep and burn and the status icons, and it writes the battle's statistics. Times are battle seconds.
class HurtBox {
public:
    explicit HurtBox(ArenaFighter& owner);

    // A normal hit.
    void Attacked(ArenaSlimeBullet bullet);
    // A skill that has landed on this slime.
    void SkillAttacked(ArenaSlimeSkill skill);
    // Applies a damage, a heal or a shield.
    void OnHitDamage(double amount, PDamageType type);
    void SkillAllHeal(ArenaSlimeSkill& skill);
    void SkillLightAngel(ArenaSlimeSkill& skill);
    // The end signal: the slime keeps the HP it ends with, and its statuses are cleared.
    void OnEnd();

    ArenaFighter& arenaSlime;
    int maxHealth = 0;
    int iSlimeHeal = 0;
    int iSlimeShiled = 0;
    int maxShiled = 0;
    std::vector<ShieldValue> shieldValues;
    int shieldIndex = 0;
    int shieldPercent = 0;
    bool shieldEffectCheck = false;
    bool isSleep = false;
    bool isBurn = false;
    ArenaStatusRow arenaBuffContent;

private:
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

    ArenaBattle& battle;
    ArenaSlimeInfo& nftData;
    const TeamType tag;
};
