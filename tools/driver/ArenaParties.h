#pragma once

#include <utility>
#include <vector>

#include "arena/battle/ArenaBattle.h"
#include "platform/base/Random.h"

// The title's own tables, as the arena's measures fight with them.
struct ArenaStage {
    std::vector<NFTMetaData> metaData;
    ArenaBattle::Tables tables;
    int hpFactor = 1;
};
const ArenaStage& TheArenaStage();

// Five slimes drawn from the metadata, built as the backend builds them for a battle, with ids from `firstId` on.
ArenaPartyInfo DrawArenaParty(RandomSource& random, int firstId);
// The arena's measures fight this many battles, one for each seed from 1 on.
inline constexpr uint64_t kMeasuredArenaBattles = 50;

// Two such parties whose combat power differs by no more than a twentieth.
std::pair<ArenaPartyInfo, ArenaPartyInfo> LikeArenaParties(RandomSource& random);
