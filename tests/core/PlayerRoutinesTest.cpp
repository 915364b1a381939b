/*
 * Checks the routines that ServerCour starts, such as play time events, the kick window, notices
 * and the mail and staking dots, and then quests, store analytics and error popups. A test sets
 * tables and user fields first, starts the routines, and moves time on with Pass. Requests wait in
 * backend until the test answers them. LoadManager::nextScene tells the routines whether the
 * player is in the lobby or in a run, so it has to be set before the frames that should see it.
 */
#include "backend/ClientTest.h"
#include "core/ErrorManager.h"
#include "core/player/UIPopupBoxDailyQuest.h"
#include "core/scenes/LoadManager.h"
#include "platform/base/Time.h"
#include "strings/Common.h"

namespace {

class PlayerRoutinesTest : public ClientTest {
protected:
    // The schedule's text for a moment this many seconds after the start.
    std::string At(int seconds) const { return start.AddHours(kScheduleOffsetHours).AddSeconds(seconds).ToString(); }

    // Steps of 0.1 seconds add up with rounding errors, so one short extra frame carries a timer
    // that is due exactly at the end over its limit.
    void Pass(int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) engine->RunFrame(0.1f);
        engine->RunFrame(0.01f);
    }
};

TEST_F(PlayerRoutinesTest, ASecondLoginLeavesOneSetOfRoutines) {
    // Events go out for the Real patch type only, so without this line the list below would stay
    // empty.
    user.SetPatchType(EPatchType::Real);
    user.firstLoginTime = start.AddSeconds(-5);
    user.ServerCour();
    user.ServerCour();
    Pass(215);
    // With the 5 seconds of head start, 220 seconds have passed since the first login, which
    // covers the marks at one and three minutes. A second set of routines would send each event
    // twice and leave two requests waiting.
    EXPECT_THAT(analytics.events, ElementsAre("playtime_1", "playtime_3"));
    ASSERT_THAT(backend.Waiting(), ElementsAre("GetTitleData"));
    EXPECT_EQ(backend.Body()["Keys"].Dump(), R"(["ManageData"])");
}

TEST_F(PlayerRoutinesTest, TheKickWindowEndsTheApplicationEvenWhileTimeStandsStill) {
    SetTable<ManageData>({{.UserKickTimeStart = At(30), .UserKickTimeEnd = At(90)}});
    // The routines must count unscaled time, or a paused game would never be kicked.
    Time::SetScale(0);
    user.ServerCour();
    Pass(39);
    // The window opened at 30 seconds but goes unnoticed at 39 and is seen by 41: the routine
    // looks at it from time to time, not in every frame.
    EXPECT_FALSE(user.isUserKick);
    Pass(2);
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::ServerMaintenance)));
    EXPECT_FALSE(Application::IsQuitting());
    Pass(10);
    // Nobody pressed the button, so the message quits by itself after a while.
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PlayerRoutinesTest, AKickInARunWaitsUntilThePlayerLeavesIt) {
    SetTable<ManageData>({{.UserKickTimeStart = At(0), .UserKickTimeEnd = At(90)}});
    LoadManager::nextScene = SceneType::Game;
    Hear(user.OnUserKick);
    user.ServerCour();
    Pass(45);
    // In a run the kick is only announced, once, and the application goes on. The popup and the
    // quit wait for the call to OnUserKickPopup.
    EXPECT_THAT(heard, ElementsAre("true"));
    EXPECT_FALSE(Application::IsQuitting());
    user.OnUserKickPopup();
    PressYes();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PlayerRoutinesTest, ANoticeShowsOnceInItsMinuteAndInThePlayersLanguage) {
    // The first row's time matches no moment. The other two share one, yet only one notice is
    // shown and noted as done.
    SetTable<NotifiData>({{"never", "A"}, {At(60), "B", "B in Indonesian"}, {At(60), "C"}});
    user.SetSystemLanguge(ESystemLanguge::ID);
    user.ServerCour();
    Pass(45);
    EXPECT_THAT(Messages(), IsEmpty());
    Pass(16);
    EXPECT_THAT(Messages(), ElementsAre("B in Indonesian"));
    Pass(50);
    EXPECT_EQ(user.notifiDones.size(), 1u);
}

TEST_F(PlayerRoutinesTest, TheMailAndStakingDotsFollowTheStateInTheLobby) {
    // Neither item counts as mail: the first has no uses left and the second is of another class.
    user.inventoryItems = {{.ItemClass = "shop", .RemainingUses = 0}, {.ItemClass = "ticket"}};
    // The stake becomes a full day old 2 seconds after the start, just after the first check.
    user.StakingData = {100, 1, start.AddDays(-1).AddSeconds(2)};
    user.ServerCour();
    Pass(1);
    EXPECT_FALSE(user.GetNoticeDot(NoticeDot::Notice_Mail) || user.GetNoticeDot(NoticeDot::Notice_Staking));
    user.inventoryItems.push_back({.ItemClass = "shop"});
    // No frame runs between adding the item and leaving the lobby. Both dots are due during the
    // next 2 seconds but must stay off until the lobby is back.
    LoadManager::nextScene = SceneType::Game;
    Pass(2);
    EXPECT_FALSE(user.GetNoticeDot(NoticeDot::Notice_Mail) || user.GetNoticeDot(NoticeDot::Notice_Staking));
    LoadManager::nextScene = SceneType::Lobby;
    Pass(2);
    EXPECT_TRUE(user.GetNoticeDot(NoticeDot::Notice_Mail) && user.GetNoticeDot(NoticeDot::Notice_Staking));
}

TEST_F(PlayerRoutinesTest, TheQuestDotMarksWhatBecameClaimableSinceTodaysLastLook) {
    const auto dot = [&] {
        user.NoticeQuestCheck();
        return user.GetNoticeDot(NoticeDot::DailyQuest);
    };
    client.DailyQuestReq({1, 2});
    backend.Return({{"QuestInfo", R"([{"id":1,"status":"COMPLETE"},{"id":2,"status":"IN_PROGRESS"}])"}});
    EXPECT_TRUE(user.GetNoticeDot(NoticeDot::DailyQuest));
    user.MarkQuestsSeen();
    EXPECT_FALSE(dot());
    // A look counts only for its own day, so the same unclaimed quest lights the dot again
    // tomorrow.
    Time::SkipDate(TimeSpan::FromDays(1));
    EXPECT_TRUE(dot());
}

TEST_F(PlayerRoutinesTest, TheQuestDotIsSetOnceFromAllQuests) {
    client.DailyQuestReq({1, 2});
    backend.Return({{"QuestInfo", R"([{"id":1,"status":"IN_PROGRESS"},{"id":2,"status":"COMPLETE"}])"}});
    // Subscribed only after the answer, because the answer sets the dot itself and would add an
    // entry.
    GameObject& listener = GameObject::Create("Listener");
    std::vector<bool> shown;
    user.OnNoticeDot.Subscribe(&listener, [&](NoticeDot dot) {
        if (dot == NoticeDot::DailyQuest) shown.push_back(user.GetNoticeDot(dot));
    });
    user.NoticeQuestCheck();
    // Setting the dot quest by quest would report false for quest 1 and then true for quest 2.
    EXPECT_THAT(shown, ElementsAre(true));
}

TEST_F(PlayerRoutinesTest, AQuestRowCanBeClaimedOnlyWhileItsQuestIsComplete) {
    GameObject& object = GameObject::Create("Row");
    UIPopupBoxDailyQuest row{.dailyQuest = EDailyQuestList::QuestCheck,
                             .objQuestCheck = object.AddChild("Done"),
                             .btClaim = object.AddChild("Claim").Add<Button>(),
                             .txQuestReward = object.AddChild("Text").Add<Label>()};
    SetTable<String>({{.Index = 9000, .EN = "{0} done"}});
    user.jsonQuestInfo = {{.QuestID = 1, .StringID = StringId(9000)}};
    // The same row goes through both states, so the second pass also proves that all three marks
    // are taken back.
    for (const EQuestStatus status : {EQuestStatus::COMPLETE, EQuestStatus::FINISH}) {
        user.DailyQuestCheck(row, {.id = 1, .count = 3, .status = status});
        EXPECT_THAT((std::array{row.acceptReward, row.objQuestCheck->IsActive(), row.btClaim->IsInteractable()}),
                    testing::Each(status == EQuestStatus::COMPLETE));
    }
    // The quest's count of 3 fills the placeholder in the text.
    EXPECT_EQ(row.txQuestReward->GetText(), "3 done");
}

using AnalyticsTest = ClientTest;

TEST_F(AnalyticsTest, OnlyRealSendsEventsAndTheFirstStorePurchaseIsMarkedOnce) {
    SetTable<ShopInfo>({{.MoneyType = EMoneyType::USD, .Cost = 4.99f, .ProductID = "pack"}});
    user.AppsFlyerShopBuyEventLog("pack", true);
    user.AppsFlyerEventLog(EAppFlyerLog::round, "12");
    EXPECT_THAT(backend.Waiting(), IsEmpty());

    user.SetPatchType(EPatchType::Real);
    user.AppsFlyerShopBuyEventLog("pack", true);
    EXPECT_EQ(ToJsonText(analytics.lastValues), R"({"af_currency":"USD","af_quantity":"1","af_revenue":"4.99"})");
    // Answers the request that the first purchase left waiting. From then on a purchase sends only
    // its own event.
    backend.Succeed(op::Done{});
    user.AppsFlyerShopBuyEventLog("other", true);
    // This product has no row in ShopInfo, so the event goes out without a price.
    EXPECT_THAT(analytics.lastValues, IsEmpty());
    user.AppsFlyerShopBuyEventLog("", true);
    EXPECT_THAT(analytics.events, ElementsAre("purchasing_first", "purchasing_pack", "purchasing_other"));
}

using ErrorManagerTest = ClientTest;

TEST_F(ErrorManagerTest, OnlyAFatalRowQuits) {
    SetTable<ErrorCode>({{2, Str::No, 0}, {3, Str::ServerMaintenance, 1}});
    // Code 0 shows nothing, and 8, which has no row, gets the general text with its number.
    for (const int code : {0, 3, 2, 8}) ErrorManager::Ins().Show(code);
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::ServerMaintenance), Tr(Str::No), Tr(Str::UnknownError) + " (8)"));
    PressYes();
    PressYes();
    EXPECT_FALSE(Application::IsQuitting());
    // The newest popup is answered first, so the fatal one, opened first, gets the third press. It
    // quits when it is answered, not when it is shown.
    PressYes();
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
