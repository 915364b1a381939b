#pragma once

#include <string>

#include "records/Arena.h"

// The sides of a battle; a member's name is also the tag of that side's fighters.
NAMED_ENUM(TeamType, None, ArenaMyTeam, ArenaEnemy);
NAMED_ENUM(BettleDataType, HitDamage, HurtDamage, HealDamage, ShieldDamage);
// Whom a skill aims at: the caster, its side, or the other side.
NAMED_ENUM(ArenaSkillTarget, TargetToMe, TargetToMyTeam, TargetToEnemyTeam);
NAMED_ENUM(BuffDeBuffType, None, Burn, Freeze, Mabi, Sleep, Heal, Defence, Shield);

// One side of a battle as the result screens see it.
struct TeamInfo {
    TeamType teamType = TeamType::None;
    int iTeamHP = 0;
    int maxTeamHP = 0;
    std::string nickName;
    // An `ERankType` number.
    int tier = 0;
    int surviveCount = 0;
    EArenaBattleResult battleResult = EArenaBattleResult::Draw;
    RECORD(TeamInfo, teamType, iTeamHP, maxTeamHP, nickName, tier, surviveCount, battleResult)
};

// One addition to a sum of `BattleData`.
struct SetBattleData {
    BettleDataType attackType = BettleDataType::HitDamage;
    int damage = 0;
};

// Adds the amount to the sum of its kind.
inline void AddBattleData(BattleData& data, const SetBattleData& add) {
    switch (add.attackType) {
        case BettleDataType::HitDamage: data.hitDamage += add.damage; break;
        case BettleDataType::HurtDamage: data.hurtDamage += add.damage; break;
        case BettleDataType::HealDamage: data.healDamage += add.damage; break;
        case BettleDataType::ShieldDamage: data.shieldDamage += add.damage; break;
    }
}
