/*
 * Turns a skill id, level and colour into the icon, name, text and cool-down that screens show.
 * The constructor looks the row up once and keeps a copy, which the other methods read, so they
 * need no check for a missing row.
 */
#include "economy/slime/SkillInfo.h"

#include "backend/TitleData.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Log.h"
#include "strings/Skills.h"

namespace {

constexpr const char* kNoSkillIcon = "UI/Arena/SkillIcon/Skill_None";
// From this level on the description of a legendary skill tells of its side effect.
constexpr int kSideEffectLevel = 5;

Skill RowOrNoSkill(int skillId, int level) {
    if (const Skill* row = FindSkill(TitleTable<Skill>(), skillId, level)) return *row;
    // Only a positive id without a row is logged; id 0 falls back silently.
    if (skillId > 0) Log::Error("Skill {0} has no row for level {1}", skillId, level);
    return {.TitleID = Str::SkillNoneName, .StringID = Str::SkillNoneText, .SkillLv = -1};
}

}  // namespace

SkillInfo::SkillInfo(int skillId, int level, int color) : row_(RowOrNoSkill(skillId, level)), color_(color) {}

const Skill* SkillInfo::NextLevel() const {
    if (!HasSkill() || row_.SkillLv == -1) return nullptr;
    return FindSkill(TitleTable<Skill>(), row_.SkillID, row_.SkillLv + 1);
}

Sprite SkillInfo::Icon() const {
    if (!HasSkill()) return kNoSkillIcon;
    if (const SkillIcon* icon = FindForSkillAndColor(TitleTable<SkillIcon>(), row_.SkillID, color_)) {
        // File names count from 1 with two digits: IconID 4 gives Skill_05. Widening to 64 bits
        // first keeps the addition from overflowing.
        const Sprite sprite = Sprite::Find(Format("UI/Arena/SkillIcon/Skill_{0:00}", int64_t{icon->IconID} + 1));
        if (sprite) return sprite;
    }
    Log::Error("Skill {0} has no icon", row_.SkillID);
    return kNoSkillIcon;
}

std::string SkillInfo::Name() const {
    return Tr(row_.TitleID);
}

std::string SkillInfo::Description() const {
    // Below level 5 only Value is filled in. From there on the listed skills pass extra figures to
    // their texts, and other ids still get Value alone.
    if (row_.SkillLv < kSideEffectLevel) return Tr(row_.StringID, row_.Value);
    switch (static_cast<ArenaLegendarySkill>(row_.SkillID)) {
        using enum ArenaLegendarySkill;
        case FireStrike: return Tr(row_.StringID, row_.Value, row_.DebuffDR);
        case IceSpike:
        case LeafVine: return Tr(row_.StringID, row_.Value, row_.DebuffProb);
        case SparkBeam: return Tr(row_.StringID, row_.Value, row_.DebuffDR, row_.DebuffProb);
        case LightAngel:
        case DarkHole: return Tr(row_.StringID, row_.Value, row_.DebuffValue);
    }
    return Tr(row_.StringID, row_.Value);
}

float SkillCoolDown(const Skill& skill, int speed) {
    // The last factor equals 100 / (speed + 100), so each further point of speed saves less: a
    // CoolTime of 4 gives 10 s at speed 0, 5 s at 100 and 2.5 s at 300.
    return float(skill.CoolTime) * 2.5f * (1 - float(speed) / (float(speed) + 100));
}
