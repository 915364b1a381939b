#include <fstream>

#include "core/identity/AppleAuthorizer.h"
#include "core/login/LoginRules.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/strings/JsonManager.h"
#include "driver/Finder.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"
#include "platform/system/TemporaryFolder.h"
#include "strings/Common.h"
#include "strings/Login.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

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

    // The gate's own refusal is shown first, and the question only once it is answered.
    Play({"fail CenterServer code 3", "tap btRetry", "until popup PopupBoxYes", "wait 1"});
    EXPECT_FALSE(PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxYesNo));
    Play({"tap PopupBoxYes/btYes", "until popup PopupBoxYesNo"});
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

// The first login of each day by the UTC calendar reports the whole days since the account was made, also when less
// than a day has passed; a second login on the same day reports none.
TEST_F(LoginChain, TheRetentionEventGoesOutOncePerUtcDay) {
    Play({"restart --patch-type real --now 2026-01-05T23:00:00Z", "include tests/journeys/steps/accept-terms.drive",
          "tap btAuthGoogle", "tap btMochi", "include tests/journeys/steps/choose-nickname.drive", "tap btOnClickNo",
          "until scene Lobby"});
    for (const char* later : {"wait 1", "skip 1", "skip 24", "wait 1"})
        Play({later, "restart", "include tests/journeys/steps/return-to-lobby.drive"});
    std::vector<std::string> retention;
    std::ifstream log(driver.GetOptions().engine.userFolder + "/analytics.log");
    for (std::string line; std::getline(log, line);) {
        const std::string event = Json::Parse(line)["event"].AsString();
        if (event.starts_with("retention")) retention.push_back(event);
    }
    EXPECT_THAT(retention, ElementsAre("retention_day0", "retention_day0", "retention_day1"));
}

// Answers with the token of the listed account, or fails where there is none, and notes what it was asked.
struct ScriptedAppleSignIn : AppleSignIn {
    void QuickLogin(const std::string& nonce, Callback onDone) override { Answer("quick", quick, nonce, onDone); }
    void LoginWithAppleId(const std::string& nonce, Callback onDone) override { Answer("full", full, nonce, onDone); }
    void Answer(const std::string& kind, const std::string& account, const std::string& nonce, const Callback& onDone) {
        asked.push_back(kind);
        nonces.push_back(nonce);
        onDone(account.empty() ? Result{.error = "no account"} : Result{account + "-token", account + "-code"});
    }
    std::string quick, full;
    std::vector<std::string> asked, nonces;
};

using AppleLogin = EngineTest;

struct Runner : Component {};

TEST_F(AppleLogin, TheNonceIsTheLowerCaseSha256OfTheRawNonce) {
    EXPECT_EQ(AppleAuthorizer::GenerateNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// A failed quick login falls back to the full one; Apple gets the digest of the raw nonce each time.
TEST_F(AppleLogin, AFailedQuickLoginFallsBackToTheFullOne) {
    const struct {
        std::string quick, full;
        std::vector<std::string> asked;
        bool success;
        std::string token;
    } cases[] = {
        {"known", "", {"quick"}, true, "known-token"},
        {"", "chosen", {"quick", "full"}, true, "chosen-token"},
        {"", "", {"quick", "full"}, false, ""},
    };
    for (const auto& test : cases) {
        const auto apple = std::make_shared<ScriptedAppleSignIn>();
        apple->quick = test.quick;
        apple->full = test.full;
        Services::Provide<AppleSignIn>(apple);
        AppleAuthorizer authorizer;
        GameObject::Create("Runner").Add<Runner>().Run(authorizer.coLoginProcess());
        engine->RunFor(0.2);
        EXPECT_TRUE(authorizer.IsLoginDone);
        EXPECT_EQ(apple->asked, test.asked);
        EXPECT_EQ(authorizer.IsLoginSuccess, test.success);
        EXPECT_EQ(authorizer.IdToken, test.token);
        EXPECT_THAT(authorizer.RawNonce, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
        for (const std::string& nonce : apple->nonces)
            EXPECT_EQ(nonce, AppleAuthorizer::GenerateNonce(authorizer.RawNonce));
    }
}

// The mark on the log record: the account's first day is set once, and the day counts by the UTC calendar.
TEST(Retention, TheMarkCountsWholeDaysOncePerCalendarDay) {
    PLogUseData log;
    const DateTime made(2026, 1, 5, 23, 30);
    EXPECT_EQ(MarkRetention(log, made), 0);
    EXPECT_EQ(log.registerDate, made);
    const struct {
        DateTime now;
        std::optional<int> day;
    } logins[] = {
        {DateTime(2026, 1, 5, 23, 59), std::nullopt},
        {DateTime(2026, 1, 6, 0, 10), 0},
        {DateTime(2026, 1, 6, 23, 0), std::nullopt},
        {DateTime(2026, 1, 7, 23, 29), 1},
        {DateTime(2026, 1, 9, 23, 31), 4},
    };
    for (const auto& login : logins) {
        EXPECT_EQ(MarkRetention(log, login.now), login.day) << login.now.ToIso();
        EXPECT_EQ(log.registerDate, made);
    }
}

}  // namespace
