#pragma once

#include <vector>

#include "records/ArenaSlimeInfo.h"

// How far a slime or a skill has come within its level.
struct ExpProgress {
    int value = 0;
    int maximum = 0;

    // From 0 to 100; 0 without a maximum.
    float Percent() const;
    bool operator==(const ExpProgress&) const = default;
};

// `exp` is the running total. The top level shows a full bar, and a level without a next row an empty one.
ExpProgress LevelProgress(const std::vector<NFTSlimeLevel>& levels, int level, int exp);

// The way from the `NeedEXP` of the skill's level to that of the next. The last level shows a full bar, and a skill
// without levels an empty one.
ExpProgress SkillProgress(const SkillTable& skills, int skillId, int skillLevel, int skillExp);
