#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/StringId.h"
#include "records/Draws.h"

// The rules that the roulette's and the expedition's screens share, apart from any scene.
namespace DrawRules {

// The first row of the rank. A rank that the table lacks is logged and gives null, which the screens show neutrally.
const PrizeData* FindPrize(const std::vector<RouletteData>& rows, int rank);
const PrizeData* FindPrize(const std::vector<ExpeData>& rows, int rank);

// The rows by rank, best first; rows of equal rank keep the table's order.
std::vector<PrizeData> ByRank(const std::vector<RouletteData>& rows);
std::vector<PrizeData> ByRank(const std::vector<ExpeData>& rows);

// The chance of a row as the backend draws it, in percent: "12.5%". A weight below 0 and an empty table give "0%";
// `totalRate` counts the weights below 0 as 0, as the draw does.
std::string RateText(int rate, int totalRate);

// The smallest rank, which is the best; 0 for none.
int BestRank(const std::vector<int>& ranks);

// Why `count` draws at `fee` each cannot be paid from `balance`: `notEnough` or the text for a count that is no
// count at all. Nothing when they can.
std::optional<StringId> RefuseDraw(int count, int fee, int balance, StringId notEnough);

// The angle of one piece of the wheel in whole degrees, as the pieces are laid out.
float PieceAngle(int pieceCount);
// The wheel stops this far past a piece's own angle; the pieces are laid out as far before the pointer.
constexpr float kPointerAngle = 44;
// How far the wheel may stop from the middle of a piece: 10 degrees, or less where that would reach the lines
// between narrow pieces.
float StopJitterLimit(float pieceAngle);
// The angles of the wheel, within a turn, at which piece `index` stands under the pointer, before the pointer's own
// angle. Around the first piece they start below 0; around a piece at the end of the turn they run past 360.
struct StopRange {
    float low = 0;
    float high = 0;
};
StopRange StopRangeOf(float pieceAngle, int index);
// The counter-clockwise turn that ends at `stop`, a point of the stop range, after two full turns for each second of
// the spin.
float StopAngle(float stop, int spinSeconds);
// The piece whose middle is nearest the pointer when the wheel has turned by `angle` degrees; -1 for no pieces.
int PieceAt(float angle, float pieceAngle, int pieceCount);

// Which of the expedition's five animations the best rank plays, from 5 (the best) to 1.
int TourAnimationRank(int bestRank);
// The celebration plays for a roulette prize of rank 1 to 3, and for an expedition whose best rank is 1 to 5.
bool RouletteCelebrates(const std::vector<int>& ranks);
bool TourCelebrates(int bestRank);

}  // namespace DrawRules
