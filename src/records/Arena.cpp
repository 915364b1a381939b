/*
 * Totals combat power over slime lists, copies party data and picks the running season. The three
 * totals share SumCp, and only the party's turns to 0 over a missing skill row.
 */
#include "records/Arena.h"

#include "platform/base/Lists.h"
#include "platform/base/Math.h"

namespace {

template <class Slimes>
int SumCp(const Slimes& slimes, const SkillTable& skills) {
    // Summing in double and saturating once at the end keeps a large total from overflowing int.
    double sum = 0;
    for (const auto& slime : slimes) sum += slime.Cp(skills);
    return SaturateToInt(sum);
}

}  // namespace

void ArenaPartyInfo::Set(const ArenaPartyInfo& other) {
    PlayFabId = other.PlayFabId;
    NickName = other.NickName;
    Tier = other.Tier;
    Rank = other.Rank;
    ArenaBuffInfos = other.ArenaBuffInfos;
    ArenaSlimeInfos = other.ArenaSlimeInfos;
}

int ArenaPartyInfo::CP(const SkillTable& skills) const {
    const int sum = SumCp(ArenaSlimeInfos, skills);
    const auto lacksSkill = [&](const ArenaSlimeInfo& slime) {
        return !FindBy(skills, &Skill::SkillID, slime.SkillId);
    };
    return FindIf(ArenaSlimeInfos, lacksSkill) ? 0 : sum;
}

const ArenaSeasonInfo* FindCurrentSeason(const std::vector<ArenaSeasonInfo>& seasons, DateTime now) {
    const ArenaSeasonInfo* current = nullptr;
    for (const ArenaSeasonInfo& season : seasons) {
        // Both ends count as inside. The loop runs on after a match, so where two seasons overlap
        // the later one in the list wins.
        if (season.startDate() <= now && now <= season.endDate()) current = &season;
    }
    return current;
}

int ArenaUserData::TotalCp(const SkillTable& skills) const {
    return SumCp(NFTData, skills);
}

int ArenaMyTeamInfo::TotalCp(const SkillTable& skills) const {
    return SumCp(arenaMyTeamInfo, skills);
}
