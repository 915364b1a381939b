/*
 * Adds a run's finds to its round's reward and derives the bonus from the saturated sum; a round
 * without a row adds 0.
 */
#include "records/RunReward.h"

#include "platform/base/Lists.h"
#include "platform/base/Math.h"

RunReward ComputeRunReward(std::span<const InfiniteModeReward> table, int round, int64_t finds, bool hasBoost,
                           bool watchedVideo) {
    const InfiniteModeReward* row = FindBy(table, &InfiniteModeReward::Stage, round);
    const int base = SaturateToInt(double(finds + (row ? row->ClearReward : 0)));
    // The division comes first and drops the last digit: a base of 109 with both extras gives 10 *
    // 2 = 20.
    return {base, base / 10 * (int(hasBoost) + int(watchedVideo))};
}
