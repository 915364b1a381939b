#pragma once

#include <span>

#include "records/InfiniteMode.h"

// The price of an offer of that star grade; 0 without a row for it.
int OfferPrice(std::span<const KickStartSlimeProbability> grades, int grade);
// New offers are of no use to a player who could not buy the cheapest slime, and a reroll never leaves the gold
// below zero.
int RerollGoldNeeded(const KickStartInfo& info, std::span<const KickStartSlimeProbability> grades);
