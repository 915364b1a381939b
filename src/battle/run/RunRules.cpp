/*
 * Holds the arithmetic and the chances of a run, without changing the run data it is given.
 */
#include "battle/run/RunRules.h"

#include "core/player/NGInGameData.h"
#include "platform/base/Lists.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "records/RunFinds.h"

namespace {

// A chance of 0 never comes true, because no draw lies below 0.
bool Happens(float percent) {
    return Random::Range(0.f, 100.f) < percent;
}

}  // namespace

int WaveMonsterHP(const InfiniteModeRound& row, int round, int rowCount) {
    // Growth sets in only past the last row: with 100 rows, round 100 keeps factor 1 and round 120
    // gets 120 * 1.1 / 100 = 1.32.
    const float growth = round > rowCount ? float(round) * 1.1f / float(rowCount) : 1;
    return SaturateToInt(double(row.MonsterHP) * growth);
}

int PauseAfterTimeOut(int survivors) {
    // One, plus one for every ten survivors begun: 0 gives 1, 1 to 10 give 2, and 11 gives 3.
    return (survivors + 9) / 10 + 1;
}

int DrawMineOri(const NGInGameData& run, const InfiniteModeBonus* odds) {
    const InGameBonusReward grant = run.inGameBonusReward.value_or(InGameBonusReward());
    if (!grant.isMineOri || run.mineOriCount >= grant.mineOriMaxCount) return 0;
    if (!odds || !Happens(odds->RoundMineProbability)) return 0;
    // A fixed share of the allowance, cut to what is left of it so that the total cannot pass the
    // maximum.
    return std::min(grant.mineOriMaxCount / kFindsInAllowance, grant.mineOriMaxCount - run.mineOriCount);
}

int DrawMonsterOri(const NGInGameData& run, const InfiniteModeBonus* odds) {
    const InGameBonusReward grant = run.inGameBonusReward.value_or(InGameBonusReward());
    if (!grant.isMonsterOri || run.monsterOriCount >= grant.monsterOriMaxCount) return 0;
    if (!odds || !Happens(odds->MonsterProbability)) return 0;
    return Random::Range(1, std::min(grant.monsterOriMaxCount - run.monsterOriCount, kDropLimit));
}
