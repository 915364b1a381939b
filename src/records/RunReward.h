#pragma once

#include <span>

#include "records/InfiniteMode.h"

// The uses of the mine-slot item that unlock the kick start.
inline constexpr int kKickStartSlots = 5;

// The Darazadezu of a finished run, as the result screen shows them and the backend pays them.
struct RunReward {
    int base = 0;
    int bonus = 0;
};

// The base is the round's reward plus the finds; the boost and the video each add a tenth of it.
RunReward ComputeRunReward(std::span<const InfiniteModeReward> table, int round, int64_t finds, bool hasBoost,
                           bool watchedVideo);
