#pragma once

// Where a battle stands: before its first round, between two rounds, in one, or over.
enum class GameState { Wait, RoundWait, Play, End };
