/*
 * Plays the running lobby through scripted driver lines and compares the screens with the game's
 * own state. A fixture's constructor brings the game to a starting screen, and the tests then mix
 * taps with direct changes to singletons such as UserManager. Those singletons are shared with the
 * running game, so a change made in a test is seen by the next tap. Script lines run in order, and
 * a "fail" line has to come before the tap that sends the request it names. The later fixtures
 * cover play-time marks and the deletion of an e-mail account.
 */
#include <fstream>

#include "backend/PlayFabManager.h"
#include "core/identity/GFirebase.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "core/wallet/WalletManager.h"
#include "driver/Finder.h"
#include "lobby/hub/EventBannerSwipe.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "local/identity/LocalAuth.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "platform/ui/Box.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;
using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public GameTest {
protected:
    Lobby() { Play({"include tests/journeys/steps/lobby.drive"}); }

    // Changes the player on the backend and lets the lobby hear of it.
    void Edit(const std::function<void(local::Player&)>& work) {
        // The cast is to a reference, so it throws std::bad_cast if the backend in use is not the
        // local one, rather than going on with a null pointer.
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            local::Player player(context, UserManager::Ins().userNumber);
            work(player);
        });
        // The edit happens behind the client's back, so the inventory is requested again and given
        // a moment to arrive. An edit to anything outside the inventory would need its own read
        // here.
        PlayFabManager::Ins().GetUserInventory();
        Play({"wait 0.1"});
    }
    void UseUpTickets() {
        Edit([](local::Player& player) {
            while (player.Uses(TicketItemId()) > 0) player.Consume(TicketItemId());
        });
    }
    void EnterFrom(SceneType scene) {
        LoadManager::LoadScene(SceneType::Lobby, scene);
        // Waiting for Loading first matters: the lobby is usually open already, and "until scene
        // Lobby" alone would be met by the old one.
        Play({"until scene Loading", "until scene Lobby"});
    }
    static std::vector<PopupBoxType> Popups() { return PopupBox::Ins().OpenTypes(); }
};

// The backend's new day refills the tickets, and the lobby reads them again then.
TEST_F(Lobby, CountsDownToTheRefillWhileThereIsNoTicket) {
    UseUpTickets();
    // About 15 hours are left, and skip counts in hours: after 14.99 of them roughly 36 seconds
    // remain, which reads 00:00 and some seconds. The next skip of 0.01 then crosses into the new
    // day.
    Play({"contains txTicketCount 14:59:", "skip 14.99", "contains txTicketCount 00:00:"});
    // The count is checked twice, two seconds apart, so that a countdown returning over the
    // refilled tickets would be noticed.
    Play({"skip 0.01", "wait 2", "expect txTicketCount 5/5", "wait 2", "expect txTicketCount 5/5"});
}

TEST_F(Lobby, AFailedStartCanBeRepeatedAndTheRunGetsItsBoost) {
    Edit([](local::Player& player) { player.Grant("mineboost.1"); });
    Play({"tap mineboost/btBuffOn", "contains desc Days left: 7", "tap btYes"});

    UserManager& user = UserManager::Ins();
    // Publishing false stands for a map choice that was not made, and must open nothing.
    user.OnSelectMap.Publish(false);
    EXPECT_THAT(Popups(), IsEmpty());
    user.OnSelectMap.Publish(true);
    // The failure is set up before the start is sent. Cancelling the video still sends the start,
    // and btYes then closes the error it ends in.
    Play({"fail GameStart transport", "tap PopupBoxVideo/btCancel", "tap btYes"});
    EXPECT_THAT(Popups(), IsEmpty());

    user.OnSelectMap.Publish(true);
    Play({"tap btAds", "until scene Loading"});
    EXPECT_EQ(LoadManager::nextScene, SceneType::Game);
    EXPECT_TRUE(PlayFabManager::Ins().Ads);
    EXPECT_TRUE(user.ingameData.mineBoost);
    EXPECT_TRUE(user.ingameData.inGameBonusReward.has_value());
    // The failed start took no ticket: 5 less the one successful run leaves 4.
    EXPECT_EQ(user.TicketCount(), 4);
}

TEST_F(Lobby, ARunWithoutATicketNeedsAYes) {
    UseUpTickets();
    UserManager::Ins().OnSelectMap.Publish(true);
    Play({"tap btNo", "wait 0.2"});
    // nextScene keeps the last scene asked for, so it still reads Lobby if the refusal started
    // nothing.
    EXPECT_EQ(LoadManager::nextScene, SceneType::Lobby);
    UserManager::Ins().OnSelectMap.Publish(true);
    Play({"contains desc no tickets", "tap btYes", "until scene Loading"});
    EXPECT_EQ(LoadManager::nextScene, SceneType::Game);
}

TEST_F(Lobby, MaintenanceStopsRunsButNotTheTutorial) {
    // The ban window has to contain the game's current day, or the first tap would not meet the
    // maintenance popup. The schedule is stored as a list with one entry.
    const ManageData closed{.GameBanTimeStart = "2026-01-01", .GameBanTimeEnd = "2026-02-01"};
    TitleData::Current().Store("ManageData", ToJsonText(std::vector{closed}));
    UserManager::Ins().userInfo.isTutoClear = true;
    Play({"tap btGameStart", "contains desc maintenance", "tap btYes"});
    // The schedule stays closed here; only the tutorial flag changes, so the flag alone decides
    // that this start goes through.
    UserManager::Ins().userInfo.isTutoClear = false;
    Play({"tap btGameStart"});
    EXPECT_EQ(LoadManager::nextScene, SceneType::Tuto);
}

TEST_F(Lobby, AsksForAReviewAfterTheLastTicketUntilThePlayerAgrees) {
    // Each arrival changes one condition: from a run with tickets left there is no question, and
    // from the tutorial without tickets there is none either. A run without tickets asks, asks
    // again after a no, and stays quiet after a yes.
    EnterFrom(SceneType::Game);
    EXPECT_THAT(Popups(), IsEmpty());
    UseUpTickets();
    EnterFrom(SceneType::Tuto);
    EXPECT_THAT(Popups(), IsEmpty());
    EnterFrom(SceneType::Game);
    Play({"tap btNo"});
    EnterFrom(SceneType::Game);
    Play({"tap btYes", "opened store"});
    EnterFrom(SceneType::Game);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Lobby, AFailedRequestLeavesTheLobbyUsable) {
    const std::tuple<std::string, std::string> routes[] = {{"GetUserData", "btShop"},
                                                           {"GetNFTExchange", "btNFTMarket"},
                                                           {"GetTitleNews", "btNotice"},
                                                           {"GetAccountInfo", "btSetting"}};
    // The market button is on the token menu's page, so that page is opened once before the twelve
    // rounds.
    Play({"tap btTokenMenu"});
    for (const auto& [request, button] : routes) {
        for (const char* failure : {"code 1000", "transport", "garbage"}) {
            SCOPED_TRACE(request + " " + failure);
            Play({Format("fail {0} {1}", request, failure), "tap " + button, "until popup PopupBoxYes 1", "tap btYes"});
            // Depending on the request, the screen itself may still be open under the error, so it
            // is closed only if something is left.
            if (!Popups().empty()) Play({"back"});
            // This stops the test, because a popup left open would cover the button of the next
            // round and blur which request went wrong.
            ASSERT_THAT(Popups(), IsEmpty());
            // A screen that halts game time while open must have set it going again, even when its
            // request failed.
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}

// Only a wallet id of its own counts as linked: until then the wallet button shows and the arena asks for a link.
TEST_F(Lobby, TheArenaWaitsForALinkedWallet) {
    UserManager& user = UserManager::Ins();
    const auto refresh = [] { WalletManager::Ins().CompleteConnectRuvovWalletInLobby.Publish(true); };
    // All four count as not linked: empty, two spellings of none, and the player's own id standing
    // in the wallet's place.
    for (const std::string& id : {std::string(), std::string("None"), std::string("0.0.None"), user.userPlayerID}) {
        SCOPED_TRACE(id);
        user.walletAccountID = id;
        refresh();
        Play({"until visible btRuvovWalletPopup", "tap btArena", "until popup PopupBoxRuvovWalletLink",
              "contains desc You need a linked wallet", "tap btNo"});
        EXPECT_THAT(Popups(), IsEmpty());
    }
    user.walletAccountID = "0.0.7";
    refresh();
    Play({"until hidden btRuvovWalletPopup", "tap btArena", "until popup PopupBoxArenaLobby"});
}

TEST_F(Lobby, OnlyTheChosenMenuPageStays) {
    // The second tap on btEventMenu checks that choosing the open page again leaves it open
    // instead of closing it.
    Play({"tap btTokenMenu", "until hidden btGameStart", "tap btEventMenu", "tap btEventMenu", "until hidden btStaking",
          "until visible btRoulette", "tap backToMainMenu", "until hidden btRoulette", "until visible btGameStart"});
}

// A dot hidden since the lobby started comes back as soon as its flag is set again.
TEST_F(Lobby, NoticeDotsFollowTheirFlagWhileTheLobbyIsOpen) {
    // It starts with false so that the first true has to bring back a dot that was really hidden.
    for (const bool on : {false, true, false, true}) {
        UserManager::Ins().SetNoticeDot(NoticeDot::Notice_Mail, on);
        Play({on ? "until visible btMail/Dot" : "until hidden btMail/Dot"});
    }
}

TEST_F(Lobby, BannersMoveOnByThemselvesAndFollowASwipe) {
    const GameObject& carousel = *Finder::Find("eventBanners").at(0);
    // This is a reference into the live component, so later reads see the current banner. It holds
    // only while this lobby scene stays loaded.
    const int& banner = carousel.Require<EventBannerSwipe>().btnNumber;
    const Rect frame = carousel.GetBox()->ScreenRect();
    const auto swipe = [&](float widths) {
        driver.Drag(frame.Center(), frame.Center() + Vec2{frame.size.x * widths, 0});
        Play({"wait 0.6"});
        return banner;
    };
    // Starting at 0, a swipe to the right stays at the first banner and a tenth of the width is
    // too short to move. Two swipes of -0.3 lead to 1 and 2, -0.4 stays at the last, and 0.3 goes
    // back to 1. The braces guarantee that the swipes run from left to right.
    const std::vector<int> visited{swipe(0.4f), swipe(-0.1f), swipe(-0.3f), swipe(-0.3f), swipe(-0.4f), swipe(0.3f)};
    EXPECT_THAT(visited, ElementsAre(0, 0, 1, 2, 2, 1));
    // A swipe that begins on a banner must not also count as a tap that opens something.
    EXPECT_THAT(Popups(), IsEmpty());

    // Moving by itself, the carousel goes from 1 to 2 and then wraps round to 0, which a swipe
    // does not do.
    Play({"wait 5"});
    EXPECT_EQ(banner, 2);
    Play({"wait 5"});
    EXPECT_EQ(banner, 0);
}

// A link shows only where it opens, which is a web address once the blanks around it are gone.
TEST_F(Lobby, NewsOfferOnlyTheLinksThatOpenAndSurviveABrokenBody) {
    Play({"tap btNotice", "until visible btLink"});
    // The first body needs its own raw string delimiter, because the text alert(1)" contains the
    // sequence that would end a plain one.
    PlayFabManager::Ins().OnReadTitleNews.Publish({
        {.Body = R"json({"contents": "one\\ntwo", "link1": "javascript:alert(1)", "link2": " https://example.org/a ",
                     "link3": "file:///etc/passwd", "link4": "intent://scan#Intent;end", "link5": "mailto:a@example.org"})json"},
        {.Body = R"({"link1": "", "link2": "\tHTTP://example.org/b", "link3": "example.org", "link4": "https:x",
                     "link5": "\u00a0https://example.org/c\u3000"})"},
        {.Body = "{broken"},
        {.Body = R"({"contents": "hostless", "link1": "https://", "link2": "http://a b", "link3": "http:///x"})"},
    });
    const auto shownLinks = [] {
        std::vector<std::string> shown;
        // A link without text becomes "?", so it fails the comparison instead of being skipped.
        for (const GameObject* link : Finder::Find("btLink")) shown.push_back(Finder::TextOf(*link).value_or("?"));
        return shown;
    };
    Play({"expect txBody one\\ntwo"});
    EXPECT_THAT(shownLinks(), ElementsAre("https://example.org/a"));
    Play({"tap btLink", "opened https://example.org/a", "tap btList[1]"});
    // Upper case in the scheme is accepted and the address keeps its spelling, while the tab, the
    // no-break space and the wide space around it are removed. An address without a scheme, or
    // without the slashes after it, is not offered.
    EXPECT_THAT(shownLinks(), ElementsAre("HTTP://example.org/b", "https://example.org/c"));
    Play({"tap btLink", "opened HTTP://example.org/b", "tap btLink[1]", "opened https://example.org/c"});
    EXPECT_THAT(Application::OpenedUrls(),
                ElementsAre("https://example.org/a", "HTTP://example.org/b", "https://example.org/c"));
    // A body that cannot be read shows no links, rather than those of the notice before.
    Play({"tap btList[2]", "expect txBody", "until hidden btLink 0"});
    // Nor does an address without a host or with a blank in it.
    Play({"tap btList[3]", "expect txBody hostless"});
    EXPECT_THAT(shownLinks(), testing::IsEmpty());
}

TEST_F(Lobby, PushSwitchesAreStoredWhenTheSettingsClose) {
    const bool before = UserManager::isPushAlert();
    Play({"tap btSetting", "tap togPush"});
    // Moving the switch changes only the screen; the stored value follows when the popup closes.
    EXPECT_EQ(UserManager::isPushAlert(), before);
    Play({"back"});
    EXPECT_NE(UserManager::isPushAlert(), before);
}

// Every row that is not linked offers its link, Google's too. A guest's sign-in key is no e-mail account.
TEST_F(Lobby, TheAccountTabOffersEveryLinkThatIsMissing) {
    Play({"tap btSetting", "tap btTabAccount", "wait 0.5"});
    // The row check means something only for a player who does have such a key, so the test stops
    // without one.
    ASSERT_FALSE(UserManager::Ins().customIdInfo.empty());
    for (const char* row : {"btLinkEmail", "btLinkFacebook", "btLinkGoogle"}) {
        SCOPED_TRACE(row);
        const GameObject& button = *Finder::Find(row).at(0);
        EXPECT_TRUE(button.Require<Button>().IsInteractable());
        EXPECT_EQ(Finder::TextOf(button), "Link");
    }
    Play({"tap btLinkGoogle", "wait 0.5"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), ElementsAre(PopupBoxSetting));
}

TEST_F(Lobby, TheAccountScreenCopiesWhatItShows) {
    Play({"tap btAccountInfo", "expect txWalletAdress -", "tap btCopy[0]"});
    EXPECT_EQ(Application::Clipboard(), "Bloop");
    Play({"tap btCopy[1]"});
    EXPECT_EQ(Application::Clipboard(), UserManager::Ins().userNumber);
}

// The play-time marks count from the latest arrival in the lobby, also after a sign-out and a new sign-in in the same
// process. Only a Real build sends them, so the player signs up by e-mail there.
class PlayTime : public GameTest {
protected:
    // Returns the play-time events in the order they were logged. The whole log is read on each
    // call, so marks from before a sign-out stay in the list. A log that does not exist yet gives
    // an empty list.
    std::vector<std::string> Marks() {
        std::vector<std::string> marks;
        std::ifstream file(driver.GetOptions().engine.userFolder + "/analytics.log");
        for (std::string line; std::getline(file, line);) {
            const std::string event = Json::Parse(line)["event"].AsString();
            if (event.starts_with("playtime_")) marks.push_back(event);
        }
        return marks;
    }
};

TEST_F(PlayTime, TheMarksCountFromTheLatestArrival) {
    Play({"restart --patch-type real", "include tests/journeys/steps/accept-terms.drive", "tap btAuthFirebase",
          "tap btRegister", "include tests/journeys/steps/sign-up-by-email.drive", "tap btYes", "tap InboxCard/btClose",
          "include tests/journeys/steps/email-sign-in.drive", "tap btYes", "tap btVerify", "until popup PopupBoxYes",
          "tap btYes", "tap btSignIn", "include tests/journeys/steps/choose-nickname.drive", "tap btOnClickNo",
          "until scene Lobby", "wait 185"});
    // 185 seconds pass the marks at one and three minutes.
    EXPECT_THAT(Marks(), ElementsAre("playtime_1", "playtime_3"));
    Play({"include tests/journeys/steps/sign-out.drive", "include tests/journeys/steps/email-sign-in.drive",
          "tap btOnClickNo", "until scene Lobby", "wait 45"});
    EXPECT_THAT(Marks(), ElementsAre("playtime_1", "playtime_3")) << "nothing is sent twice";
    // With the 45 seconds before, this makes 65 since the second arrival, so the one-minute mark
    // is sent a second time.
    Play({"wait 20"});
    EXPECT_THAT(Marks(), ElementsAre("playtime_1", "playtime_3", "playtime_1"));
}

// An e-mail account signs in once more to be deleted: the player on the backend goes first, and only then the e-mail
// user and the stored sign-in, so that a refused deletion loses nothing.
class EmailDeletion : public GameTest {
protected:
    // Stops with the sign-in form filled in but not confirmed, so each test can still set up a
    // failure before it taps btConfirm.
    EmailDeletion() {
        Play({"include tests/journeys/steps/email-lobby-with-wallet.drive", "tap btSetting", "tap btTabAccount",
              "tap btDelete", "tap btYes", "type emailInputField bloop@example.org", "type pwInputField wobble42"});
    }
};

// Behaves like the local sign-in service except that deleting the user is refused.
class RefusesDeletion : public local::LocalAuth {
public:
    using LocalAuth::LocalAuth;
    void DeleteCurrentUser(Callback onDone) override {
        // The answer comes later, as from a real service, so the callback is captured by copy: the
        // parameter is gone by the time the task runs.
        Scheduler::Post([onDone] { onDone({AuthStatus::Faulted, "The service is busy."}); });
    }
};

TEST_F(EmailDeletion, ThePlayerGoesFirstAndThenTheEmailSignIn) {
    Play({"tap btConfirm", "until scene Login", "contains PopupBoxYes/desc has been deleted.", "tap btYes"});
    EXPECT_FALSE(GFirebase::getAuth().CurrentUser().has_value());
    EXPECT_EQ(PlayFabManager::AuthType(), EAuthType::None);
    // Signing in with the deleted account's details must now end in an error.
    Play({"include tests/journeys/steps/email-sign-in.drive", "contains PopupBoxYes/desc Error"});
}

TEST_F(EmailDeletion, ARefusedDeletionKeepsTheEmailSignIn) {
    for (const char* failure : {"code 1000", "transport"}) {
        Play({Format("fail DeleteAccount {0}", failure), "tap btConfirm", "until popup PopupBoxYes", "tap btYes",
              "wait 2.5"});
        EXPECT_EQ(PlayFabManager::AuthType(), EAuthType::FirebaseAuth) << failure;
        EXPECT_TRUE(GFirebase::getAuth().CurrentUser().has_value()) << failure;
        // Reaching the lobby after a restart shows that the stored sign-in survived, and signing
        // in by e-mail shows that the account did. The remaining lines fill in the form again for
        // the next failure.
        Play({"restart", "until scene Lobby", "include tests/journeys/steps/sign-out.drive",
              "include tests/journeys/steps/email-sign-in.drive", "until scene Lobby", "tap btSetting",
              "tap btTabAccount", "tap btDelete", "tap btYes", "type emailInputField bloop@example.org",
              "type pwInputField wobble42"});
    }
}

TEST_F(EmailDeletion, AnEmailSignInThatStaysIsToldAfterThePlayerGoes) {
    // The service is exchanged after the fixture has signed in and before the deletion is
    // confirmed, so the refusal meets only the last step.
    Services::Provide<FirebaseAuth>(std::make_shared<RefusesDeletion>(driver.GetOptions().engine.userFolder));
    Play({"tap btConfirm", "until scene Login", "contains PopupBoxYes/desc sign-in could not be", "tap btYes"});
    // The player is already gone, so the game signs out even though the e-mail user remains.
    EXPECT_EQ(PlayFabManager::AuthType(), EAuthType::None);
    EXPECT_FALSE(PlayFabManager::IsClientLoggedIn());
}

}  // namespace
