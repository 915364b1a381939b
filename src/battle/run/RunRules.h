#pragma once

#include <vector>

#include "records/InfiniteMode.h"

class NGInGameData;

// A round's row, or null where the table has a gap. Past its end the last row serves, and the one before it for a boss.
const InfiniteModeRound* FindRoundRow(const std::vector<InfiniteModeRound>& rows, int round, bool forBoss);
// The health of a wave's monsters, which goes on growing past the end of the table.
int WaveMonsterHP(const InfiniteModeRound& row, int round, int rowCount);
// The half seconds that the monster of this index waits at the gate.
int StartSteps(float spawnSeconds, int index);
int PauseAfterTimeOut(int survivors);

// The Darazadezu that the mine finds in one pause and that one kill drops, within the run's allowances. Mostly 0.
int DrawMineOri(const NGInGameData& run, const InfiniteModeBonus* odds);
int DrawMonsterOri(const NGInGameData& run, const InfiniteModeBonus* odds);
