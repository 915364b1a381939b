#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/StringId.h"

enum class ArenaLegendarySkill { FireStrike = 13, IceSpike, SparkBeam, LeafVine, LightAngel, DarkHole };

// One level of one skill.
struct Skill {
    int SkillID = 0;
    int ColorType = 0;
    int Grade = 0;
    StringId TitleID{};
    StringId StringID{};
    // -1 stands for every level.
    int SkillLv = 0;
    double NeedEXP = 0;
    int CoolTime = 0;
    // Attack 1, heal 2, shield 3.
    int SkillType = 0;
    // The caster 0, its team 1, the enemy team 2.
    int Target = 0;
    int TargetCount = 0;
    int Value = 0;
    int DebuffProb = 0;
    int DebuffType = 0;
    int DebuffDR = 0;
    int DebuffValue = 0;
    // Percent added to combat power.
    int CPValue = 0;
    // Above 0 when the effect travels to its target.
    int SkillDelay = 0;
    RECORD(Skill, SkillID, ColorType, Grade, TitleID, StringID, SkillLv, NeedEXP, CoolTime, SkillType, Target,
           TargetCount, Value, DebuffProb, DebuffType, DebuffDR, DebuffValue, CPValue, SkillDelay)
};
using SkillTable = std::vector<Skill>;

// The first row of the skill that is for this level or for every level; null without one.
inline const Skill* FindSkill(const SkillTable& skills, int skillId, int level) {
    for (const Skill& row : skills) {
        if (row.SkillID == skillId && (row.SkillLv == level || row.SkillLv == -1)) return &row;
    }
    return nullptr;
}

struct SkillIcon {
    int SkillID = 0;
    int Color = 0;
    int IconID = 0;
    RECORD(SkillIcon, SkillID, Color, IconID)
};

struct SkillEffectInfo {
    int SkillID = 0;
    int Color = 0;
    std::string AttackName;
    std::string HurtName;
    RECORD(SkillEffectInfo, SkillID, Color, AttackName, HurtName)
};

// The first `SkillIcon` or `SkillEffectInfo` row of the skill whose colour is the slime's or -1; null without one.
template <class Row>
const Row* FindForSkillAndColor(const std::vector<Row>& rows, int skillId, int color) {
    for (const Row& row : rows) {
        if (row.SkillID == skillId && (row.Color == color || row.Color == -1)) return &row;
    }
    return nullptr;
}
