/*
 * Turns running experience totals into a value and a maximum within the current level, for slimes
 * and for skills.
 */
#include "economy/slime/ExpProgress.h"

#include "platform/base/Lists.h"
#include "platform/base/Math.h"

float ExpProgress::Percent() const {
    return maximum > 0 ? Clamp01(float(value) / float(maximum)) * 100 : 0;
}

ExpProgress LevelProgress(const std::vector<NFTSlimeLevel>& levels, int level, int exp) {
    if (level >= ArenaSlimeInfo::kTopLevel && !levels.empty()) return {levels.back().Exp, levels.back().Exp};
    if (!IsIndexOf(levels, level)) return {};
    double within = exp;
    // With rows of 0, 100 and 250, level 2 at 180 exp gives 80 of 250; level 1 takes nothing off.
    for (int row = 0; level > 1 && row < level; ++row) within -= levels[row].Exp;
    return {SaturateToInt(within), levels[level].Exp};
}

ExpProgress SkillProgress(const SkillTable& skills, int skillId, int skillLevel, int skillExp) {
    const auto rowOf = [&](int64_t level) {
        return FindIf(skills, [&](const Skill& row) { return row.SkillID == skillId && row.SkillLv == level; });
    };
    const Skill* now = rowOf(skillLevel);
    if (!now || now->SkillLv < 1) return {};
    // Widened first, so that the highest int plus one does not overflow.
    const Skill* next = rowOf(int64_t(skillLevel) + 1);
    if (!next) return {1, 1};
    // With needs of 100 and 250, 160 exp gives 60 of 150.
    return {SaturateToInt(skillExp - now->NeedEXP), SaturateToInt(next->NeedEXP - now->NeedEXP)};
}
