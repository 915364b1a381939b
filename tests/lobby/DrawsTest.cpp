/*
 * Plays the roulette and the expedition from the event menu and checks what the player sees: where
 * the wheel stops, how it is drawn, which popup follows, what is charged and what is refused. The
 * fixture enters the lobby with a wallet and opens the menu; a test then opens a popup and waits
 * for its reads. Results are often written straight into `UserManager`, where the wheel, the
 * voyage and the result popups pick them up, so a chosen rank needs no luck and no request.
 * Balances are compared on the screen, in `UserManager`, or after opening a popup again, which
 * reads them anew.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/strings/JsonManager.h"
#include "driver/Finder.h"
#include "lobby/expedition/PopupBoxTourAni.h"
#include "lobby/roulette/DrawRules.h"
#include "lobby/roulette/PopupBoxProbabilityInfo.h"
#include "lobby/roulette/Roulette.h"
#include "lobby/roulette/WinnerListScrollView.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/base/Lists.h"
#include "platform/graphics/Screen.h"
#include "platform/system/Preferences.h"
#include "platform/system/Resources.h"
#include "platform/system/Services.h"
#include "platform/ui/Image.h"
#include "strings/Draws.h"
#include "strings/Wallet.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;
using testing::ElementsAre;

// A test starts with the event menu open, a wallet linked and, unless it changes them, 5,000
// Darazadezu (`OR`) and 150 Slime Stones (`SS`). One spin costs 100 of the first and one voyage 5
// of the second; the sums in the tests rest on these numbers.
class Draws : public GameTest {
protected:
    Draws() { Play({"include tests/journeys/steps/lobby-with-wallet.drive", "tap btEventMenu"}); }

    // Spends the difference, so 5,000 set to 900 is a spend of 4,100; the uses here only lower a
    // balance. The change is made in the backend, so call this before a popup opens: the popup's
    // read is what brings the new balance to the screen.
    void SetBalance(ECurrency currency, int amount) {
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            local::Player player(context, UserManager::Ins().userNumber);
            player.Spend(currency, player.Balance(currency) - amount);
        });
    }
    // Returns only when the loading popup is gone, so the balances and the roulette's state have
    // arrived. A tap made earlier could meet buttons that still refuse.
    void OpenRoulette() { Play({"tap btRoulette", "until gone PopupBoxLoading"}); }
    void OpenTour() { Play({"tap btTour", "until gone PopupBoxLoading"}); }
    template <class T>
    static T& Find(const std::string& path) {
        // Takes the first object at the path; `at(0)` throws if there is none. The component is
        // looked up in its children too and must exist, since the result is dereferenced at once.
        return *Finder::Find(path).at(0)->GetInChildren<T>();
    }
    // A count, not a yes or no, so that a popup opened twice shows up as 2. A sum of two counts
    // that is 0 means that neither is open.
    static int Opened(PopupBoxType type) {
        const std::vector<PopupBoxType> open = PopupBox::Ins().OpenTypes();
        return int(std::ranges::count(open, type));
    }
};

TEST_F(Draws, TheWheelStopsOnAPieceOfTheBestRankWon) {
    OpenRoulette();
    Roulette& wheel = Find<Roulette>("PopupBoxRoulette");
    ASSERT_EQ(Count(wheel.Pieces()), 10);
    for (const std::vector<int>& won : {std::vector{7, 3, 10}, std::vector{10}, std::vector{1}, std::vector{9, 2}}) {
        // The wheel reads the ranks won from here when it starts, so they must be set before
        // `Spin`.
        UserManager::Ins().RouletteRewardId = won;
        int stops = 0, ignored = 0, landed = 0;
        wheel.Spin([&](const RoulettePieceData& piece) {
            ++stops;
            landed = piece.rank;
        });
        // A second spin while the first still turns must be dropped whole: its callback never runs
        // and the first one's runs once.
        wheel.Spin([&](const RoulettePieceData&) { ++ignored; });
        // Long enough for the spin to end. The callbacks hold references to this pass's counters,
        // so the spin may not outlive the loop body.
        Play({"wait 4.5"});
        // Rank 1 is the best, so the best rank is the smallest number: 7, 3 and 10 won together
        // must stop the wheel on 3.
        const int best = std::ranges::min(won);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(ignored, 0);
        EXPECT_EQ(landed, best);
        // `landed` is what the wheel reported; this asks the angle at which it really stands. The
        // two must agree.
        EXPECT_EQ(wheel.Pieces().at(wheel.PieceUnderPointer()).rank, best);
    }
    // A rank that the wheel lacks still ends the spin, on a line between two pieces.
    UserManager::Ins().RouletteRewardId = {42};
    int stops = 0;
    wheel.Spin([&](const RoulettePieceData&) { ++stops; });
    Play({"wait 4.5"});
    EXPECT_EQ(stops, 1);
}

// Any count of pieces draws that many wedges, each in one colour over the whole of its angle and unlike its
// neighbours, with nothing of the face showing through. The wheel stands as laid out, so piece i's middle lies
// `kPointerAngle` + its angle clockwise from the top.
TEST_F(Draws, EachPieceIsAWedgeOverItsWholeAngle) {
    constexpr float kRadius = 110;
    const Color face = Color::Hex(0xF4EEFF);
    // The differences of the three channels added up. The limits below leave a gap on purpose:
    // colours 0.05 apart in each channel give 0.15, which counts neither as the same (under 0.1)
    // nor as different (over 0.2).
    const auto apart = [](Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    UserManager& user = UserManager::Ins();
    // A copy, because each pass cuts the player's own table down to its first rows. After the pass
    // with one piece, the later ones could not take two or ten rows from it. The full table needs
    // at least ten.
    const std::vector<RouletteData> table = user.rouletteDatas;
    for (const int pieces : {1, 2, 3, 4, 10}) {
        SCOPED_TRACE(std::to_string(pieces) + " pieces");
        user.rouletteDatas.assign(table.begin(), table.begin() + pieces);
        // Opened after the table is cut, because the wheel is laid out from the rows it finds
        // then.
        OpenRoulette();
        const Rect wheel = Finder::ScreenRect(*Finder::Find("spinningRoulette").at(0));
        const Vec2 middle = wheel.origin + wheel.size * 0.5f;
        // `kRadius` is in the wheel's layout units and the picture in screen units. A wheel drawn
        // at half of `Roulette::kSize` is sampled 55 from its middle, not 110.
        const float radius = kRadius * wheel.size.x / Roulette::kSize;
        const Picture picture = Screen::Capture();
        const float angle = DrawRules::PieceAngle(pieces);
        std::vector<Color> colours;
        for (int i = 0; i < pieces; ++i) {
            std::vector<Color> seen;
            // Three samples a piece: its middle and 4 degrees inside either edge, clear of the
            // blended border. With ten pieces of 36 degrees these lie at -14, 0 and 14 from the
            // middle; with one piece of 360, at -176, 0 and 176.
            for (const float off : {4 - angle / 2, 0.f, angle / 2 - 4}) {
                const float turn = (DrawRules::kPointerAngle + angle * float(i) + off) * kRadiansPerDegree;
                // Angles run clockwise from the top while y grows downwards, hence sine for x and
                // minus cosine for y: 0 degrees gives (0, -1), the top, and 90 gives (1, 0), the
                // right.
                seen.push_back(picture.At(middle + Vec2{std::sin(turn), -std::cos(turn)} * radius));
            }
            for (const Color& colour : seen) {
                // `seen[1]` is the sample at the piece's middle, so both edges are held against
                // it.
                EXPECT_LT(apart(colour, seen[1]), 0.1f) << "piece " << i;
                EXPECT_GT(apart(colour, face), 0.2f) << "piece " << i;
            }
            colours.push_back(seen[1]);
        }
        for (int i = 1; i < pieces; ++i) EXPECT_GT(apart(colours[i], colours[i - 1]), 0.2f) << "piece " << i;
        // The last piece also borders the first. Two pieces were already compared in the loop, and
        // a single one would be compared with itself and fail.
        if (pieces > 2) EXPECT_GT(apart(colours.back(), colours.front()), 0.2f);
        Play({"tap PopupBoxRoulette/btClose"});
    }
}

// As the wheel stands still the buttons take taps again, the touch block lifts and the outcome opens, with no rest
// between.
TEST_F(Draws, TheOutcomeOpensOnTheFrameTheWheelStops) {
    OpenRoulette();
    const Roulette& wheel = Find<Roulette>("PopupBoxRoulette");
    UserManager& user = UserManager::Ins();
    // Rank 10 is the blank. One real prize among the ranks opens the result popup; nothing but
    // blanks opens a plain message instead.
    const std::pair<std::vector<int>, std::vector<std::string>> cases[] = {
        {{3, 10}, {"tap PopupBoxRouletteRsult/btOk"}},
        {{10, 10}, {"contains PopupBoxYes/desc No prize this time", "tap btYes"}},
    };
    for (const auto& [won, leave] : cases) {
        Play({"tap btSpinOnce", "tap btYes", "until visible dontTouchPanel"});
        ASSERT_TRUE(wheel.IsSpinning());
        // Written over the real draw once the wheel turns, so that the outcome to open is known
        // whatever the backend drew.
        user.RouletteRewardId = won;
        // Small steps, so the checks below run right after the step in which the wheel stopped,
        // before a delayed popup could catch up. The limit of 1000 steps ends the loop if the
        // wheel never stops.
        for (int frame = 0; frame < 1000 && wheel.IsSpinning(); ++frame) Play({"wait 0.01"});
        // The first rank tells the two cases apart: 3 expects the result popup, 10 the message.
        EXPECT_EQ(Opened(won.front() == 10 ? PopupBoxYes : PopupBoxRouletteRsult), 1) << won.front();
        EXPECT_TRUE(user.rouletteButtonClickCheck);
        EXPECT_TRUE(Finder::Find("dontTouchPanel").empty());
        Play(leave);
        Play({"until gone PopupBoxLoading"});
    }
}

// The test builds' tools: ten spins sent at once, and a voyage that sends nothing and only counts the fee down on
// the screen until the next read.
TEST_F(Draws, TheTestToolsSpinTenAndSailWithoutSending) {
    OpenRoulette();
    Play({"tap btSpinTenTest", "until visible dontTouchPanel"});
    // Neither the question before a paid spin nor a loading popup may stand in the way: the tool
    // goes straight to the spin.
    EXPECT_EQ(Opened(PopupBoxRouletteRoll) + Opened(PopupBoxLoading), 0);
    EXPECT_EQ(Count(UserManager::Ins().RouletteRewardId), 10);
    // Ten spins at 100 each take 1,000 from the 5,000.
    Play({"wait 1", "expect OR/txMoney 4,000", "until popup PopupBoxRouletteRsult 8", "tap PopupBoxRouletteRsult/btOk",
          "until gone PopupBoxLoading", "tap PopupBoxRoulette/btClose"});

    OpenTour();
    // Read here and not written as 150, because the ten spins above may have won Slime Stones.
    const int stones = UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS);
    // With 150 in the wallet the screen shows 145 during the voyage. Closing the result reads the
    // balance again, and as nothing was sent the 150 come back.
    Play({"tap btTourStartTest", "tap btYes", "wait 1", "expect SS/txMoney " + std::to_string(stones - 5),
          "until popup PopupBoxTourResult 8", "tap PopupBoxTourResult/btOk", "until gone PopupBoxLoading", "wait 1",
          "expect SS/txMoney " + std::to_string(stones)});
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS), stones);
}

// A test tool that spends is never taken for the paid button beside it: in every language its caption says that it is
// a test and differs from each paid button's.
TEST_F(Draws, TheTestToolsSayThatTheyAreTests) {
    OpenRoulette();
    const auto caption = [](const std::string& button) { return Finder::TextOf(*Finder::Find(button).at(0)).value(); };
    EXPECT_EQ(caption("btSpinTenTest"), Tr(Str::RouletteSpinTenTest));
    EXPECT_NE(caption("btSpinTenTest"), caption("btSpinTen"));
    // The language is a stored preference that `Tr` follows at each call, so changing it is enough
    // and nothing has to be opened again.
    for (const EnumMember& language : EnumMembers<ESystemLanguge>()) {
        Preferences::SetInt("ESystemLanguge", language.value);
        const std::string test = Tr(Str::RouletteSpinTenTest);
        EXPECT_TRUE(test.starts_with(Tr(Str::DrawTestTool))) << language.name << ": " << test;
        EXPECT_NE(test, Tr(Str::RouletteSpinTen));
        EXPECT_NE(test, Tr(Str::RouletteSpinOnce));
    }
    // Put back so that what runs later finds English captions. The checks in the loop are
    // `EXPECT`, not `ASSERT`, so a failure there still reaches this line.
    Preferences::SetInt("ESystemLanguge", int(ESystemLanguge::EN));
}

// The older form of the odds, which a screen may place, lists the roulette's whatever it was opened with.
TEST_F(Draws, TheOlderOddsListTheRoulettesPrizes) {
    OpenRoulette();
    // Placed beside the roulette by hand, not shown through `PopupBox`, so it gets no parameter
    // that could name a draw.
    GameObject& odds = *Resources::Instantiate(PopupBoxRouletteProbabilityInfo::kTemplatePath,
                                               Finder::Find("PopupBoxRoulette").at(0)->Parent());
    odds.SetActive(true);
    Play({"wait 0.1", "expect Rank1/txRate 0.1%", "expect Rank10/txRate 40%", "expect Rank8/txName Darazadezu x 100",
          "tap PopupBoxRouletteProbabilityInfo/btClose", "wait 0.1"});
    // Its close button must take the rows away too, although `PopupBox` never opened it.
    EXPECT_TRUE(Finder::Find("Rank1").empty());
}

TEST_F(Draws, MaintenanceComesFirstThenTheDaysMaximumThenTheWallet) {
    UserManager& user = UserManager::Ins();
    std::vector<StringId> offers;
    user.OnClickWalletConnect.Subscribe(Finder::Find("LobbyManager").at(0),
                                        [&](StringId text) { offers.push_back(text); });
    OpenRoulette();
    // Two obstacles are set at once and the missing wallet is added later. Each is lifted only
    // after its message was seen, so the messages also prove the order of the checks.
    user.rouletteInfo = {.IsInspection = true, .SlimeStoneMaxExchange = true};
    Play({"tap btSpinOnce", "contains PopupBoxYes/desc closed for maintenance", "tap btYes"});
    user.rouletteInfo.IsInspection = false;
    Play({"tap btSpinOnce", "contains PopupBoxYes/desc Slime Stones have been won", "tap btYes"});
    user.rouletteInfo.SlimeStoneMaxExchange = false;
    // A wallet account equal to the player's own ID counts as no wallet linked.
    user.walletAccountID = user.userPlayerID;
    Play({"tap btSpinOnce", "until popup PopupBoxRuvovWalletLink", "tap btNo", "tap PopupBoxRoulette/btClose"});

    OpenTour();
    user.tourInfo.IsInspection = true;
    Play({"tap btStartOnce", "contains PopupBoxYes/desc Expeditions are closed", "tap btYes"});
    user.tourInfo.IsInspection = false;
    Play({"tap btStartOnce", "until popup PopupBoxRuvovWalletLink"});
    // The same offer comes with a different text from each draw: the roulette's hint first, then
    // the expedition's question.
    EXPECT_THAT(offers, ElementsAre(Str::RouletteWalletHint, Str::WalletNeededQuestion));
    // A refused draw must not have reached the question whether to pay.
    EXPECT_EQ(Opened(PopupBoxRouletteRoll) + Opened(PopupBoxYesNo), 0);
}

TEST_F(Draws, AFailedSpinCostsNothingAndTheButtonsWorkAgain) {
    OpenRoulette();
    Play({"fail SpinRoulette transport", "tap btSpinOnce", "tap btYes", "until popup PopupBoxYes", "tap btYes",
          "wait 1", "expect OR/txMoney 5,000"});
    EXPECT_EQ(Opened(PopupBoxLoading), 0);
    // The question opens again after the failure and names the price of ten spins, 10 x 100.
    Play({"tap btSpinTen", "until popup PopupBoxRouletteRoll", "expect txOri 1,000"});
}

TEST_F(Draws, AFailedReadLiftsTheLoadingPopupAndTheButtonsRefuse) {
    // Either of the two reads can fail alone. Even when the balances arrive and only the
    // roulette's state does not, the screen shows a dash and not a number, and the spin button
    // opens nothing.
    for (const std::string request : {"GetUserInventory", "GetRouletteInfo"}) {
        Play({"fail " + request + " transport", "tap btRoulette", "until popup PopupBoxYes", "tap btYes",
              "until gone PopupBoxLoading", "expect OR/txMoney -", "tap btSpinOnce", "wait 0.5"});
        EXPECT_EQ(Opened(PopupBoxRouletteRoll), 0) << request;
        Play({"tap PopupBoxRoulette/btClose"});
    }
    for (const std::string request : {"GetUserInventory", "GetExpeditionInfo"}) {
        Play({"fail " + request + " transport", "tap btTour", "until popup PopupBoxYes", "tap btYes",
              "until gone PopupBoxLoading", "expect SS/txMoney -", "tap btStartOnce", "wait 0.5"});
        EXPECT_EQ(Opened(PopupBoxYesNo), 0) << request;
        Play({"tap PopupBoxTour/btClose"});
    }
}

TEST_F(Draws, CountsThatAreNoneOrCannotBePaidAreRefusedAndCostNothing) {
    // 900 pays for nine spins but not for ten, and 40 for eight voyages but not for ten at 50. So
    // the refusals come from the count asked for, not from an empty wallet.
    SetBalance(ECurrency::OR, 900);
    SetBalance(ECurrency::SS, 40);
    OpenRoulette();
    Play({"tap btSpinTen", "expect PopupBoxYes/desc You don't have enough Darazadezu.", "tap btYes"});
    const std::pair<std::string, std::string> typed[] = {
        {"0", "That amount isn't allowed."},
        {"-3", "That amount isn't allowed."},
        {"lots", "That amount isn't allowed."},
        {"10", "You don't have enough Darazadezu."},
    };
    // The test popup takes any typed text, so it can ask for counts that no button offers: zero, a
    // negative number, a word. Those are refused as amounts; 10 is a proper amount and is refused
    // for its price of 1,000.
    Play({"tap btRewardTest"});
    for (const auto& [count, refusal] : typed) {
        Play({"type inputFieldCount " + count, "tap btConfirm", "expect PopupBoxYes/desc " + refusal, "tap btYes"});
    }
    // Opening the roulette again reads the balance from the backend, so the 900 shows that nothing
    // was charged there, not only that the screen stood still.
    Play({"tap PopupBoxRouletteTest/btClose", "tap PopupBoxRoulette/btClose", "tap btRoulette",
          "until gone PopupBoxLoading", "expect OR/txMoney 900", "tap PopupBoxRoulette/btClose"});

    OpenTour();
    Play({"tap btStartTen", "expect PopupBoxYes/desc You don't have enough Slime Stones.", "tap btYes"});
    EXPECT_EQ(Opened(PopupBoxYesNo), 0);
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS), 40);
}

TEST_F(Draws, AFailedStartShowsTheTrueBalanceAgain) {
    OpenTour();
    // Ten voyages would cost 50, so a fee left on the screen would show 100 in place of 150.
    Play({"fail StartExpedition transport", "tap btStartTen", "tap btYes", "until popup PopupBoxYes", "tap btYes",
          "wait 1", "expect SS/txMoney 150"});
    EXPECT_EQ(Opened(PopupBoxTourAni), 0);
    EXPECT_EQ(Opened(PopupBoxLoading), 0);
    // The failed start must not leave the buttons blocked: the next one sails.
    Play({"tap btStartOnce", "tap btYes", "until popup PopupBoxTourAni"});
}

TEST_F(Draws, TheVoyageFollowsTheBestRankAndHandsOverOnce) {
    struct Case {
        std::vector<int> won;
        int animation;
        bool celebrates;
        bool skip;
    };
    // The best rank decides both: 1 gives animation 5, 5 gives 3, 6 gives 2 and 10 gives 1. Ranks
    // 5 and 6 stand on either side of the line for the celebration.
    const Case cases[] = {
        {{4, 1, 7}, 5, true, true}, {{6}, 2, false, false}, {{5, 9}, 3, true, true}, {{10}, 1, false, false}};
    OpenTour();
    UserManager& user = UserManager::Ins();
    for (const Case& test : cases) {
        user.tourRewardId = test.won;
        // Cleared in each pass, since the first case sets it and would hide whether the later ones
        // leave it alone.
        user.mailCheck = false;
        PopupBox::Ins().Show(PopupBoxTourAni, MakeParam(PopupCanvasType::Popup_Middle));
        Play({"wait 0.1"});
        EXPECT_EQ(Find<::PopupBoxTourAni>("PopupBoxTourAni").AnimationRank(), test.animation);
        EXPECT_EQ(user.mailCheck, test.animation == 5);
        if (test.skip) {
            ::PopupBoxTourAni& voyage = Find<::PopupBoxTourAni>("PopupBoxTourAni");
            voyage.OnClickClose();
            // Called again before a frame passes, as by a double tap. The voyage must still open a
            // single result.
            voyage.OnClickClose();
        }
        // The extra wait gives a second result, from the other close or from the animation's own
        // end, time to appear before the count.
        Play({"until popup PopupBoxTourResult 6", "wait 0.5"});
        EXPECT_EQ(Opened(PopupBoxTourResult), 1);
        EXPECT_EQ(Opened(PopupBoxTourAni), 0);
        EXPECT_TRUE(std::ranges::is_sorted(user.tourRewardId));
        EXPECT_EQ(Count(Finder::Find("PopupBoxTourResult/txName")), Count(test.won));
        EXPECT_EQ(Finder::Find("slimeStoneEffect").empty(), !test.celebrates);
        Play({"tap PopupBoxTourResult/btOk", "until gone PopupBoxLoading"});
        // OK empties the list, so the ranks of one voyage cannot turn up in the next result.
        EXPECT_TRUE(user.tourRewardId.empty());
    }
    user.tourRewardId = {4, 1, 7};
    PopupBox::Ins().Show(PopupBoxTourResult, MakeParam(PopupCanvasType::Popup_Top));
    Play({"wait 0.1", "expect Prize0/txName 1", "expect Prize1/txName 15", "expect Prize2/txName 300"});
}

TEST_F(Draws, ARankWithoutARowIsShownNeutrally) {
    OpenRoulette();
    // 42 has no row in the table and 10 is the blank; both leave the name empty. The 2 between
    // them is a real prize, and it alone brings the effect checked below.
    UserManager::Ins().RouletteRewardId = {42, 2, 10};
    PopupBox::Ins().Show(PopupBoxRouletteRsult, MakeParam(PopupCanvasType::Popup_Middle, true));
    Play({"wait 0.1", "expect Prize0/txName ", "expect Prize1/txName 30", "expect Prize2/txName "});
    EXPECT_EQ(Finder::Find("Prize0/imgShopIcon").at(0)->Require<Image>().GetSprite().Path(), "UI/None");
    EXPECT_FALSE(Finder::Find("slimeStoneEffect").empty());
    Play({"tap PopupBoxRouletteRsult/btOk", "until gone PopupBoxLoading"});

    // The winners' list has to cope with the same unknown rank: the name stays and only the reward
    // is left empty.
    Find<WinnerListScrollView>("PopupBoxRoulette").UpdateList({{42, "Ghost"}, {1, "Lucky"}});
    Play({"wait 0.1", "expect Cell[0]/txUserNickName Ghost", "expect Cell[0]/txRewardValue ",
          "expect Cell[1]/txRewardValue 100"});
}

TEST_F(Draws, TheOddsShownAreTheWeightsDrawn) {
    OpenRoulette();
    Play({"tap btProbability", "expect Rank1/txRate 0.1%", "expect Rank6/txRate 15%", "expect Rank10/txRate 40%",
          "expect Rank4/txName Slime Stone x 5", "expect Rank8/txName Darazadezu x 100",
          "expect Rank10/txName No prize x 0", "back", "tap PopupBoxRoulette/btClose"});
    OpenTour();
    Play({"tap btProbability", "expect Rank1/txRate 0.2%", "expect Rank9/txRate 20%",
          "expect Rank6/txName Darazadezu x 600"});
}

// A designer's table: a prize whose reward has no row keeps -1 for its amount, shows it, and still counts in the
// odds; a weight below 0 is never drawn, so it counts as 0 in the total and shows 0%.
class OddPrizes : public Draws {
protected:
    // Runs after the constructor of `Draws`, which has already entered the lobby with the usual
    // tables. The restart loads the other ones, and the event menu has to be opened again.
    OddPrizes() {
        Play({"restart --title-data tests/journeys/title-data/odd-prizes", "until scene Lobby",
              "until gone PopupBoxLoading", "tap btEventMenu"});
    }
    static std::vector<int> Amounts(const std::vector<RouletteData>& rows) {
        std::vector<int> amounts;
        for (const PrizeData& row : rows) amounts.push_back(row.RewardValue);
        return amounts;
    }
    static std::vector<int> Amounts(const std::vector<ExpeData>& rows) {
        // The expedition's rows are converted into roulette rows, so that one loop serves both
        // tables.
        return Amounts(std::vector<RouletteData>(rows.begin(), rows.end()));
    }
};

TEST_F(OddPrizes, APrizeWithoutARewardShowsMinusOneAndANegativeWeightNothing) {
    const UserManager& user = UserManager::Ins();
    // The shares shown below fit these totals: 100 of 400 is 25%, the negative weight adds 0, and
    // 300 of 400 is 75%. For the expedition it is 1, 0 and 3 of 4.
    EXPECT_EQ(user.totalRate, 400);
    EXPECT_EQ(user.tourTotalRate, 4);
    EXPECT_THAT(Amounts(user.rouletteDatas), ElementsAre(100, 30, -1));
    EXPECT_THAT(Amounts(user.tourDatas), ElementsAre(-1, 100, 40));

    OpenRoulette();
    // Found by rank and not by position. The result may be null, so the `ASSERT` stops the test
    // before the piece is read.
    const RoulettePieceData* piece = FindBy(Find<Roulette>("PopupBoxRoulette").Pieces(), &RoulettePieceData::rank, 3);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->description, "-1");
    Play({"tap btProbability", "expect Rank1/txRate 25%", "expect Rank2/txRate 0%", "expect Rank3/txRate 75%",
          "expect Rank3/txName Slime Stone x -1", "back", "tap PopupBoxRoulette/btClose"});
    OpenTour();
    Play({"tap btProbability", "expect Rank1/txRate 25%", "expect Rank1/txName Slime Stone x -1",
          "expect Rank2/txRate 0%", "expect Rank3/txRate 75%"});
}

}  // namespace
