#pragma once

#include <vector>

#include "records/ArenaSlimeInfo.h"
#include "records/SlimeSort.h"

// One class toggle of the party editor's list.
struct ArenaClassFilter {
    // A `PNFTSlimeClass` number, which equals the `ESlimeColor` number of the slimes of that class.
    int slimeClass = 0;
    bool onClickCheck = true;
};

// Sorts by the order's key; the party's members come first and rented slimes next, in either direction. An order
// that the party editor does not offer leaves the list as it is.
void SortArenaSlimes(std::vector<ArenaSlimeInfo>& slimes, ESort order, const SkillTable& skills,
                     const std::vector<ArenaSlimeInfo>& party);

// The slimes whose class is switched on, and the party's members whatever their class. A slime of a class without
// a toggle is never listed.
std::vector<ArenaSlimeInfo> FilterArenaSlimes(const std::vector<ArenaSlimeInfo>& slimes,
                                              const std::vector<ArenaClassFilter>& filters,
                                              const std::vector<ArenaSlimeInfo>& party);

// The next order when a sort button is pressed: high to low first, then each press flips the direction.
ESort NextSort(ESort current, ESort high, ESort low);
