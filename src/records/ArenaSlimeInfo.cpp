/*
 * Works out a slime's combat power, look and sort keys from the skill and metadata tables. The
 * three sorting methods differ only in their base value; `SortKey` adds the same grouping to it.
 */
#include "records/ArenaSlimeInfo.h"

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace {

constexpr double kPartyOffset = 100'000'000;
constexpr double kRentalOffset = 10'000'000;

int SortKey(const ArenaSlimeInfo& slime, int base, const std::vector<ArenaSlimeInfo>& party, bool minus) {
    // The groups stay apart while base values differ by less than 10,000,000. A rented party
    // member of level 12 gets 110,000,012, or -109,999,988 with `minus`, which an ascending sort
    // puts first.
    const double offset =
        (FindBy(party, &ArenaSlimeInfo::Id, slime.Id) ? kPartyOffset : 0) + (slime.Rental ? kRentalOffset : 0);
    return SaturateToInt(minus ? base - offset : base + offset);
}

}  // namespace

int ArenaSlimeInfo::Cp(const SkillTable& skills) const {
    if (const Skill* skill = FindBy(skills, &Skill::SkillID, SkillId)) return CombatPower(Stats(), skill->CPValue);
    Log::Error("or nftskill is null");
    return 0;
}

ArenaSlimeInfo ArenaSlimeInfo::Clone() const {
    ArenaSlimeInfo clone = *this;
    clone.SkillExp = 0;
    return clone;
}

bool ArenaSlimeInfo::SetSlime(const std::vector<NFTMetaData>& metaData) {
    const NFTMetaData* row = FindMetaData(metaData, SerialImage);
    // Without a row the earlier `parts` and `slimeColor` stay untouched.
    if (!row) return false;
    parts = row->properties.parts;
    slimeColor = row->properties.property;
    return true;
}

int ArenaSlimeInfo::CpForArenaSorting(const SkillTable& skills, const std::vector<ArenaSlimeInfo>& party,
                                      bool minus) const {
    const int cp = Cp(skills);
    // With no skill row the key is a plain 0, with neither offset applied.
    return FindBy(skills, &Skill::SkillID, SkillId) ? SortKey(*this, cp, party, minus) : 0;
}

int ArenaSlimeInfo::LevelForArenaSorting(const std::vector<ArenaSlimeInfo>& party, bool minus) const {
    return SortKey(*this, Level, party, minus);
}

int ArenaSlimeInfo::GradeForArenaSorting(const std::vector<ArenaSlimeInfo>& party, bool minus) const {
    return SortKey(*this, Grade, party, minus);
}
