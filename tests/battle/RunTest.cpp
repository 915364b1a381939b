#include "battle/field/TileBuild.h"
#include "battle/hud/BossPanel.h"
#include "battle/hud/RunHud.h"
#include "battle/mine/MineManager.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/PercentHelper.h"
#include "battle/slimes/TowerObject.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "driver/FieldMoves.h"
#include "driver/Finder.h"
#include "driver/StackCheck.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Preferences.h"
#include "platform/system/Services.h"
#include "records/RunPace.h"
#include "strings/Battle.h"
#include "strings/Common.h"
#include "strings/RunScreens.h"
#include "support/GameTest.h"

namespace {

// A new player's run in its first countdown.
class Run : public GameTest {
protected:
    explicit Run(std::string before = {}) {
        if (!before.empty()) Play({before});
        Play({"include tests/journeys/steps/run.drive"});
    }

    static InfiniteModeManager& Manager() { return *InfiniteModeManager::Find(); }
    static int FreeTiles() {
        return int(std::ranges::count_if(Manager().Tiles(), [](const TileBuild* tile) { return !tile->isBuild; }));
    }
    static int Slimes() { return Count(CurrentRun().towerObjects); }
    static const QuestIngame& Quest(int id) { return *FindBy(TitleTable<QuestIngame>(), &QuestIngame::QuestID, id); }
    static int TimesLogged(std::string_view part, int mark) {
        const std::vector<Log::Line>& recent = Log::Recent();
        const auto fresh = std::min<std::ptrdiff_t>(Log::LineCount() - mark, std::ssize(recent));
        return int(std::count_if(recent.end() - fresh, recent.end(),
                                 [&](const Log::Line& line) { return Contains(line.text, part); }));
    }
    // The gold that one check of the quests pays.
    static int Paid() {
        const int before = CurrentRun().Gold();
        QuestManager::InGameQuestDoneCheck();
        return CurrentRun().Gold() - before;
    }
};

TEST_F(Run, ATileIsFreeAgainAfterAFailedSetUpAndAfterAMerge) {
    const int free = FreeTiles();
    const int slimes = Slimes();
    Manager().OnSpawnTower(9, nullptr, PRandomSlimeType::Fire, false);
    Play({"until popup PopupBoxYes", "tap btYes"});
    EXPECT_EQ(FreeTiles(), free) << "no slime has nine stars";
    EXPECT_EQ(Slimes(), slimes);

    for (int i = 0; i < 3; ++i) Manager().OnSpawnTower(2, nullptr, PRandomSlimeType::Ice, true);
    EXPECT_EQ(FreeTiles(), free - 3);
    ASSERT_TRUE(MergeThreeAlike(driver));
    Play({"wait 0.5"});
    EXPECT_EQ(FreeTiles(), free - 1);
    EXPECT_EQ(Slimes(), slimes + 1);
    EXPECT_EQ(CurrentRun().MergeCount, 1);

    // Every freed tile takes a slime again.
    for (int i = 0; i < free - 1; ++i) Manager().OnSpawnTower(1, nullptr, PRandomSlimeType::All, true);
    EXPECT_EQ(FreeTiles(), 0);
}

TEST_F(Run, AQuestWhoseTargetCannotGrowIsPaidOnce) {
    constexpr int kHoldGold = 4;
    CurrentRun().SetGold(1000);
    EXPECT_EQ(CurrentRun().Gold(), 1000 + Quest(kHoldGold).RewardGold) << "a change of gold runs the check";
    CurrentRun().SetGold(1000);
    EXPECT_EQ(Paid(), 0);
    CurrentRun().SetGold(5000);
    EXPECT_EQ(CurrentRun().Gold(), 5000);
    EXPECT_EQ(CurrentRun().questDone[kHoldGold], 1);
    EXPECT_TRUE(QuestManager::IsSpent(Quest(kHoldGold)));
}

// The row's reward stays one step behind the payment: 100 after the first completion, which paid 50, while the next
// pays 200.
TEST_F(Run, ARepeatableQuestGrowsAndItsRowShowsTheRewardSoFar) {
    constexpr int kDefeatMonsters = 0;  // 50 monsters for 50 gold, and each time twice as far
    const QuestIngame& quest = Quest(kDefeatMonsters);
    ASSERT_EQ(quest.Link, 200);
    CurrentRun().MonsterKill = 50;
    EXPECT_EQ(QuestManager::NextReward(quest), 50);
    EXPECT_EQ(Paid(), 50);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(QuestManager::GetInGameQuestValue(quest).second, 100);
    EXPECT_EQ(QuestManager::NextReward(quest), 200);
    Play({"tap btQuest", "until popup PopupBoxIngameQuest", "expect scrollView/Cell[0]/txMissionReward 100",
          "tap PopupBoxIngameQuest/btClose", "until gone PopupBoxIngameQuest"});

    CurrentRun().MonsterKill = 100;
    EXPECT_EQ(Paid(), 200);
    EXPECT_EQ(QuestManager::GetInGameQuestValue(quest).second, 200);
    EXPECT_EQ(QuestManager::NextReward(quest), 300);
}

// A kind filter above 200 takes the kinds 100 and 200 below it: 201 a colour with its hero, 301 the hero alone.
TEST_F(Run, KindFiltersTakePlainKindsHeroesOrPairs) {
    const std::tuple<int, int, int> cases[] = {
        // kind filter, level filter, slimes counted of those placed below
        {201, 3, 2}, {301, -1, 2}, {301, 3, 1}, {302, -1, 0}, {100, -1, 2}, {1, -1, 1}, {-1, 3, 3}, {202, -1, 1},
    };
    const auto value = [](int kind, int level) {
        return QuestManager::GetValue({.Type1 = int(PCollectType::Slime), .Type2 = kind, .Type3 = level});
    };
    std::vector<int64_t> before;
    for (const auto& [kind, level, placed] : cases) before.push_back(value(kind, level));
    Manager().OnSpawnTower(3, nullptr, PRandomSlimeType::Fire, true);
    Manager().OnSpawnTower(3, nullptr, PRandomSlimeType::HeroFire, true);
    Manager().OnSpawnTower(2, nullptr, PRandomSlimeType::HeroFire, true);
    Manager().OnSpawnTower(3, nullptr, PRandomSlimeType::Ice, true);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [kind, level, placed] = cases[i];
        EXPECT_EQ(value(kind, level) - before[i], placed) << kind << " at level " << level;
    }
}

// The rows of the quest list: a repeatable link is marked as such and never shown as done, whatever its kind, and a
// quest without a target shows an empty title and nothing more.
class OddQuests : public Run {
protected:
    OddQuests() : Run("restart --title-data tests/journeys/title-data/odd-quests") {}
};

TEST_F(OddQuests, QuestRowsMarkTheLinkAndLeaveAQuestWithoutATargetBlank) {
    Manager().OnSpawnTower(2, nullptr, PRandomSlimeType::HeroFire, true);
    Play({"tap btQuest", "until popup PopupBoxIngameQuest", "wait 0.1"});
    const auto shown = [](int row, const char* part) {
        return !Finder::Find(Format("scrollView/Cell[{0}]/{1}", row, part)).empty();
    };
    EXPECT_EQ(Finder::TextOf(*Finder::Find("Cell[0]/txMissionTitle").at(0)), Format("{0} ( 1/1 )", Tr(StringId(2700))));
    EXPECT_TRUE(shown(0, "imgLinkQuest"));
    EXPECT_FALSE(shown(0, "imgCheckBackGround"));
    EXPECT_FALSE(shown(0, "imgCheck"));
    EXPECT_FALSE(shown(0, "objDone"));

    EXPECT_EQ(Finder::TextOf(*Finder::Find("Cell[1]/txMissionTitle").at(0)), "");
    EXPECT_TRUE(shown(1, "imgCheckBackGround"));
    EXPECT_FALSE(shown(1, "imgLinkQuest"));
    EXPECT_FALSE(shown(1, "objDone"));
    EXPECT_EQ(Finder::TextOf(*Finder::Find("Cell[2]/txMissionTitle").at(0)), Format("{0} ( 0/2 )", Tr(StringId(2702))));
}

// The kick start's gold finishes a quest as its popup opens.
TEST_F(Run, AToastCoversNeitherThePopupOverTheRunNorTheHudControls) {
    Play({"open PopupBoxKickstart", "until popup PopupBoxNotifiObjects", "wait 0.4"});
    const Rect toast = Finder::ScreenRect(*Finder::Find("PopupBoxNotifiObjects/DarkPanel").at(0));
    for (const std::string path : {"PopupBoxKickstart/Window", "PopupBoxKickstart/Ribbon", "btTowerSpawn", "btUpgrade1",
                                   "btUpgrade2", "btUpgrade3", "objSlimeInfo", "btPercentInfo", "btQuest",
                                   "btGameSpeed", "btPause", "txGold", "txLife", "txRound", "txTimer"}) {
        const std::vector<GameObject*> found = Finder::Find(path);
        ASSERT_FALSE(found.empty()) << path;
        const Rect covered = toast.Intersection(Finder::ScreenRect(*found.front()));
        EXPECT_EQ(covered.size.x * covered.size.y, 0) << path;
    }
}

// As after a merge that pays four quests in a boss round.
TEST_F(Run, ToastsShowingAtOnceCoverNeitherOneAnotherNorTheBossPanel) {
    Manager().hud->objBossDesc->Show(PBossProperty::Ice);
    for (int quest = 1; quest <= 4; ++quest) Dialogs::Toast(Tr(Str::RunQuestCompleted, quest));
    Play({"wait 0.4"});
    EXPECT_THAT(StackFlaws(), testing::IsEmpty());
    const std::vector<GameObject*> toasts = Finder::Find("PopupBoxNotifiObjects/DarkPanel");
    ASSERT_EQ(toasts.size(), 4);
    for (const GameObject* toast : toasts) {
        const Rect place = Finder::ScreenRect(*toast);
        for (const std::string path : {"objBossDesc", "objSlimeInfo", "btTowerSpawn", "txRound", "txTimer"}) {
            EXPECT_EQ(place.Intersection(Finder::ScreenRect(*Finder::Find(path).at(0))).Area(), 0) << path;
        }
    }
}

// Backing out of Play Again's offer reports nothing, so the revive stays; leaving reports the run and ends the revive.
TEST_F(Run, AResultIsReportedOnceWhenThePlayerGoesOn) {
    Play({"until popup PopupBoxGameOver 900", "wait 1", "expect objRevive/txReviveSa -30"});
    const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR);
    const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
    const int mark = Log::LineCount();
    Play({"tap objRetry", "until popup PopupBoxVideo", "back", "until gone PopupBoxVideo", "wait 0.5",
          "until visible objRevive"});
    EXPECT_EQ(TimesLogged("The GameEnd function took", mark), 0);
    Play({"tap btMain", "wait 0.1"});
    EXPECT_EQ(TimesLogged("The GameEnd function took", mark), 1);
    Play({"until scene Lobby", "wait 1"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty());
    EXPECT_EQ(Format("x{0:#,##0}", UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR) - before), shown)
        << "what is paid is what was shown";
}

// A report that the backend refuses, or that is lost on its way, keeps the player on the result, told why, and the
// next press of Main sends it again; the backend keeps the run open for it. (A second refusal gives it up: see
// FailedReport.)
TEST_F(Run, AReportThatDoesNotGoThroughIsShownWhereItCanBeSentAgain) {
    Play({"until popup PopupBoxGameOver 900", "wait 1"});
    const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR);
    const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
    for (const char* failure : {"transport", "code 402", "transport"}) {
        Play({Format("fail GameEnd {0}", failure), "tap btMain", "until popup PopupBoxYes", "tap PopupBoxYes/btYes",
              "until gone PopupBoxYes", "wait 1"});
        EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::ElementsAre(PopupBoxType::PopupBoxGameOver)) << failure;
        EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR), before) << failure;
    }
    Play({"tap btMain", "until scene Lobby", "wait 1"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty());
    EXPECT_EQ(Format("x{0:#,##0}", UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR) - before), shown);
}

// A report whose answer was lost may have been booked: sent again, the backend holds no run for it, which counts as
// delivered, and the lobby shows what it paid.
TEST_F(Run, AReportBookedWhileItsAnswerWasLostCountsAsDelivered) {
    Play({"until popup PopupBoxGameOver 900", "wait 1", "fail GameEnd transport", "tap btMain",
          "until popup PopupBoxYes", "tap PopupBoxYes/btYes", "until gone PopupBoxYes"});
    const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR);
    const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
    const UserManager& user = UserManager::Ins();
    const NGInGameData& run = user.ingameData;
    const Json report(Json::Object{{"round", std::to_string(run.Round)},
                                   {"playTime", "1"},
                                   {"inGameBonusReward", ToJsonText(run.inGameBonusReward.value())},
                                   {"mineOriCount", std::to_string(run.mineOriCount)},
                                   {"monsterOriCount", std::to_string(run.monsterOriCount)},
                                   {"GameEnd", user.md5GameEnd},
                                   {"Version", user.md5Version},
                                   {"KickStart", false}});
    Play({"call ExecuteFunction " +
          Json(Json::Object{{"FunctionName", "GameEnd"}, {"FunctionParameter", report}}).Dump()});

    Play({"tap btMain", "until scene Lobby", "wait 1"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty()) << "no refusal to show";
    EXPECT_EQ(Format("x{0:#,##0}", UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR) - before), shown);
}

// However a report fails, the player is told and can leave: a refusal may be sent again once and is given up at the
// second, after its notice; a report lost on its way may be sent again as often as the player likes, and the back key
// leaves with it held, to go before the next start, so that its reward is not lost.
struct ReportTry {
    // "main", "replay" or "back".
    std::string press;
    // The failure injected into the report that the press sends; empty for none.
    std::string failure;
    // Where the player is once any notice is read: "result", "lobby" or "run" (the replay's new run).
    std::string after;
};

struct ReportCase {
    std::string name;
    std::vector<ReportTry> tries;
    bool paid;
    // The report left with is paid at the next start.
    bool held = false;
    // A failure injected into the first start from the lobby; a second start follows it.
    std::string atStart;
};

void PrintTo(const ReportCase& row, std::ostream* out) {
    *out << row.name;
}

class FailedReport : public Run, public testing::WithParamInterface<ReportCase> {};

TEST_P(FailedReport, IsToldAndNeverTrapsThePlayer) {
    Play({"until popup PopupBoxGameOver 900", "wait 1"});
    const UserManager& user = UserManager::Ins();
    const int before = user.GetVirualCurrencyByType(ECurrency::OR);
    const int round = CurrentRun().Round;
    const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
    for (const ReportTry& attempt : GetParam().tries) {
        const std::string step = attempt.press + " " + attempt.failure;
        if (!attempt.failure.empty()) Play({"fail GameEnd " + attempt.failure});
        if (attempt.press == "main") Play({"tap btMain"});
        if (attempt.press == "replay") Play({"tap objRetry", "tap PopupBoxVideo/btCancel"});
        if (attempt.press == "back") Play({"back"});
        if (!attempt.failure.empty()) {
            Play({"until popup PopupBoxYes", "tap PopupBoxYes/btYes", "until gone PopupBoxYes"});
        }
        Play({"wait 1"});
        if (attempt.after == "result") {
            EXPECT_EQ(Scenes::ActiveName(), "Game") << step;
            EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::ElementsAre(PopupBoxType::PopupBoxGameOver)) << step;
            EXPECT_FALSE(Finder::Find("btMain").empty()) << step;
        }
        if (attempt.after == "lobby") {
            Play({"until scene Lobby", "wait 1"});
            EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty()) << step;
        }
        if (attempt.after == "run") {
            Play({"until scene Game", "until gone PopupBoxGameOver", "wait 1"});
            EXPECT_EQ(CurrentRun().Round, 0) << step << ": a new run";
        }
    }
    const std::string paid = Format("x{0:#,##0}", user.GetVirualCurrencyByType(ECurrency::OR) - before);
    EXPECT_EQ(paid, GetParam().paid ? shown : "x0");
    EXPECT_EQ(user.userInfo.bestRound, GetParam().paid ? round : 0);
    if (GetParam().tries.back().press != "back") return;
    // A held report goes before the next start, which would replace its run on the backend; lost again, it stays held
    // and that start fails.
    const std::vector<std::string> start = {"tap btGameStart", "tap PopupBoxMapselect/btYes",
                                            "tap PopupBoxVideo/btCancel"};
    if (!GetParam().atStart.empty()) {
        Play({"fail GameEnd " + GetParam().atStart});
        Play(start);
        Play({"until popup PopupBoxYes", "tap PopupBoxYes/btYes", "until gone PopupBoxYes", "wait 1"});
        EXPECT_EQ(Scenes::ActiveName(), "Lobby");
        EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty()) << "the failed start leaves the lobby usable";
        EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::OR), before);
    }
    Play(start);
    Play({"until scene Game", "wait 1"});
    EXPECT_EQ(Format("x{0:#,##0}", user.GetVirualCurrencyByType(ECurrency::OR) - before),
              GetParam().held ? shown : "x0");
    EXPECT_EQ(user.userInfo.bestRound, GetParam().held ? round : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Run, FailedReport,
    testing::Values(
        ReportCase{"ARefusalThenSuccess", {{"main", "code 402", "result"}, {"main", "", "lobby"}}, true},
        ReportCase{"TwoRefusals", {{"main", "code 403", "result"}, {"main", "code 1", "lobby"}}, false},
        ReportCase{"AnOutdatedClient", {{"main", "code 5", "result"}, {"main", "code 5", "lobby"}}, false},
        ReportCase{"ARunNoLongerOpen", {{"main", "code 400", "result"}, {"main", "code 400", "lobby"}}, false},
        ReportCase{"TwoRefusalsOfAReplay", {{"replay", "code 403", "result"}, {"replay", "code 403", "run"}}, false},
        ReportCase{"ALossThenSuccess", {{"main", "transport", "result"}, {"main", "", "lobby"}}, true},
        ReportCase{"LossesThenTheBackKey",
                   {{"main", "transport", "result"},
                    {"main", "transport", "result"},
                    {"main", "transport", "result"},
                    {"back", "", "lobby"}},
                   false,
                   true},
        ReportCase{"ALossThenTheBackKeyAndALossAtTheStart",
                   {{"main", "transport", "result"}, {"back", "", "lobby"}},
                   false,
                   true,
                   "transport"},
        ReportCase{"ARefusalThenTheBackKey", {{"main", "code 402", "result"}, {"back", "", "lobby"}}, false}),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// The game closed on the result, or after leaving it with the report held, loses nothing: the report is kept in the
// preferences until it is settled and the next sign-in sends it before it reads the balance, so the lobby shows the
// reward at once, and the run is closed on the backend, so no revive of it can be bought. A report given up, or a run
// revived (it goes on), is not sent again.
struct ClosedCase {
    std::string name;
    // Driver steps on the result before the game closes.
    std::vector<std::string> before;
    bool paid;
};

void PrintTo(const ClosedCase& row, std::ostream* out) {
    *out << row.name;
}

class ClosedGame : public Run, public testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedGame, LosesNoReportedReward) {
    Play({"until popup PopupBoxGameOver 900", "wait 1"});
    const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR);
    const int round = CurrentRun().Round;
    const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
    Play(GetParam().before);
    Play({"wait 0.1", "restart", "tap btOnClickNo", "until scene Lobby", "wait 1"});
    const UserManager& user = UserManager::Ins();
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty());
    EXPECT_EQ(Format("x{0:#,##0}", user.GetVirualCurrencyByType(ECurrency::OR) - before),
              GetParam().paid ? shown : "x0");
    EXPECT_EQ(user.userInfo.bestRound, GetParam().paid ? round : 0);
    if (!GetParam().paid) return;
    std::optional<std::string> open;
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& title) {
        open = title.db.First<std::string>("SELECT run FROM runs WHERE player = ?", user.userNumber);
    });
    EXPECT_EQ(open, std::nullopt) << "the run is reported: no revive of it is sold";
    Play(
        {"tap btGameStart", "tap PopupBoxMapselect/btYes", "tap PopupBoxVideo/btCancel", "until scene Game", "wait 1"});
    EXPECT_EQ(Format("x{0:#,##0}", user.GetVirualCurrencyByType(ECurrency::OR) - before), shown) << "paid once";
}

const std::vector<std::string> kLostThenBack = {"fail GameEnd transport",
                                                "tap btMain",
                                                "until popup PopupBoxYes",
                                                "tap PopupBoxYes/btYes",
                                                "until gone PopupBoxYes",
                                                "wait 1",
                                                "back",
                                                "until scene Lobby"};

INSTANTIATE_TEST_SUITE_P(Run, ClosedGame,
                         testing::Values(ClosedCase{"OnTheResult", {}, true},
                                         ClosedCase{"OnTheResultAfterALoss",
                                                    {"fail GameEnd transport", "tap btMain", "until popup PopupBoxYes",
                                                     "tap PopupBoxYes/btYes", "until gone PopupBoxYes"},
                                                    true},
                                         ClosedCase{"OnTheResultAfterARefusal",
                                                    {"fail GameEnd code 402", "tap btMain", "until popup PopupBoxYes",
                                                     "tap PopupBoxYes/btYes", "until gone PopupBoxYes"},
                                                    true},
                                         ClosedCase{"InTheLobbyWithALostReportHeld", kLostThenBack, true},
                                         ClosedCase{"InTheLobbyAfterTwoRefusals",
                                                    {"fail GameEnd code 403", "tap btMain", "until popup PopupBoxYes",
                                                     "tap PopupBoxYes/btYes", "until gone PopupBoxYes",
                                                     "fail GameEnd code 403", "tap btMain", "until popup PopupBoxYes",
                                                     "tap PopupBoxYes/btYes", "until scene Lobby"},
                                                    false},
                                         ClosedCase{"InTheLobbyAfterARefusalAndTheBackKey",
                                                    {"fail GameEnd code 402", "tap btMain", "until popup PopupBoxYes",
                                                     "tap PopupBoxYes/btYes", "until gone PopupBoxYes", "wait 1",
                                                     "back", "until scene Lobby"},
                                                    false},
                                         ClosedCase{"InTheRunAfterARevive",
                                                    {"tap objRevive", "until popup PopupBoxRevive", "tap btRevive",
                                                     "until gone PopupBoxGameOver"},
                                                    false}),
                         [](const testing::TestParamInfo<ClosedCase>& info) { return info.param.name; });

TEST_F(Run, ARefusedReviveDoesNotGoAheadAndABoughtOneIsReported) {
    Play({"until popup PopupBoxGameOver 900", "tap objRevive", "until popup PopupBoxRevive"});
    const int sapphires = UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA);
    Play({"fail BuyItemCurrency code 4", "tap btRevive", "until popup PopupBoxYes", "tap PopupBoxYes/btYes",
          "until gone PopupBoxLoading"});
    EXPECT_TRUE(Manager().isGameOver);
    EXPECT_FALSE(Manager().ReturnisRevive());
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::Contains(PopupBoxType::PopupBoxRevive));

    CurrentRun().MonsterKill = 40;
    const int round = CurrentRun().Round;
    Play({"tap btRevive", "until gone PopupBoxGameOver", "wait 0.1"});
    EXPECT_FALSE(Manager().isGameOver);
    EXPECT_TRUE(Manager().ReturnisRevive());
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA), sapphires - 30);
    std::optional<std::string> reported;
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& title) {
        reported = title.db.First<std::string>("SELECT run FROM runs WHERE player = ?", UserManager::Ins().userNumber);
    });
    EXPECT_THAT(reported, testing::Optional(testing::HasSubstr(R"("revived":true)"))) << "the backend heard of it";
    EXPECT_EQ(CurrentRun().Round, round - 1) << "the lost round is played again";
    EXPECT_EQ(CurrentRun().ResurrectRound, round);
    EXPECT_EQ(CurrentRun().MonsterKill, 0);
}

// The run ends while most of the first wave waits at the gate. After the revive those monsters never walk in: the wave
// is the monsters that had started, and the round ends without them.
TEST_F(Run, MonstersStillAtTheGateWhenTheRunEndsNeverStartAfterARevive) {
    InfiniteModeManager& run = Manager();
    std::vector<MonsterObject*> started;
    for (int frame = 0; frame < 600 && started.size() < 2; ++frame) {
        Play({"wait 0.1"});
        started.clear();
        for (const Ref<MonsterObject>& monster : run.monsterObjects) {
            if (monster && monster->IsSetUp()) started.push_back(monster.Get());
        }
    }
    ASSERT_EQ(started.size(), 2);
    ASSERT_GT(Count(run.monsterObjects), 2) << "some are still at the gate";
    run.OnLifeMinus(run.mineManager->Life, 0);
    // The backend sells a revive only once the run can have been lost, at the end of a round's full time.
    Play({"until popup PopupBoxGameOver 10", "skip 0.01", "tap objRevive", "tap btRevive",
          "until gone PopupBoxGameOver"});
    for (int frame = 0; frame < 600 && run.gameState == GameState::Play; ++frame) {
        for (const Ref<MonsterObject>& monster : run.monsterObjects) {
            ASSERT_TRUE(Has(started, monster.Get())) << "a monster left the gate after the revive";
        }
        Play({"wait 0.1"});
    }
    EXPECT_EQ(run.gameState, GameState::RoundWait) << "the round ended";
    EXPECT_FALSE(run.isGameOver);
}

// The backend takes a round only after the least time that the tables allow for it, so the fastest play there is must
// stay behind that pace: the top speed, and a field of five-star slimes that kill each monster as it comes.
TEST_F(Run, TheFastestPlayStaysBehindThePaceThatTheBackendAllows) {
    const DateTime start = Time::UtcNow();
    while (FreeTiles() > 0) Play({"summon 5"});
    Play({"tap btGameSpeed", "expect txGameSpeed x2"});
    for (int second = 0; second < 600 && CurrentRun().Round < 12; ++second) Play({"wait 0.25"});
    ASSERT_GE(CurrentRun().Round, 12);
    const double least =
        LeastSecondsToRound(TitleRow<InfiniteMode>(), TitleTable<InfiniteModeRound>(), CurrentRun().Round);
    EXPECT_GE((Time::UtcNow() - start).TotalSeconds(), least) << "round " << CurrentRun().Round;
}

// Every pause finds in the mine and every kill drops, so the fastest play takes every find that the rules let through.
// The run is kick-started, which is the fastest start there is.
class SureFinds : public GameTest {
protected:
    SureFinds() {
        Play({"restart --title-data tests/journeys/title-data/sure-finds", "include tests/journeys/steps/lobby.drive",
              "include tests/journeys/steps/tutorial.drive", "grant mineslot.5", "tap btGameStart",
              "until popup PopupBoxMapselect", "tap PopupBoxMapselect/btYes", "tap PopupBoxVideo/btCancel",
              "until popup PopupBoxKickstart", "tap btRoundStart", "tap btYes", "until gone PopupBoxKickstart"});
    }
    static InfiniteModeManager& Manager() { return *InfiniteModeManager::Find(); }
};

// The finds of the fastest play stay within what the backend takes for the rounds reached, and are paid in full.
TEST_F(SureFinds, TheFastestPlayWithEveryFindIsPaidInFull) {
    Play({"summon 1", "wait 0.1"});
    const std::vector<TileBuild*> tiles = Manager().Tiles();
    const auto worker = std::ranges::find_if(tiles, [](const TileBuild* tile) { return tile->Tower() != nullptr; });
    ASSERT_NE(worker, tiles.end());
    driver.Drag(driver.Reach((*worker)->Host().name), driver.Reach("MineTile"));
    Play({"wait 1"});
    ASSERT_EQ(Manager().mineManager->GetMiningCount(), 1);
    const auto hasRoom = [] {
        return std::ranges::any_of(Manager().Tiles(), [](const TileBuild* tile) { return !tile->isBuild; });
    };
    while (hasRoom()) Play({"summon 5"});
    Play({"tap btGameSpeed", "expect txGameSpeed x2"});
    const int first = CurrentRun().Round;
    for (int second = 0; second < 600 && CurrentRun().Round < first + 10; ++second) Play({"wait 0.25"});
    ASSERT_GE(CurrentRun().Round, first + 10);
    EXPECT_GT(CurrentRun().mineOriCount, 0);
    EXPECT_GT(CurrentRun().monsterOriCount, 0);

    Manager()._OnGameOver();
    Play({"until popup PopupBoxGameOver 10", "wait 1"});
    const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR);
    const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
    Play({"tap btMain", "until scene Lobby", "wait 1"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), testing::IsEmpty()) << "no refusal";
    EXPECT_EQ(Format("x{0:#,##0}", UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR) - before), shown);
}

TEST_F(Run, FiveBossRoundsInARowMeetFiveKindsAndTheBlackBossRulesFromRoundFifty) {
    using enum PBossProperty;
    for (int cycle = 0; cycle < 20; ++cycle) {
        CurrentRun().Round = 10;
        std::vector<PBossProperty> left{Fire, Ice, Light, Shield, Black};
        std::vector<PBossProperty> met;
        while (!left.empty()) {
            met.push_back(PercentHelper::RandomBoss(left));
            std::erase(left, met.back());
        }
        EXPECT_THAT(met, testing::UnorderedElementsAre(Fire, Ice, Light, Shield, Black));
        EXPECT_EQ(met.back(), Black) << "the Black boss closes each cycle";
    }
    CurrentRun().Round = 50;
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(PercentHelper::RandomBoss({Fire, Ice, Black}), Black);
}

TEST_F(Run, OnlyAOneStarSlimeGoesToWorkInTheMine) {
    Manager().OnSpawnTower(2, nullptr, PRandomSlimeType::Ice, true);
    const auto tileOf = [](int level) {
        for (TileBuild* tile : Manager().Tiles()) {
            if (tile->Tower() && tile->Tower()->slimeInfo().Level == level) return tile;
        }
        throw std::runtime_error("no such slime");
    };
    TileBuild* two = tileOf(2);
    driver.Drag(driver.Reach(two->Host().name), driver.Reach("MineTile"));
    Play({"wait 1"});
    EXPECT_NE(two->Tower(), nullptr) << "a two-star slime stays on the field";

    const int free = FreeTiles();
    TileBuild* one = tileOf(1);
    driver.Drag(driver.Reach(one->Host().name), driver.Reach("MineTile"));
    Play({"wait 1"});
    EXPECT_EQ(one->Tower(), nullptr);
    EXPECT_EQ(FreeTiles(), free + 1);
}

TEST_F(Run, ABossThatOutlastsItsRoundTakesItsLives) {
    const InfiniteMode& mode = TitleRow<InfiniteMode>();
    CurrentRun().Round = mode.BOSS_SPAWN_ROUND - 1;
    Play({"until popup PopupBoxBossWarning 10", "until gone PopupBoxBossWarning"});
    Play({Format("wait {0}", mode.BOSS_ROUND_TIME + 4)});
    EXPECT_FALSE(Manager().isGameOver);
    EXPECT_EQ(Manager().mineManager->Life, mode.DEFALUT_LIFE_COUNT - mode.DEFALUT_BOSS_DIE);
    EXPECT_EQ(CurrentRun().Round, mode.BOSS_SPAWN_ROUND + 1);
}

// A designer's table of one round row or of none: past its end the last row serves, a boss's round too, and a table
// without rows gives empty rounds that pass.
class OneRoundRow : public Run {
protected:
    OneRoundRow() : Run("restart --title-data tests/journeys/title-data/one-round-row") {}
};
// Without rows a run would never end, so the backend does not start one.
class NoRoundRows : public GameTest {
protected:
    NoRoundRows() {
        Play({"restart --title-data tests/journeys/title-data/no-round-rows",
              "include tests/journeys/steps/lobby.drive", "include tests/journeys/steps/tutorial.drive"});
    }
};

TEST_F(OneRoundRow, ABossRoundPastTheTableTakesItsOnlyRow) {
    CurrentRun().Round = TitleRow<InfiniteMode>().BOSS_SPAWN_ROUND - 1;
    Play({"until popup PopupBoxBossWarning 20", "until gone PopupBoxBossWarning"});
    EXPECT_EQ(Count(Manager().monsterObjects), 1);
    EXPECT_TRUE(Manager().monsterObjects.front()->IsBoss());
}

TEST_F(NoRoundRows, ARunDoesNotStartAndTheLobbyTellsWhy) {
    const auto backendTickets = [] {
        int tickets = -1;
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            tickets = local::Player(context, UserManager::Ins().userNumber).Uses(TicketItemId());
        });
        return tickets;
    };
    const int tickets = backendTickets();
    Play({"tap btGameStart", "tap PopupBoxMapselect/btYes", "tap PopupBoxVideo/btCancel", "until popup PopupBoxYes"});
    EXPECT_EQ(Finder::TextOf(*Finder::Find("PopupBoxYes/desc").at(0)),
              Tr(Str::RunModeUnavailable) + "\n(Error code : 406)");
    Play({"tap PopupBoxYes/btYes", "wait 1"});
    EXPECT_EQ(LoadManager::nextScene, SceneType::Lobby);
    EXPECT_EQ(backendTickets(), tickets);
    EXPECT_EQ(UserManager::Ins().TicketCount(), tickets);
    // The lobby stays usable: the map select opens again.
    Play({"tap btGameStart", "until popup PopupBoxMapselect"});
}

// The last ten seconds of a round tick aloud with the clock's picture playing; the warning shows at no time of it.
TEST_F(Run, TheLastSecondsOfARoundTickWithoutTheWarning) {
    InfiniteModeManager& run = Manager();
    for (int frame = 0; frame < 100 && run.gameState != GameState::Play; ++frame) Play({"wait 0.1"});
    ASSERT_EQ(run.gameState, GameState::Play);
    run.endSecond = 12;
    for (int tick = 0; tick < 7; ++tick) {
        Play({"wait 0.5"});
        EXPECT_FALSE(run.hud->objWarring->IsActiveInTree()) << run.endSecond << " s left";
    }
    ASSERT_EQ(run.gameState, GameState::Play);
    EXPECT_LE(run.endSecond, 9);
    EXPECT_TRUE(run.hud->imgTimer->GetBool("Play")) << "the alarm of the last ten seconds began";
}

// A round row without monsters is a wave that is still spawning: it holds the field until its time runs out.
class EmptyWave : public Run {
protected:
    EmptyWave() : Run("restart --title-data tests/journeys/title-data/empty-wave") {}
};

TEST_F(EmptyWave, ARoundWithoutMonstersLastsItsWholeTime) {
    InfiniteModeManager& run = Manager();
    for (int frame = 0; frame < 100 && run.gameState != GameState::Play; ++frame) Play({"wait 0.1"});
    ASSERT_EQ(run.gameState, GameState::Play);
    ASSERT_TRUE(run.monsterObjects.empty());
    const int length = run.endSecond;
    EXPECT_EQ(length, TitleRow<InfiniteMode>().DEFALUT_ROUND_TIME);
    double played = 0;
    for (; run.gameState == GameState::Play && played < length + 5; played += 0.1) Play({"wait 0.1"});
    EXPECT_EQ(run.gameState, GameState::RoundWait);
    EXPECT_GE(played, length - 1) << "the time-out ends it, not the empty list";
    EXPECT_EQ(run.mineManager->Life, TitleRow<InfiniteMode>().DEFALUT_LIFE_COUNT) << "nobody survived it";
}

// Wherever a kick finds the player in a run, the run ends at once where it stands and sells nothing more: no further
// round starts, no revive is offered or bought, and the way out shows the kick notice instead of the lobby.
enum class KickedIn { FirstCountdown, Wave, PauseBetweenRounds, BossEntry, Result };

struct KickMoment {
    std::string name;
    KickedIn where;
    // What the player does there before the kick.
    std::vector<std::string> then;
};

void PrintTo(const KickMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class KickedRun : public Run, public testing::WithParamInterface<KickMoment> {
protected:
    void PlayUntil(GameState state) {
        for (int frame = 0; frame < 900 && Manager().gameState != state; ++frame) Play({"wait 0.1"});
        ASSERT_EQ(Manager().gameState, state);
    }
};

TEST_P(KickedRun, SellsNoReviveAndLeavesOnlyThroughTheKickNotice) {
    InfiniteModeManager& run = Manager();
    const KickedIn where = GetParam().where;
    if (where != KickedIn::FirstCountdown) PlayUntil(GameState::Play);
    if (where == KickedIn::PauseBetweenRounds || where == KickedIn::BossEntry) PlayUntil(GameState::RoundWait);
    if (where == KickedIn::BossEntry) {
        CurrentRun().Round = TitleRow<InfiniteMode>().BOSS_SPAWN_ROUND - 1;
        Play({"until popup PopupBoxBossWarning 30"});
    }
    if (where == KickedIn::Result) run.OnLifeMinus(run.mineManager->Life, 0);
    Play(GetParam().then);
    ASSERT_FALSE(HasFailure());
    const int sapphires = UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA);
    const int round = CurrentRun().Round;
    UserManager& user = UserManager::Ins();
    user.isUserKick = true;
    user.OnUserKick.Publish(true);
    Play({"wait 0.1"});
    EXPECT_TRUE(run.isGameOver) << "the run is over at once";
    EXPECT_FALSE(PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxPause));
    EXPECT_THAT(Finder::TextOf(*Finder::Find("txLife").at(0)), testing::Optional(testing::HasSubstr("x 0")));
    Play({"until popup PopupBoxGameOver 10", "wait 0.5"});
    EXPECT_EQ(CurrentRun().Round, round) << "no further round starts";
    EXPECT_FALSE(PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxRevive));
    EXPECT_TRUE(Finder::Find("objRevive").empty()) << "the revive is not offered";
    Play(
        {"tap btMain", "until popup PopupBoxYes", Format("contains PopupBoxYes/desc {0}", Tr(Str::ServerMaintenance))});
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_TRUE(run.isGameOver);
    EXPECT_FALSE(run.ReturnisRevive());
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::SA), sapphires);
}

INSTANTIATE_TEST_SUITE_P(
    Run, KickedRun,
    testing::Values(
        KickMoment{"InTheFirstCountdown", KickedIn::FirstCountdown, {}},
        KickMoment{"InThePausedFirstCountdown", KickedIn::FirstCountdown, {"tap btPause", "until popup PopupBoxPause"}},
        KickMoment{"InAWave", KickedIn::Wave, {}},
        KickMoment{"InAPauseBetweenRounds", KickedIn::PauseBetweenRounds, {}},
        KickMoment{
            "InAPausedPauseBetweenRounds", KickedIn::PauseBetweenRounds, {"tap btPause", "until popup PopupBoxPause"}},
        KickMoment{"DuringTheBossEntry", KickedIn::BossEntry, {}},
        KickMoment{"OnTheGameOverScreen", KickedIn::Result, {"until popup PopupBoxGameOver 10"}},
        KickMoment{"InTheRevivePopup",
                   KickedIn::Result,
                   {"until popup PopupBoxGameOver 10", "tap objRevive", "until popup PopupBoxRevive"}}),
    [](const testing::TestParamInfo<KickMoment>& info) { return info.param.name; });

// A new player in the idle lobby, past the tutorial.
class MapSelect : public GameTest {
protected:
    MapSelect() { Play({"include tests/journeys/steps/lobby.drive", "include tests/journeys/steps/tutorial.drive"}); }
    PInfinityMap Opened() {
        Play({"tap btGameStart", "until popup PopupBoxMapselect"});
        const PInfinityMap map = UserManager::Ins().selectMap;
        Play({"back", "until gone PopupBoxMapselect"});
        return map;
    }
    static std::string Key() { return UserManager::Ins().userNumber + "mapSelect"; }
};

TEST_F(MapSelect, ARememberedMapThatIsNotOwnedFallsBackToTheMeadow) {
    Preferences::SetInt(Key(), int(PInfinityMap::Blue));
    EXPECT_EQ(Opened(), PInfinityMap::Normal);
    EXPECT_EQ(Preferences::GetInt(Key()), int(PInfinityMap::Normal));

    Play({"grant infinitemap.2", "tap btGameStart", "tap btMapBlue", "back"});
    EXPECT_EQ(Opened(), PInfinityMap::Blue);
}

}  // namespace
