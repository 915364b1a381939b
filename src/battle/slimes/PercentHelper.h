#pragma once

#include <vector>

#include "battle/monsters/PBossProperty.h"
#include "records/InfiniteMode.h"

// The weighted draws of a run.
namespace PercentHelper {

// A concrete kind comes back as it is. Any other is drawn from the selected map's rows and counted in the player
// state; `None` when there is nothing to draw.
PSlimeProperty RandomSlime(PRandomSlimeType type);
// Whether a merge with this many heroes in it gives a hero.
bool SlimeMerge(int heroCount);
// The last entry comes only when it is alone, so that the Black boss closes each cycle. From round 50 on it is always
// he.
PBossProperty RandomBoss(const std::vector<PBossProperty>& bossList);

}  // namespace PercentHelper
