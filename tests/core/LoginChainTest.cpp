#include <fstream>

#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "driver/Finder.h"
#include "platform/base/Format.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"
#include "platform/system/TemporaryFolder.h"
#include "strings/Common.h"
#include "strings/Login.h"
#include "support/GameTest.h"

namespace {

class LoginChain : public GameTest {
protected:
    // Starts the game again with a version gate that gives this build the update type and the server status.
    void RestartWithGate(int updateType, int serverStatus) {
        std::ofstream(gate.Path() + "/ServerStatus.json")
            << R"([{"ClientVersion": ")" << Application::Version() << R"(", "ClientPlatForm": 0, "UpdateType": )"
            << updateType << R"(, "ServerOpenStatus": )" << serverStatus << R"(, "PatchType": 2}])";
        Play({"restart --title-data " + gate.Path()});
    }
    static bool Shows(const std::string& path) { return !Finder::Find(path).empty(); }
    static std::string TextOf(const std::string& path) { return Finder::TextOf(*Finder::Find(path).at(0)).value(); }
    static std::string LastOpened() {
        return Application::OpenedUrls().empty() ? "" : Application::OpenedUrls().back();
    }

    TemporaryFolder gate;
};

// A failed gate request leaves the button that starts over; a forced update and a server that is not open, also by
// a code of the gate itself, end the chain with their question and no such button behind it.
TEST_F(LoginChain, TheVersionGateEndsTheChainAtAForcedUpdateOrAClosedServer) {
    Play({"restart --patch-type real", "include tests/journeys/steps/accept-terms.drive", "fail CenterServer transport",
          "tap btAuthGoogle", "tap btMochi", "until popup PopupBoxYes", "tap PopupBoxYes/btYes", "wait 0.5"});
    EXPECT_TRUE(Shows("btRetry"));

    Play({"fail CenterServer code 3", "tap btRetry", "until popup PopupBoxYesNo"});
    EXPECT_EQ(TextOf("PopupBoxYesNo/desc"), Tr(Str::ServerMaintenance));
    EXPECT_FALSE(Shows("btRetry"));
    Play({"tap PopupBoxYesNo/btYes"});
    EXPECT_EQ(LastOpened(), Settings::Get("serverOffLink"));

    const struct {
        int updateType, serverStatus;
        StringId question;
        const char* popup;
        std::string opens;
    } gates[] = {
        {int(EUpdateType::ForceUpdate), int(EServerOpenStatus::Online), Str::UpdateRequired, "PopupBoxYes",
         UserManager::storeLink()},
        {int(EUpdateType::None), int(EServerOpenStatus::Offline), Str::ServerMaintenance, "PopupBoxYesNo",
         Settings::Get("serverOffLink")},
        {int(EUpdateType::None), int(EServerOpenStatus::Maintainance), Str::ServerMaintenance, "PopupBoxYesNo",
         Settings::Get("serverOffLink")},
    };
    for (const auto& test : gates) {
        SCOPED_TRACE(Format("update {0}, server {1}", test.updateType, test.serverStatus));
        RestartWithGate(test.updateType, test.serverStatus);
        Play({Format("until popup {0}", test.popup), "wait 1"});
        EXPECT_EQ(TextOf(Format("{0}/desc", test.popup)), Tr(test.question));
        EXPECT_FALSE(Shows("btRetry"));
        Play({Format("tap {0}/btYes", test.popup), "wait 1"});
        EXPECT_EQ(LastOpened(), test.opens);
        EXPECT_EQ(Scenes::ActiveName(), "Login");
    }
}

// The nickname that the backend turns down leaves its popup open over the status line.
TEST_F(LoginChain, AFailedNicknameShowsTheStatusLine) {
    Play({"include tests/journeys/steps/accept-terms.drive", "tap btAuthGuest", "until popup PopupBoxNickname",
          "type inputFieldNickName Bloop", "fail NickNameCreate code 3", "tap btCreate", "until popup PopupBoxYes",
          "tap PopupBoxYes/btYes", "wait 0.5"});
    EXPECT_TRUE(PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxNickname));
    EXPECT_TRUE(Shows("txLoginDesc"));
}

// After the nickname, its inventory read runs the chain's later steps again while the wallet offer shows. Whichever
// of them fails, the offer makes way for the button that starts over, and the player gets on from there.
TEST_F(LoginChain, AFailureOfTheSecondPassCanBeAnsweredFromTheLoginScreen) {
    Play({"include tests/journeys/steps/lobby.drive"});
    const char* failures[] = {"GetUserInventory transport", "GetUserData transport", "UpdateUserData transport",
                              "LoginCheck code 3"};
    int player = 0;
    for (const char* failure : failures) {
        SCOPED_TRACE(failure);
        Play({"include tests/journeys/steps/sign-out.drive", "tap btAuthGuest", "until popup PopupBoxNickname",
              Format("type inputFieldNickName Rival{0}", ++player), Format("fail {0}", failure), "tap btCreate",
              "until popup PopupBoxYes", "tap PopupBoxYes/btYes", "tap btRetry", "until visible objConnectWalletGroup",
              "tap btOnClickNo", "until scene Lobby"});
    }
}

}  // namespace
