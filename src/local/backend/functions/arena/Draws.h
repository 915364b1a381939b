#pragma once

#include "local/backend/store/TitleData.h"
#include "platform/base/Random.h"
#include "records/ArenaRules.h"

namespace local {

// Different NFTs of one grade that have a skill; fewer when the table has no more.
std::vector<NFTProperties> DrawNfts(TitleData& tables, RandomSource& random, int grade, int count);

// A buff for that slot, without an owner.
ArenaBuffInfo DrawBuff(TitleData& tables, RandomSource& random, int slot);

}  // namespace local
