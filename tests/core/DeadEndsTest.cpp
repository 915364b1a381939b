#include "support/DeadEndTest.h"

namespace {

const std::vector<std::string> kWalletOffer = {"include tests/journeys/steps/accept-terms.drive", "tap btAuthGuest",
                                               "include tests/journeys/steps/choose-nickname.drive",
                                               "tap btConnectRuvov"};
// After a failed link the offer stays: the wallet links on another try, and the lobby is a tap away either way.
const std::vector<std::string> kLinkedInLogin = {
    "tap btConnectRuvov", "tap btAttach",     "until popup PopupBoxYes", "contains PopupBoxYes/desc linked!",
    "tap btYes",          "until scene Lobby"};

// A name that was not taken keeps its button off until the name is typed again.
const std::vector<DeadEndRow> kRows = {
    {"Nickname",
     "NickNameCreate",
     {"include tests/journeys/steps/accept-terms.drive", "tap btAuthGuest", "until popup PopupBoxNickname",
      "type inputFieldNickName Bloop"},
     {"tap btCreate"},
     {"type inputFieldNickName Bloopy", "tap btCreate", "until visible objConnectWalletGroup", "tap btOnClickNo",
      "until scene Lobby"}},
    {"LoginWallet", "RegisterAccountId", kWalletOffer, {"tap btAttach"}, kLinkedInLogin},
    {"LoginWallet", "UpdateUserTitleDisplayName", kWalletOffer, {"tap btAttach"}, kLinkedInLogin},
};

DEAD_END_ROWS(Login, kRows);

}  // namespace
