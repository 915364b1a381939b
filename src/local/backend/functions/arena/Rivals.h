#pragma once

#include "local/backend/Context.h"
#include "records/ArenaRules.h"

namespace local {

// A team that the computer plays. Its name is also its id; the space in it keeps it apart from every nickname.
struct ArenaRival {
    std::string Name;
    // What it starts each season with.
    int Score = 0;
    int Slimes = 0;
    int Grade = 0;
    int Level = 0;
    int SkillLevel = 0;
    int Buffs = 0;
    // The percent of their HP and attack that its slimes fight with.
    int Strength = 0;
    RECORD(ArenaRival, Name, Score, Slimes, Grade, Level, SkillLevel, Buffs, Strength)
};

// The slimes and buffs of a rival, which are the same every time. Empty for a name that the table lacks.
ArenaPartyInfo RivalParty(TitleData& tables, const std::string& name);

}  // namespace local
