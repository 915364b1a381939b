#include "driver/TutorialSteps.h"
#include "support/DeadEndTest.h"

namespace {

const std::string kLobby = "include tests/journeys/steps/lobby.drive";
const std::string kTutorial = "include tests/journeys/steps/tutorial.drive";
const std::vector<std::string> kStart = {"tap btGameStart", "tap PopupBoxMapselect/btYes",
                                         "tap PopupBoxVideo/btCancel"};

// The tutorial up to its last step, the one that reports it done.
const std::vector<std::string> kTutorialTaught = [] {
    std::vector<std::string> lines = {kLobby, "tap btGameStart", "until scene Tuto"};
    const std::vector<std::string>& steps = TutorialSteps();
    lines.insert(lines.end(), steps.begin(), steps.end() - 2);
    return lines;
}();

// A run without a single slime, lost.
const std::vector<std::string> kLost = {"include tests/journeys/steps/run.drive", "until popup PopupBoxGameOver 900",
                                        "wait 1"};
const std::vector<std::string> kToLobby = {"tap btMain", "until scene Lobby"};

const std::vector<DeadEndRow> kRows = {
    {"Lobby", "GameStart", {kLobby, kTutorial}, kStart, kStart + std::vector<std::string>{"until scene Game"}},
    {"Tutorial",
     "TutoDone",
     kTutorialTaught,
     {"tap imgTutoMask8/btTutoSpot"},
     {"tap imgTutoMask8/btTutoSpot", "until scene Lobby"}},
    // No new run takes the place of one whose report failed; the report goes out again with the next press.
    {"GameOver",
     "GameEnd",
     kLost + std::vector<std::string>{"tap objRetry", "until popup PopupBoxVideo"},
     {"tap PopupBoxVideo/btCancel"},
     {"tap btMain", "until scene Lobby", "expect txBestRound Best round 5"}},
    // Main waits for the report, so that one that fails keeps the player where it can be sent again.
    {"GameOverMain",
     "GameEnd",
     kLost,
     {"tap btMain"},
     {"tap btMain", "until scene Lobby", "expect txBestRound Best round 5"}},
    // The lost run has been reported by then, and the backend revives it no more.
    {"GameOver",
     "GameStart",
     kLost + std::vector<std::string>{"tap objRetry", "until popup PopupBoxVideo"},
     {"tap PopupBoxVideo/btCancel"},
     {"until hidden objRevive", "tap objRetry", "until popup PopupBoxVideo", "tap PopupBoxVideo/btCancel",
      "until gone PopupBoxGameOver"}},
    {"Revive",
     "BuyItemCurrency",
     kLost + std::vector<std::string>{"tap objRevive", "until popup PopupBoxRevive"},
     {"tap btRevive"},
     {"tap btRevive", "until gone PopupBoxGameOver", "expect txLife x 10"}},
    // The purchase has revived the run by then; the backend only hears of it.
    {"Revive",
     "GameResurrect",
     kLost + std::vector<std::string>{"tap objRevive", "until popup PopupBoxRevive"},
     {"tap btRevive"},
     {"until gone PopupBoxGameOver", "expect txLife x 10", "tap btTowerSpawn"}},
};

DEAD_END_ROWS(Battle, kRows);

}  // namespace
