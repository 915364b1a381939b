/*
 * Runs two prize draws, the roulette and the expedition, which share one path: a handler checks
 * that its draw is open, `Play` takes the fee and picks the prizes, and `Pay` hands out each one.
 * `Pay` also keeps two shared tables up to date, the recent winners and the SlimeStones won today.
 * The roulette closes for the day once that total reaches its maximum, while for the expedition
 * the total is only reported.
 */
#include "local/backend/Call.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"
#include "records/Draws.h"
#include "records/Mail.h"
#include "records/Quests.h"
#include "strings/Draws.h"

namespace local {
namespace {

const ServerCode kRouletteClosed{800, Str::RouletteMaintenance};
const ServerCode kRouletteExhausted{801, Str::RouletteLimitReached};
const ServerCode kExpeditionClosed{810, Str::ExpeditionMaintenance};

constexpr int kMostDrawsAtOnce = 100;
constexpr int kLowestListedRank = 5;
constexpr int kListedWinners = 30;

// These values are stored in the `draw` columns, so changing their order would hand saved rows to
// the other draw.
enum class Draw { Roulette, Expedition };

// The table of one row that closes a draw.
struct DrawMaintenance {
    bool Roulette = false;
    bool Expedition = false;
    RECORD(DrawMaintenance, Roulette, Expedition)
};

// What all players together have won today.
int64_t SlimeStonesToday(Call& call, Draw draw) {
    // Each draw has a single row, which still holds an earlier day until the next payout. Asking
    // for today's date makes such a row read as zero, so nothing has to clear it at midnight.
    return call.db.First<int64_t>("SELECT amount FROM draw_payouts WHERE draw = ? AND day = ?", draw, call.now.Date())
        .value_or(0);
}

bool IsRouletteExhausted(Call& call) {
    return SlimeStonesToday(call, Draw::Roulette) >= call.tables.First<ConstValue>().RouletteMaxReward;
}

std::vector<RouletteWinnerInfo> Winners(Call& call, Draw draw) {
    return call.db.All<RouletteWinnerInfo>("SELECT rank, nickname FROM draw_winners WHERE draw = ? ORDER BY id DESC",
                                           draw);
}

void ListWinner(Call& call, Draw draw, int rank) {
    // The nickname is copied, so the list keeps the name the player had when winning.
    call.db.Execute("INSERT INTO draw_winners (draw, player, nickname, rank) VALUES (?, ?, ?, ?)", draw,
                    call.player.Id(), call.player.UserInfo().nickName, rank);
    // Trims after the insert, so the newest win is among the 30 kept. The limit holds for each
    // draw on its own, and a busy roulette cannot push out expedition winners.
    call.db.Execute(R"(DELETE FROM draw_winners WHERE draw = ?1 AND id NOT IN
                           (SELECT id FROM draw_winners WHERE draw = ?1 ORDER BY id DESC LIMIT ?2))",
                    draw, kListedWinners);
}

void Pay(Call& call, Draw draw, const PrizeData& prize) {
    const RewardData& reward =
        Found(FindBy(call.tables.Rows<RewardData>(), &RewardData::RewardID, prize.RewardId), kServerFault);
    if (reward.RewardType == "DARAZADEZU") {
        call.player.Earn(ECurrency::OR, reward.RewardValue);
    } else if (reward.RewardType == "DIVIDEND") {
        call.player.Grant(kDividendMailId, reward.RewardValue);
    } else if (reward.RewardType == "SLIMESTONE") {
        call.player.Earn(ECurrency::SS, reward.RewardValue);
        // Adds to today's total and replaces the row: with 500 won today, a prize of 20 stores
        // 520. On a new day the sum starts from zero, so the row then holds this prize alone. The
        // exhaustion check depends on this being written for each SlimeStone prize.
        call.db.Execute("INSERT OR REPLACE INTO draw_payouts VALUES (?, ?, ?)", draw, call.now.Date(),
                        SlimeStonesToday(call, draw) + reward.RewardValue);
    }
    // A lower number is a better rank: 5 is still listed, 6 is not. This does not depend on the
    // type of the reward.
    if (prize.Rank <= kLowestListedRank) ListWinner(call, draw, prize.Rank);
}

// Takes the fee for all draws first, so that no prize can pay for a later one. Gives the ranks won.
template <class Prize>
std::vector<int> Play(Call& call, Draw draw, int count, ECurrency currency, int fee) {
    // Comes before the fee is worked out, since a negative count would make the fee negative.
    Require(count > 0 && count <= kMostDrawsAtOnce, kBadCount);
    call.player.RequireWallet();
    // Widened before multiplying, so that a high fee times up to 100 draws cannot overflow an int.
    call.player.Spend(currency, int64_t(fee) * count);

    const std::vector<Prize>& prizes = call.tables.Rows<Prize>();
    std::vector<int> weights;
    // The weights keep the order of the table, so the index drawn from them is also the index of
    // the prize.
    std::ranges::transform(prizes, std::back_inserter(weights), &Prize::Rate);
    std::vector<int> ranks;
    while (Count(ranks) < count) {
        const int index = Random::Source().Weighted(weights);
        Require(IsIndexOf(prizes, index), kServerFault);
        Pay(call, draw, prizes[index]);
        ranks.push_back(prizes[index].Rank);
    }
    return ranks;
}

void GetRouletteInfo(Call& call) {
    call.Answer("RouletteInfo", Winners(call, Draw::Roulette));
    call.Answer("IsInspection", call.tables.First<DrawMaintenance>().Roulette);
    call.Answer("SlimeStoneMaxExchange", IsRouletteExhausted(call));
}

// The day's maximum stops the next request, never a spin under way: that would bend the odds.
void SpinRoulette(Call& call) {
    Require(!call.tables.First<DrawMaintenance>().Roulette, kRouletteClosed);
    // Compares with what was paid before this request. With a maximum of 1000 and 990 paid, the
    // request goes ahead in full and may end above 1000; the next one is refused.
    Require(!IsRouletteExhausted(call), kRouletteExhausted);
    call.Answer("rewards", Play<RouletteData>(call, Draw::Roulette, call.Param<int>("spinCount"), ECurrency::OR,
                                              call.tables.First<ConstValue>().RouletteSpinFee));
}

void GetExpeditionInfo(Call& call) {
    call.Answer("ExpeditionInfo", Winners(call, Draw::Expedition));
    call.Answer("IsInspection", call.tables.First<DrawMaintenance>().Expedition);
    call.Answer("TodaySlimeStone", SlimeStonesToday(call, Draw::Expedition));
}

void StartExpedition(Call& call) {
    Require(!call.tables.First<DrawMaintenance>().Expedition, kExpeditionClosed);
    call.Answer("Rewards", Play<ExpeData>(call, Draw::Expedition, call.Param<int>("Count"), ECurrency::SS,
                                          call.tables.First<ConstValue>().ExpeFee));
    // Read after `Play`, so it includes both the fee and any SlimeStones just won.
    call.Answer("SlimeStone", call.player.Balance(ECurrency::SS));
}

}  // namespace

void RegisterDrawFunctions(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS draw_winners (
            id INTEGER PRIMARY KEY,
            draw INTEGER NOT NULL,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            nickname TEXT NOT NULL,
            rank INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS draw_payouts (
            draw INTEGER PRIMARY KEY,
            day INTEGER NOT NULL,
            amount INTEGER NOT NULL))");
    functions.Add(EServerFunction::GetRouletteInfo, GetRouletteInfo);
    functions.Add(EServerFunction::SpinRoulette, SpinRoulette);
    functions.Add(EServerFunction::GetExpeditionInfo, GetExpeditionInfo);
    functions.Add(EServerFunction::StartExpedition, StartExpedition);
}

}  // namespace local
