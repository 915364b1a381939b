#pragma once

#include "battle/monsters/DamageTypeColor.h"
#include "battle/monsters/PBossProperty.h"
#include "battle/slimes/SlimeRecords.h"

// The payload of one shot.
struct NGBulletInfo {
    int SlimeUID = 0;
    int64_t attack = 0;
    PSlimeProperty slimeProperty = PSlimeProperty::None;
    int FreezeDamage = 0;
    int CriticalPercent = 0;
    int CriticalDamage = 0;
};

// The payload of one skill shot.
struct NGSkillBulletInfo {
    int SlimeUID = 0;
    PSlimeProperty slimeProperty = PSlimeProperty::None;
    int64_t Attack = -1;
    int SkillDuration = 0;
    int SkillDamage = 0;
    int SkillEtc = 0;
};

// Like all damage below, the amount stops at the largest 32-bit value.
struct Hit {
    int damage = 0;
    PDamageType type = PDamageType::Normal;

    bool operator==(const Hit&) const = default;
};

NGBulletInfo ShotOf(const NGSlimeInfo& slime);
NGSkillBulletInfo SkillShotOf(const NGSlimeInfo& slime);

// Applies the critical hit, the boss's element and the frost, in this order.
// Fire beats lightning, ice beats fire and lightning beats ice; a boss resists its own element unless a hero shoots.
Hit ResolveShot(const NGBulletInfo& shot, bool isCritical, PBossProperty boss, bool isFrozen);
Hit Shielded(int64_t damage, int factor);
// A boss ignores the skill of its own element; only a hero's lightning gets through.
bool IgnoresSkill(PBossProperty boss, PSlimeProperty shooter);

int BurnTicks(const NGSkillBulletInfo& skill);
int BurnDamage(const NGSkillBulletInfo& skill);
int IceDamage(const NGSkillBulletInfo& skill);
// At least 1.
int JumpDamage(const NGSkillBulletInfo& skill);
