/*
 * Works out a prize's value and the running sum of rates, and decides whether a login is the first
 * of its day.
 */
#include "core/login/LoginRules.h"

#include <algorithm>

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

void CountPrize(std::string_view logName, PrizeData& prize, const std::vector<RewardData>& rewards, int& totalRate) {
    if (const RewardData* reward = FindBy(rewards, &RewardData::RewardID, prize.RewardId)) {
        prize.RewardValue = reward->RewardValue;
    }
    // The backend draws a row of a weight below 0 never, as a row of 0.
    totalRate = SaturateToInt(double(totalRate) + std::max(prize.Rate, 0));
    Log::Info("{0} Rank : {1}, Rate : {2}, RewardId : {3}, rewardValue : {4}", logName, prize.Rank, prize.Rate,
              prize.RewardId, prize.RewardValue);
}

std::optional<int> MarkRetention(PLogUseData& log, DateTime now) {
    constexpr int kFirstRealYear = 2000;
    // A year before 2000 counts as a date not yet set, so the account starts at day 0.
    if (log.registerDate.Year() < kFirstRealYear) log.registerDate = now;
    if (log.retentionDate.Date() == now.Date()) return std::nullopt;
    log.retentionDate = now;
    // Registered on 1 May at 10:00, a login on 3 May at 09:00 is 47 hours later and gives 1.
    return (now - log.registerDate).Days();
}
