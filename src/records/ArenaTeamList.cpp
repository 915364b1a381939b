/*
 * Sorts and filters the slime list of the party editor. Sorting asks `ArenaSlimeInfo` for one
 * number per slime, which already holds the grouping, so a single integer comparison is enough.
 */
#include "records/ArenaTeamList.h"

#include <algorithm>
#include <functional>

#include "platform/base/Lists.h"

void SortArenaSlimes(std::vector<ArenaSlimeInfo>& slimes, ESort order, const SkillTable& skills,
                     const std::vector<ArenaSlimeInfo>& party) {
    // The keys and the comparison below must share this flag, since it sets both the sign of the
    // offsets and the direction of the sort.
    const bool minus = order == ESort::LCP || order == ESort::LLV || order == ESort::LStar;
    std::function<int(const ArenaSlimeInfo&)> key;
    switch (order) {
        case ESort::LCP:
        case ESort::HCP:
            key = [&](const ArenaSlimeInfo& slime) { return slime.CpForArenaSorting(skills, party, minus); };
            break;
        case ESort::LLV:
        case ESort::HLV:
            key = [&](const ArenaSlimeInfo& slime) { return slime.LevelForArenaSorting(party, minus); };
            break;
        case ESort::LStar:
        case ESort::HStar:
            key = [&](const ArenaSlimeInfo& slime) { return slime.GradeForArenaSorting(party, minus); };
            break;
        default: return;
    }
    // Each key is worked out once: the combat power logs a missing skill row every time it is asked.
    std::vector<std::pair<int, ArenaSlimeInfo>> keyed;
    keyed.reserve(slimes.size());
    // `std::move` is only a cast here: the slime is moved when `emplace_back` builds the pair,
    // after `key(slime)` has returned, so the key is read from an intact slime.
    for (ArenaSlimeInfo& slime : slimes) keyed.emplace_back(key(slime), std::move(slime));
    // Stable, so slimes with equal keys keep the order they came in.
    std::ranges::stable_sort(
        keyed, [minus](const auto& a, const auto& b) { return minus ? a.first < b.first : a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) slimes[i] = std::move(keyed[i].second);
}

std::vector<ArenaSlimeInfo> FilterArenaSlimes(const std::vector<ArenaSlimeInfo>& slimes,
                                              const std::vector<ArenaClassFilter>& filters,
                                              const std::vector<ArenaSlimeInfo>& party) {
    std::vector<ArenaSlimeInfo> listed;
    for (const ArenaSlimeInfo& slime : slimes) {
        const ArenaClassFilter* filter = FindBy(filters, &ArenaClassFilter::slimeClass, slime.slimeColor);
        if (filter && (filter->onClickCheck || FindBy(party, &ArenaSlimeInfo::Id, slime.Id))) listed.push_back(slime);
    }
    return listed;
}

ESort NextSort(ESort current, ESort high, ESort low) {
    // Any order other than `high` gives `high`, so coming from LLV the button for HCP and LCP
    // starts at HCP.
    return current == high ? low : high;
}
