#pragma once

#include <vector>

#include "backend/AnswerSteps.h"

// What a read of each part of the player's per-day state stores, the same for the player's own read and a new day's.
namespace answer {

std::vector<Step> StoreQuestInfo();
std::vector<Step> StoreSaleWindow();
std::vector<Step> StoreRouletteInfo();
std::vector<Step> StoreTourInfo();
std::vector<Step> StoreTrainingInfo();

}  // namespace answer
