/*
 * Drives the client's sign-in, linking, session and version requests against a scripted backend. A
 * test starts a request, reads its body while it waits, answers it with success, a refusal or a
 * failure, and then checks what was published, shown and remembered. The fixture's helpers bundle
 * the recurring pairs of request and answer, so an answer must come after the request it belongs
 * to. Delays are covered by running the engine just short of a limit and then just past it.
 */
#include "backend/ClientTest.h"
#include "core/scenes/LoadManager.h"
#include "platform/base/Time.h"
#include "platform/system/Settings.h"
#include "strings/Backend.h"
#include "strings/Login.h"

namespace {

using enum EAuthType;

class SignInTest : public ClientTest {
protected:
    // The sign-in requests are compared with the real title's id, and the version gate test needs
    // a start that differs from the Beta it switches to.
    SignInTest() { user.SetPatchType(EPatchType::Real); }

    // PlayFabAuthenticate takes no arguments: it works from the type and key the client holds, so
    // both are set first.
    void Authenticate(EAuthType type, const std::string& key = "secret-key") {
        client.SetAuthType(type);
        client.SetAuthKey(key);
        client.PlayFabAuthenticate();
    }
    // Two answers are needed, because the login's success is followed by a request for the account
    // info, which would otherwise stay waiting and take the next answer of the test.
    void SignInAsGuest() {
        Authenticate(GuestAuth, "guest-key");
        backend.signedIn = true;
        backend.Succeed(op::LoginResult{"P7", {"T7"}, PlayerProfile{"0.0.7"}});
        backend.Succeed(op::GetAccountInfo::Result{{"T7"}});
    }
    // The loading display is switched on first, so that a test can see a declined link switch it
    // off again.
    void LinkEmail() {
        user.LoadingSetActive(true);
        client.SetAuthType(FirebaseAuth);
        client.SetAuthKey("mail-key");
        client.PlayfabFireabaseAuthenticate();
    }
    void SaveSession() {
        client.SessionSaveReq();
        backend.Succeed(op::Done{});
    }
    // The session travels as JSON text inside a named value, so the id is wrapped twice before it
    // is sent.
    void AnswerSession(const std::string& id) {
        backend.Succeed(op::NamedValues{{{{"LoginSession", ToJsonText(PLoginSession{id})}}}});
    }
    // Type and key are joined by a space, so a signed-out client reads "None " with nothing behind
    // the space.
    std::string Remembered() { return EnumName(client.AuthType()) + " " + client.AuthKey(); }
};

// The texts in onError and onBan are what OnLoginResult published, and an empty one means that it
// stayed silent. The suffix "after popup" pins the order: a Google failure shows its popup before
// it publishes, a guest's failure publishes first. Facebook's credential is the token of the
// Facebook service, not the key passed in.
TEST_F(SignInTest, EachKindHasItsRequestAndItsFailureSteps) {
    const struct {
        EAuthType type;
        std::string operation, field, credential, onError, onBan;
    } routes[] = {{GuestAuth, "LoginWithCustomID", "CustomId", "secret-key", "false", ""},
                  {FirebaseAuth, "LoginWithCustomID", "CustomId", "secret-key", "false", "false after popup"},
                  {GoogleInApple, "LoginWithGoogleAccount", "ServerAuthCode", "secret-key", "false after popup",
                   "false after popup"},
                  {AppleAuth, "LoginWithApple", "IdentityToken", "secret-key", "false", "false"},
                  {FacebookAuth, "LoginWithFacebook", "AccessToken", "facebook-token", "false", "false"}};
    Hear(client.OnLoginResult);
    for (const auto& route : routes) {
        SCOPED_TRACE(EnumName(route.type));
        Authenticate(route.type);
        ASSERT_THAT(backend.Waiting(), ElementsAre(route.operation));
        EXPECT_EQ(backend.Body()[route.field].AsString(), route.credential);
        // The guest request is the one that carries no title id; a missing field reads as a null
        // Json.
        EXPECT_EQ(backend.Body()["TitleId"], route.type == GuestAuth ? Json() : Json(Settings::Get("titleIdReal")));
        backend.Fail();
        EXPECT_EQ(Join(heard, ","), route.onError);
        EXPECT_EQ(Messages().size(), route.type == FirebaseAuth ? 0u : 1u);
        // Credentials must stay out of the log, on the failure path too.
        EXPECT_FALSE(WasLogged(route.credential));
        // Without this the second failure's checks would also see the messages and results of the
        // first.
        Clear();

        Authenticate(route.type);
        backend.Fail(BackendErrorCode::AccountBanned);
        EXPECT_EQ(Join(heard, ","), route.onBan);
        EXPECT_THAT(Messages(), ElementsAre(testing::StartsWith("Ban!")));
        Clear();
    }
    // The loop fails two Facebook sign-ins, one plainly and one by a ban, and together they log
    // out once.
    EXPECT_EQ(facebook.logOuts, 1);

    Authenticate(EAuthType(11));
    // With Play Games signed in, its own code replaces the "secret-key" passed in, both in the
    // request and in the key the client keeps.
    playGames.authenticated = true;
    Authenticate(GooglePlayGames);
    EXPECT_EQ(backend.Body()["ServerAuthCode"].AsString(), "games-code");
    EXPECT_EQ(client.AuthKey(), "games-code");
}

TEST_F(SignInTest, SuccessFillsThePlayerAndSignOutForgetsTheKeys) {
    SignInAsGuest();
    EXPECT_EQ(Join({user.userNumber, user.userPlayerID, user.walletAccountID}, " "), "P7 T7 0.0.7");
    client.LoginCheckReq();
    EXPECT_EQ(backend.Body()["Entity"]["Id"].AsString(), "T7");

    // Set by hand, so that the sign-out has a Play Games session to end.
    playGames.authenticated = true;
    client.LogOutPlayFab();
    EXPECT_EQ(Remembered(), "None ");
    EXPECT_FALSE(backend.signedIn || playGames.authenticated);
}

TEST_F(SignInTest, AFacebookErrorFailsTheSignInButEndsALinkSilently) {
    Hear(client.OnLoginResult);
    facebook.error = "denied";
    client.PlayFabFacebookAuthenticate();
    // No sign-in type has been chosen yet, so the call counts as a link and its error is not
    // published.
    EXPECT_THAT(heard, IsEmpty());
    Authenticate(FacebookAuth);
    // Neither an error nor a token is a failed sign-in as well, which accounts for the second
    // "false".
    facebook.error = facebook.token = "";
    client.PlayFabFacebookAuthenticate();
    EXPECT_THAT(heard, ElementsAre("false", "false"));
    EXPECT_THAT(backend.Waiting(), IsEmpty());
}

TEST_F(SignInTest, AnEmailLinkThatFailsOrIsDeclinedKeepsTheGuestsKey) {
    SignInAsGuest();
    LinkEmail();
    // LinkEmail has already put "mail-key" into the client, so a failure has to bring the guest's
    // type and key back.
    backend.Fail();
    EXPECT_EQ(Remembered(), "GuestAuth guest-key");
    Clear();

    LinkEmail();
    backend.Fail(BackendErrorCode::LinkedIdentifierAlreadyClaimed);
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::AccountAlreadyLinkedQuestion)));
    PressNo();
    EXPECT_EQ(Remembered(), "GuestAuth guest-key");
    // Declining ends the link completely: the loading display is gone and no forced request is
    // left waiting.
    EXPECT_FALSE(user.loadingObject);
    EXPECT_THAT(backend.Waiting(), IsEmpty());
}

TEST_F(SignInTest, ATakeOverForcesTheLinkAndTheApplicationQuits) {
    SignInAsGuest();
    LinkEmail();
    EXPECT_FALSE(backend.Body()["ForceLink"].AsBool());
    backend.Fail(BackendErrorCode::LinkedIdentifierAlreadyClaimed);
    PressYes();
    // The whole body is compared: the retry repeats the key and differs from the first request in
    // the force flag alone.
    EXPECT_EQ(backend.Body().Dump(), R"({"CustomId":"mail-key","ForceLink":true})");
    backend.Succeed(op::Done{});
    EXPECT_EQ(Remembered(), "FirebaseAuth mail-key");

    // The quit counts real time: with the game's time stopped, 9.9 seconds are too few and 10.1
    // are enough.
    Time::SetScale(0);
    engine->RunFor(9.9);
    EXPECT_FALSE(Application::IsQuitting());
    engine->RunFor(0.2);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(SignInTest, TheVersionGateSwitchesTheTitleBeforeItPublishes) {
    // The patch type is read inside the listener, at the moment of publishing. "Beta" in the first
    // entry therefore shows that the switch came before the announcement.
    client.OnCenterServerAck.Subscribe(&listener, [&](const PServerInfo& info) {
        Note(Format("{0} {1} {2} {3}", info.errorCode, info.updateType, info.serverStatus, user.patchType()));
    });
    // Three requests wait together and are answered in turn: an acceptance, refusal 7, and a
    // failure that is reported as -1. The last two read as offline but leave the title on Beta.
    for (int i = 0; i < 3; ++i) client.CenterServerReq();
    backend.Return({{"PatchType", "1"}, {"UpdateType", "\"SelectUpdate\""}, {"ServerOpenStatus", "2"}});
    backend.Refuse(7);
    backend.Fail();
    EXPECT_THAT(heard, ElementsAre("0 SelectUpdate Online Beta", "7 None Offline Beta after popup",
                                   "-1 None Offline Beta after popup"));
    EXPECT_EQ(backend.title, Settings::Get("titleIdBeta"));
}

TEST_F(SignInTest, TheLoginCheckSetsTheClockAndOneItem) {
    // The item is already owned with no uses left, so the 5 can only come from the answer's item.
    user.inventoryItems = {{.ItemId = "ticket.1", .RemainingUses = 0}};
    Hear(client.OnLoginCheckAck);
    client.LoginCheckReq();
    backend.Return(
        {{"UtcTime", ToJsonText(start.AddHours(2))}, {"ItemInstance", R"({"ItemId":"ticket.1","RemainingUses":5})"}});
    EXPECT_EQ(user.nowTime(), start.AddHours(2));
    EXPECT_EQ(user.TicketCount(), 5);

    client.LoginCheckReq();
    // This answer has no time and a null item. It is published as "false", yet its user info is
    // still taken over.
    backend.Return({{"UserInfo", R"({"nickName":"Bo"})"}, {"ItemInstance", "null"}});
    EXPECT_THAT(heard, ElementsAre("true", "false"));
    EXPECT_EQ(user.userNickName(), "Bo");
}

TEST_F(SignInTest, OneGuardRunsAndOnlyWhileThisDeviceHoldsASession) {
    // Saving twice must not start a second guard: after 30 seconds exactly one request may be
    // waiting.
    SaveSession();
    SaveSession();
    EXPECT_THAT(user.loginSession.session, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    engine->RunFor(30.1);
    ASSERT_THAT(backend.Waiting(), ElementsAre("GetUserData"));
    AnswerSession(user.loginSession.session);

    client.LogOutPlayFab();
    engine->RunFor(30.1);
    // Signing in again without saving a session does not bring the guard back.
    SignInAsGuest();
    engine->RunFor(30.1);
    EXPECT_THAT(backend.Waiting(), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(SignInTest, AnotherDevicesSessionEndsTheApplication) {
    SaveSession();
    Hear(client.OnSessionCheck);
    client.SessionCheck();
    AnswerSession("other");
    EXPECT_THAT(heard, ElementsAre("false"));
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::SessionTakenOver)));
    engine->RunFor(10.1);
    EXPECT_TRUE(Application::IsQuitting());
}

// An answer that cannot tell whose session it is is logged and tells nobody anything, and the game goes on.
TEST_F(SignInTest, ASessionAnswerWithoutTheSessionPublishesNothing) {
    SaveSession();
    Hear(client.OnSessionCheck);
    for (const op::NamedValues& answer : {op::NamedValues{}, op::NamedValues{{{{"Other", "1"}}}}}) {
        // The mark is taken before the check, so that the first answer's error line is not counted
        // again for the second.
        const int mark = Log::LineCount();
        client.SessionCheck();
        backend.Succeed(answer);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_THAT(Messages(), IsEmpty());
        const std::vector<Log::Line>& recent = Log::Recent();
        // The log may keep fewer lines than were written since the mark. The smaller number keeps
        // the iterator inside the list: with 30 new lines and 20 kept, it starts at the first of
        // the 20.
        const auto fresh = recent.end() - std::min<std::ptrdiff_t>(Log::LineCount() - mark, std::ssize(recent));
        EXPECT_EQ(std::count_if(fresh, recent.end(),
                                [](const Log::Line& line) {
                                    return line.level == Log::Level::Error &&
                                           line.text == "Get LoginSession ContainsKey is null.! ";
                                }),
                  1);
    }
    // Runs past the 10 seconds after which a lost session would have quit.
    engine->RunFor(10.1);
    EXPECT_FALSE(Application::IsQuitting());
}

// The stopped run stops no real time: the game quits 10 seconds later all the same.
TEST_F(SignInTest, InARunALostSessionFreezesTheGameAndQuitsTenSecondsLater) {
    // The next scene is what tells the client that a run is on; no scene is loaded here.
    LoadManager::nextScene = SceneType::Game;
    client.SessionCheck();
    AnswerSession("other");
    engine->RunFor(9.5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Application::IsQuitting());
    engine->RunFor(1);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(SignInTest, AClaimedFacebookAccountIsTakenOverOnYes) {
    client.PlayFabFacebookAuthenticate();
    backend.Fail(BackendErrorCode::LinkedAccountAlreadyClaimed);
    PressYes();
    EXPECT_EQ(backend.Body().Dump(), R"({"AccessToken":"facebook-token","ForceLink":true})");
    backend.Succeed(op::Done{});
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::AccountLinkDone)));
    // The second yes answers the notice that the link is done, and the quit follows at once,
    // without the wait of an email take-over.
    PressYes();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(SignInTest, OnlyLinkedAccountsGetATextEvenWithoutALabel) {
    client.GetLinkedAccounts();
    // The identity is present but blank. Its presence decides, so it gets a text, while the two
    // accounts that are absent get none.
    backend.Succeed(op::GetAccountInfo::Result{.CustomIdInfo = LinkedIdentity{}});
    EXPECT_NE(user.customIdInfo, "");
    EXPECT_EQ(user.facebookInfo + user.googleInfo, "");
}

}  // namespace
