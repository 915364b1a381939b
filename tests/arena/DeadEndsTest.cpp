#include "support/DeadEndTest.h"

namespace {

// A battle given up once the surrender button takes taps; the report of a lost one can be sent again or left.
const std::vector<DeadEndRow> kRows = {
    {"Battle",
     "EndArena",
     {"include tests/journeys/steps/lobby.drive", "arena battle largest 5", "until scene Arena", "wait 11",
      "tap btSurrend", "until popup PopupBoxYesNo"},
     {"tap btYes"},
     {"until visible btSendAgain 30", "tap btSendAgain", "until popup PopupBoxArenaResult 30", "until visible objLose",
      "tap PopupBoxArenaResult/btClose", "until scene Lobby 60"}},
};

DEAD_END_ROWS(Arena, kRows);

}  // namespace
