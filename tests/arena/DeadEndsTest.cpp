/*
 * Lists what a player must still be able to do on the arena screens after one backend request has
 * failed. Each row names a screen and a request, then holds three scripts: the steps that lead up
 * to the request, the steps that set it off, and the steps that must work once it has failed. The
 * longer lead-up scripts are built by adding steps to shorter ones, so a change to an early list
 * reaches the rows built on it. The last script carries on from the state the failure left and
 * does not start the game afresh.
 */
#include "support/DeadEndTest.h"

namespace {

// Comes first in the lists that start a journey. The lists for use after a failure leave it out,
// because the player is by then in the lobby or on an arena screen and starting again would hide a
// dead end.
const std::string kWalletLobby = "include tests/journeys/steps/lobby-with-wallet.drive";

// Waits for the popup to open and then for the loading popup to go, so steps added behind this
// list begin on a loaded arena lobby. Without the second wait a tap could come while the data is
// still on its way.
const std::vector<std::string> kArena = {kWalletLobby, "tap btArena", "until popup PopupBoxArenaLobby",
                                         "until gone PopupBoxLoading"};
// Opens the arena a second time from the main lobby. The last step asks for a visible Enemy, since
// an open popup alone would not prove that the opponents arrived.
const std::vector<std::string> kArenaAgain = {"tap btArena", "until popup PopupBoxArenaLobby",
                                              "until gone PopupBoxLoading", "until visible Enemy"};
// These lists add to one another while the program starts up, and objects in one source file are
// initialised from top to bottom. A list must therefore stand below the ones it is built from, or
// it would copy them while they are still empty.
const std::vector<std::string> kTeam =
    kArena +
    std::vector<std::string>{"tap btTeamSetting", "until popup PopupBoxArenaTeam", "until gone PopupBoxLoading"};
// A rented slime, for 10 of the 150 Slime Stones, in the list of the party editor.
const std::vector<std::string> kRented =
    kTeam + std::vector<std::string>{"tap btRent", "tap PopupBoxArenaSlimeRental/btRent", "until visible SlimeCard",
                                     "expect txVM 140"};
// After one battle the player has a party and is back in the arena lobby.
const std::vector<std::string> kFought = {kWalletLobby, "arena battle",
                                          "include tests/journeys/steps/watch-arena-battle.drive"};
// The buff screen after its first visit, which shows the tutorial.
const std::vector<std::string> kBuff =
    kArena + std::vector<std::string>{"tap btBuff", "until popup PopupBoxArenaBuffTuto", "tap btDone",
                                      "until gone PopupBoxArenaBuffTuto", "until gone PopupBoxLoading"};
// The start for the rows that reset or lock a buff, as both need one that has been opened.
const std::vector<std::string> kBuffOpened =
    kBuff + std::vector<std::string>{"tap btOpenBuff", "until gone PopupBoxLoading"};
// A failed buff request closes the screen.
const std::vector<std::string> kBuffAgain = {"until gone PopupBoxArenaBuff", "tap btBuff",
                                             "until popup PopupBoxArenaBuff", "until gone PopupBoxLoading"};
// Serves both to set off StartArena and to try it again, so it has to work twice from the arena
// lobby. The retry adds a wait for the Arena scene, which shows that the second attempt got
// through.
const std::vector<std::string> kFight = {"tap Enemy[0]/btBattle", "tap PopupBoxVideo/btCancel"};

// The last script depends on what a failure leaves open: the defence log tab is just tapped again,
// while the ranking row first waits for its popup to close. RentSlime also checks the price: txVM
// still reads 150 after the failure and 140 after the retry, so the failed attempt cost nothing.
// GetArenaBuffInfo visits the buff screen once and goes back before its failing tap, because a
// first visit brings up the tutorial, which kBuffAgain does not expect.
const std::vector<DeadEndRow> kRows = {
    {"ArenaLobby", "GetUserInventory", {kWalletLobby}, {"tap btArena"}, kArenaAgain},
    {"ArenaLobby", "GetArenaInfo", {kWalletLobby}, {"tap btArena"}, kArenaAgain},
    {"ArenaLobby",
     "GetArenaBattleLog",
     kArena,
     {"tap btTabDefenceLog"},
     {"tap btTabDefenceLog", "until gone PopupBoxLoading", "until visible objNoDefenceLog"}},
    {"ArenaLobby",
     "GetArenaSeasonHistory",
     kArena,
     {"tap btTabSeaswonReward"},
     {"tap btTabSeaswonReward", "until gone PopupBoxLoading", "tap btTabOpponentsList", "until visible Enemy"}},
    {"ArenaLobby",
     "RefreshArenaOpponent",
     kArena,
     {"tap btRefresh", "tap PopupBoxArenaRefresh/btRefresh"},
     {"tap btRefresh", "tap PopupBoxArenaRefresh/btRefresh", "until gone PopupBoxLoading", "until visible Enemy"}},
    {"Ranking",
     "GetArenaRanking",
     kArena,
     {"tap btRanking"},
     {"until gone PopupBoxArenaRanking", "tap btRanking", "until popup PopupBoxArenaRanking",
      "until gone PopupBoxLoading"}},
    {"ArenaLobby", "StartArena", kFought, kFight, kFight + std::vector<std::string>{"until scene Arena"}},
    // The first visit to the party editor also records that the arena has been shown.
    {"Team",
     "TutoDone",
     kArena,
     {"tap btTeamSetting"},
     {"until popup PopupBoxArenaTeam", "until gone PopupBoxLoading"}},
    {"Team",
     "GetSlimeInfos",
     kArena,
     {"tap btTeamSetting"},
     {"tap PopupBoxArenaTeam/btClose", "until gone PopupBoxArenaTeam", "tap btTeamSetting",
      "until popup PopupBoxArenaTeam", "until gone PopupBoxLoading", "tap btRent",
      "until popup PopupBoxArenaSlimeRental"}},
    {"Rental",
     "RentSlime",
     kTeam + std::vector<std::string>{"tap btRent", "until popup PopupBoxArenaSlimeRental"},
     {"tap PopupBoxArenaSlimeRental/btRent"},
     {"expect txVM 150", "tap btRent", "tap PopupBoxArenaSlimeRental/btRent", "until visible SlimeCard",
      "expect txVM 140"}},
    {"Rental",
     "DischargeSlime",
     kRented + std::vector<std::string>{"tap SlimeCard/btDetailInfo", "tap btExtend", "until popup PopupBoxRentalInfo"},
     {"tap btDischarge", "tap btYes"},
     {"until gone PopupBoxRentalInfo", "until gone PopupBoxLoading", "tap SlimeInfo/btClose", "tap btDone"}},
    {"Rental",
     "ExtendSlime",
     kRented + std::vector<std::string>{"skip 169", "tap SlimeCard/btDetailInfo", "tap btExtend",
                                        "until popup PopupBoxRentalInfo"},
     {"tap btRental"},
     {"until gone PopupBoxRentalInfo", "until gone PopupBoxLoading", "tap SlimeInfo/btClose", "tap btDone"}},
    // The defence log of a player whom another has attacked.
    {"DefenceLog",
     "GetArenaDetailLog",
     {"include tests/journeys/steps/rival-attacks-bloop.drive"},
     {"tap btResultChart"},
     {"tap btResultChart", "until popup PopupBoxArenaResultChart"}},
    // A failed save closes the editor all the same, so the party is chosen again.
    {"Team",
     "SetArenaParty",
     kRented + std::vector<std::string>{"tap SlimeCard/btClickContent"},
     {"tap btDone"},
     {"until gone PopupBoxArenaTeam", "tap btTeamSetting", "until popup PopupBoxArenaTeam",
      "until gone PopupBoxLoading", "tap SlimeCard/btClickContent", "tap btDone", "until gone PopupBoxArenaTeam",
      "until visible myTeamInfo/SlimeCard"}},
    {"Buff",
     "GetArenaBuffInfo",
     kBuff + std::vector<std::string>{"back", "until gone PopupBoxArenaBuff"},
     {"tap btBuff"},
     kBuffAgain},
    {"Buff",
     "OpenArenaBuff",
     kBuff,
     {"tap btOpenBuff"},
     kBuffAgain + std::vector<std::string>{"tap btOpenBuff", "until gone PopupBoxLoading", "until visible txStatName"}},
    {"Buff",
     "RestoreArenaBuff",
     kBuffOpened,
     {"tap btResetBuff"},
     kBuffAgain +
         std::vector<std::string>{"tap btResetBuff", "until gone PopupBoxLoading", "until visible txStatName"}},
    {"Buff",
     "LockBuff",
     kBuffOpened,
     {"tap btLock"},
     kBuffAgain + std::vector<std::string>{"tap btLock", "until gone PopupBoxLoading"}},
    // A battle given up once the surrender button takes taps; the report of a lost one can be sent again or left.
    {"Battle",
     "EndArena",
     {"include tests/journeys/steps/lobby.drive", "arena battle largest 5", "until scene Arena", "wait 11",
      "tap btSurrend", "until popup PopupBoxYesNo"},
     {"tap btYes"},
     {"until visible btSendAgain 30", "tap btSendAgain", "until popup PopupBoxArenaResult 30", "until visible objLose",
      "tap PopupBoxArenaResult/btClose", "until scene Lobby 60"}},
};

// Hands the table over under the name Arena. It has to follow kRows, and a new case needs just
// another row above.
DEAD_END_ROWS(Arena, kRows);

}  // namespace
