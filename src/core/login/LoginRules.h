#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "records/Account.h"
#include "records/Draws.h"
#include "records/Quests.h"

// Gives the prize the value of its reward, if that has a row, and adds its rate to the total, a rate below 0 as 0.
void CountPrize(std::string_view logName, PrizeData& prize, const std::vector<RewardData>& rewards, int& totalRate);

// Notes a login. For the first of a calendar day it returns the whole days since the account's very first.
std::optional<int> MarkRetention(PLogUseData& log, DateTime now);
