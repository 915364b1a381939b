#include "support/DeadEndTest.h"

namespace {

// A name that was not taken keeps its button off until the name is typed again.
const std::vector<DeadEndRow> kRows = {
    {"Nickname",
     "NickNameCreate",
     {"include tests/journeys/steps/accept-terms.drive", "tap btAuthGuest", "until popup PopupBoxNickname",
      "type inputFieldNickName Bloop"},
     {"tap btCreate"},
     {"type inputFieldNickName Bloopy", "tap btCreate", "until visible objConnectWalletGroup", "tap btOnClickNo",
      "until scene Lobby"}},
};

DEAD_END_ROWS(Login, kRows);

}  // namespace
