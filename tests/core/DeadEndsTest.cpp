#include "core/player/UserManager.h"
#include "core/wallet/WalletManager.h"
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

// A wallet reset that is answered while the login scene shows uses up its mail item under the loading overlay, which
// goes with the answer, whatever it is. The login scene listens for it when the terms were accepted before it started.
using LoginWalletReset = GameTest;

TEST_F(LoginWalletReset, ClaimsTheMailItemAndLiftsTheOverlay) {
    Play({"include tests/journeys/steps/lobby.drive", "include tests/journeys/steps/sign-out.drive", "tap btAuthGuest",
          "until popup PopupBoxNickname", "type inputFieldNickName Rival", "tap btCreate",
          "until visible objConnectWalletGroup"});
    for (const char* failure : {"fail MailReceive transport", "fail MailReceive garbage", "wait 0"}) {
        Play({failure});
        UserManager::Ins().disconnectWallet = "qv.changewallet";
        WalletManager::Ins().ResetComplete.Publish(true);
        Play({"wait 1"});
        EXPECT_FALSE(UserManager::Ins().loadingObject) << failure;
        while (PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxYes)) Play({"tap PopupBoxYes/btYes", "wait 0.5"});
    }
    Play({"tap btOnClickNo", "until scene Lobby"});
}

}  // namespace
