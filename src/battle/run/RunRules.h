#pragma once

#include <vector>

#include "records/RunPace.h"

class NGInGameData;

// The health of a wave's monsters, which goes on growing past the end of the table.
int WaveMonsterHP(const InfiniteModeRound& row, int round, int rowCount);
int PauseAfterTimeOut(int survivors);

// The Darazadezu that the mine finds in one pause and that one kill drops, within the run's allowances. Mostly 0.
int DrawMineOri(const NGInGameData& run, const InfiniteModeBonus* odds);
int DrawMonsterOri(const NGInGameData& run, const InfiniteModeBonus* odds);
