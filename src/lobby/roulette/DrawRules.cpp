/*
 * Holds the arithmetic of the draws: prize lookup and order, odds, the fee check and the wheel's
 * geometry. It keeps no state, so results depend on the arguments alone. For a spin, PieceAngle
 * feeds StopRangeOf, a point of that range goes through StopAngle, and PieceAt leads from the
 * final angle back to the piece.
 */
#include "lobby/roulette/DrawRules.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "strings/Server.h"

namespace DrawRules {
namespace {

// The result points into `rows`, so it holds as long as the table is neither changed nor
// destroyed.
template <class Row>
const PrizeData* Find(const std::vector<Row>& rows, int rank) {
    const Row* row = FindBy(rows, &PrizeData::Rank, rank);
    if (!row) Log::Error("{0} has no row of rank {1}", Row::kRecordName, rank);
    return row;
}

template <class Row>
std::vector<PrizeData> Sorted(const std::vector<Row>& rows) {
    std::vector<PrizeData> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, {}, &PrizeData::Rank);
    return sorted;
}

}  // namespace

const PrizeData* FindPrize(const std::vector<RouletteData>& rows, int rank) {
    return Find(rows, rank);
}

const PrizeData* FindPrize(const std::vector<ExpeData>& rows, int rank) {
    return Find(rows, rank);
}

std::vector<PrizeData> ByRank(const std::vector<RouletteData>& rows) {
    return Sorted(rows);
}

std::vector<PrizeData> ByRank(const std::vector<ExpeData>& rows) {
    return Sorted(rows);
}

std::string RateText(int rate, int totalRate) {
    // A weight below 0 is never drawn.
    const double percent = totalRate > 0 ? double(std::max(rate, 0)) / double(totalRate) * 100 : 0;
    return FormatNumber(percent, "0.##") + "%";
}

int BestRank(const std::vector<int>& ranks) {
    return ranks.empty() ? 0 : std::ranges::min(ranks);
}

std::optional<StringId> RefuseDraw(int count, int fee, int balance, StringId notEnough) {
    if (count <= 0) return Str::ServerBadCount;
    // Widened before multiplying, since a large count times the fee can pass the range of int. Ten
    // draws at 300 need 3000: a balance of 3000 is enough, 2999 is not.
    if (int64_t(count) * fee > balance) return notEnough;
    return std::nullopt;
}

float PieceAngle(int pieceCount) {
    // Whole degrees; what is left over is the gap before the first piece.
    const int degrees = pieceCount > 0 ? 360 / pieceCount : 0;
    return float(degrees);
}

float StopJitterLimit(float pieceAngle) {
    // The pointer keeps a degree clear of the line between two pieces, which is that wide at the rim.
    constexpr float kLineClearance = 1;
    // Pieces of 36 degrees give 17, cut to 10; pieces of 12 give 5; below 2 degrees the limit is
    // 0.
    return std::clamp(pieceAngle / 2 - kLineClearance, 0.f, 10.f);
}

StopRange StopRangeOf(float pieceAngle, int index) {
    const float middle = pieceAngle * float(index);
    const float limit = StopJitterLimit(pieceAngle);
    // fmod keeps the sign: with pieces of 36 degrees, piece 0 gets -10 to 10 and piece 9 gets 314
    // to 334.
    StopRange range{std::fmod(middle - limit, 360.f), std::fmod(middle + limit, 360.f)};
    // A range across the top of the turn goes on past 360 rather than back to its other end.
    if (range.high < range.low) range.high += 360;
    return range;
}

float StopAngle(float stop, int spinSeconds) {
    // A stop of 72 after 5 seconds gives 72 + 3600 + 44 = 3716, which PieceAt reads as piece 2 of
    // ten.
    return stop + float(spinSeconds * 720) + kPointerAngle;
}

int PieceAt(float angle, float pieceAngle, int pieceCount) {
    int nearest = -1;
    float nearestDistance = 360;
    for (int i = 0; i < pieceCount; ++i) {
        const float apart = std::fmod(std::fabs(angle - kPointerAngle - pieceAngle * float(i)), 360.f);
        // The shorter way round: 350 degrees apart is a distance of 10.
        const float distance = std::min(apart, 360 - apart);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int TourAnimationRank(int bestRank) {
    if (bestRank == 1) return 5;
    if (bestRank == 2) return 4;
    if (bestRank >= 3 && bestRank <= 5) return 3;
    if (bestRank >= 6 && bestRank <= 9) return 2;
    // Also for 0, which BestRank gives for no ranks.
    return 1;
}

bool RouletteCelebrates(const std::vector<int>& ranks) {
    return std::ranges::any_of(ranks, [](int rank) { return rank >= 1 && rank <= 3; });
}

bool TourCelebrates(int bestRank) {
    return bestRank >= 1 && bestRank <= 5;
}

}  // namespace DrawRules
