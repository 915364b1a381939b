#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "records/ArenaSlimeInfo.h"

// What screens show of a slime's skill. Skill 0 is "no skill" and has a row like any other; a skill whose row or icon
// is missing is logged and looks like no skill.
class SkillInfo {
public:
    SkillInfo(int skillId, int level, int color);
    explicit SkillInfo(const ArenaSlimeInfo& slime) : SkillInfo(slime.SkillId, slime.SkillLevel, slime.slimeColor) {}
    // A slime as it is sold, with its skill at level 1.
    explicit SkillInfo(const NFTProperties& nft) : SkillInfo(nft.skill, 1, nft.property) {}

    const Skill& Row() const { return row_; }
    bool HasSkill() const { return row_.SkillID > 0; }
    // The row of the next level; null at the top level and without a skill.
    const Skill* NextLevel() const;

    Sprite Icon() const;
    std::string Name() const;
    // With the row's figures filled in.
    std::string Description() const;

private:
    Skill row_;
    int color_;
};

// Seconds between two casts of a slime with that speed.
float SkillCoolDown(const Skill& skill, int speed);
