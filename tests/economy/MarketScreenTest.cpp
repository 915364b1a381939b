#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "driver/Finder.h"
#include "economy/market/UINFTSlimeFrame.h"
#include "local/backend/Ledger.h"
#include "local/backend/LocalBackend.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;
using testing::ElementsAre;

std::vector<int> Serials(const std::vector<NFTData>& list) {
    std::vector<int> serials;
    for (const NFTData& item : list) serials.push_back(item.nftID);
    return serials;
}

class MarketScreen : public GameTest {
protected:
    MarketScreen() { Play({"include tests/journeys/steps/lobby-with-wallet.drive", "tap btTokenMenu"}); }

    void OpenMarket() { Play({"tap btNFTMarket", "until popup PopupBoxSlimeHIden", "until hidden dontTouchPanel 5"}); }
};

TEST_F(MarketScreen, AFailedOrEmptyAnswerLiftsTheBlockAndShowsAnEmptyList) {
    Play({"fail GetNFTSerialNumbers transport", "tap btNFTMarket", "until popup PopupBoxSlimeHIden", "tap btYes",
          "until hidden dontTouchPanel 1", "tap tabMarket", "until visible nftMarketSlimeList/Empty 1"});
    EXPECT_TRUE(UserManager::Ins().todayNFTSellLists.empty());

    // Nothing on sale: today's list arrives empty, and the legendary cards show their locks.
    PlayFabManager::Ins().UpdateSlimeList.Publish({});
    Play({"until visible nftMarketSlimeList/Empty 1", "tap tabLimited", "until visible objLock"});
}

// The limited panel comes forward by itself when the block lifts, 2 s after the lists arrived.
TEST_F(MarketScreen, TheLimitedPanelComesForwardAsTheBlockLifts) {
    Play({"tap btNFTMarket", "until popup PopupBoxSlimeHIden", "wait 1.5", "until visible dontTouchPanel 0",
          "until hidden objLimited 0", "until hidden dontTouchPanel 1", "until visible objLimited 0"});
}

// The touch block of the market and of the collection stays until their lists have settled, but it darkens the screen
// only while the backend's answer is awaited: an answer at once shows no dark cover.
TEST_F(MarketScreen, TheTouchBlockDimsOnlyWhileTheAnswerIsAwaited) {
    const std::pair<const char*, const char*> screens[] = {{"btNFTMarket", "PopupBoxSlimeHIden"},
                                                           {"btCollection", "PopupBoxSlimeCollection"}};
    Play({"airdrop 3"});
    for (const auto& [button, popup] : screens) {
        SCOPED_TRACE(popup);
        Play({Format("tap {0}", button), Format("until popup {0}", popup), "wait 0.1", "until visible dontTouchPanel 0",
              "until hidden dontTouchPanel/objWaiting 0", "until hidden dontTouchPanel 5", "back",
              Format("until gone {0}", popup)});
        Play({"fail GetNFTSerialNumbers late", Format("tap {0}", button), Format("until popup {0}", popup),
              "until visible dontTouchPanel/objWaiting 1", "deliver", "until hidden dontTouchPanel/objWaiting 1",
              "until visible dontTouchPanel 0", "until hidden dontTouchPanel 5", "back",
              Format("until gone {0}", popup)});
    }
}

// A wallet without slimes shows the empty state, while an empty list of slimes closes the collection.
TEST_F(MarketScreen, AnEmptyListOfSlimesClosesTheCollection) {
    Play({"tap btCollection", "until popup PopupBoxSlimeCollection", "until visible objEmpty 1", "back",
          "until gone PopupBoxSlimeCollection", "airdrop 3", "tap btCollection", "until popup PopupBoxSlimeCollection",
          "until hidden dontTouchPanel 5"});
    PlayFabManager::Ins().UpdateSlimeList.Publish({});
    Play({"until gone PopupBoxSlimeCollection 1", "tap btCollection", "until popup PopupBoxSlimeCollection",
          "until hidden dontTouchPanel 5", "until visible txUID"});
}

// On the backend's new day the market and the count to the next sale read the sale window again, and their clocks start
// over from it. A sale lasts 6 days and a break 1.
TEST_F(MarketScreen, TheSaleClocksReadTheWindowAgainOnANewDay) {
    OpenMarket();
    const TimeSpan before = UserManager::Ins().sellTimeLeft;
    ASSERT_GT(before, TimeSpan::FromHours(100));
    Play({"skip 24", "wait 3"});
    const TimeSpan after = UserManager::Ins().sellTimeLeft;
    EXPECT_LE(after, before - TimeSpan::FromHours(24));
    EXPECT_GT(after, before - TimeSpan::FromHours(25));
    Play({Format("expect saleClock/txDays1 {0}", after.Days() % 10),
          Format("expect saleClock/txHours1 {0}", after.Hours() % 10)});
    EXPECT_EQ(PopupBox::Ins().OpenTypes(), std::vector{PopupBoxSlimeHIden}) << "the lobby opens no second market";

    Play({"back", "until gone PopupBoxSlimeHIden", Format("skip {0}", after.TotalHours() + 1), "wait 3",
          "tap btNFTMarket", "until popup PopupBoxCount", "expect PopupBoxCount/txDays 0"});
    EXPECT_NE(Finder::TextOf(*Finder::Find("PopupBoxCount/txHours").at(0)), "0");
    Play({"skip 24", "wait 3", "expect PopupBoxCount/txHours 0", "expect PopupBoxCount/txMinutes 0"});
    EXPECT_EQ(PopupBox::Ins().OpenTypes(), std::vector{PopupBoxCount});
    Play({"tap PopupBoxCount/btConfirm", "until popup PopupBoxSlimeHIden", "until gone PopupBoxLoading"});
}

TEST_F(MarketScreen, FiltersSortsAndResets) {
    OpenMarket();
    Play({"tap tabMarket", "tap Grade4", "tap btApply", "expect Cell[0]/txNumber 581"});
    Play({"tap DDmarket", "tap Option3", "expect Cell[0]/txNumber 600"});
    Play({"tap btReset", "expect DDmarket/Caption Lowest Price", "expect Cell[0]/txNumber 5"});
    // The sort goes back with the dropdown, so that a filter applied after the reset keeps the order it shows.
    Play({"tap Grade1", "tap btApply", "expect Cell[0]/txNumber 5"});
}

// A sale card's serial stands on the plate of its class and is outlined in that class's colour.
TEST_F(MarketScreen, TheSerialOfASaleCardTakesTheColoursOfItsClass) {
    OpenMarket();
    Play({"tap tabMarket", "wait 0.1"});
    std::map<int, std::pair<Color, std::string>> byClass;
    const int cells = Count(Finder::Find("nftMarketSlimeList/Cell"));
    ASSERT_GT(cells, 4);
    for (int i = 0; i < cells; ++i) {
        const GameObject& cell = *Finder::Find(Format("nftMarketSlimeList/Cell[{0}]", i)).at(0);
        if (!cell.IsActive()) continue;
        const int slimeClass = cell.Get<UINFTSlimeFrame>()->nftData().metaData->properties.property;
        const Label& number = Finder::Find(Format("nftMarketSlimeList/Cell[{0}]/txNumber", i)).at(0)->Require<Label>();
        const Image& plate = Finder::Find(Format("nftMarketSlimeList/Cell[{0}]/imgNumber", i)).at(0)->Require<Image>();
        const std::pair look(number.Style().outlineColor, plate.GetSprite().Path());
        EXPECT_EQ(byClass.try_emplace(slimeClass, look).first->second, look) << "class " << slimeClass;
    }
    ASSERT_GT(byClass.size(), 1u);
    for (auto a = byClass.begin(); a != byClass.end(); ++a) {
        for (auto b = std::next(a); b != byClass.end(); ++b) {
            EXPECT_NE(a->second.first, b->second.first);
            EXPECT_NE(a->second.second, b->second.second);
        }
    }
}

TEST_F(MarketScreen, ClosingForgetsTodaysSaleAndACardOpensOneDetailPopup) {
    OpenMarket();
    Play({"tap tabMarket", "tap Cell[0]/btSlime", "until popup PopupBoxSlimeInfo"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), ElementsAre(PopupBoxSlimeHIden, PopupBoxSlimeInfo));
    EXPECT_FALSE(UserManager::Ins().todayNFTSellLists.empty());
    Play({"back", "until gone PopupBoxSlimeInfo", "back", "until gone PopupBoxSlimeHIden"});
    EXPECT_TRUE(UserManager::Ins().todayNFTSellLists.empty());
}

TEST_F(MarketScreen, TheSaleClockMovesOnceAMinuteOfGameTime) {
    OpenMarket();
    const auto expectClock = [this](TimeSpan left) {
        const std::pair<const char*, int> parts[] = {
            {"txDays", left.Days()}, {"txHours", left.Hours()}, {"txMinutes", left.Minutes()}};
        for (const auto& [name, value] : parts) {
            driver.RunLine(Format("expect saleClock/{0} {1}", name, value / 10));
            driver.RunLine(Format("expect saleClock/{0}1 {1}", name, value % 10));
        }
    };
    const TimeSpan start = UserManager::Ins().sellTimeLeft;
    expectClock(start);
    Play({"wait 55"});
    expectClock(start);
    Play({"wait 6"});
    expectClock(start - TimeSpan::FromMinutes(1));
    EXPECT_EQ(UserManager::Ins().sellTimeLeft, start - TimeSpan::FromMinutes(1));
    EXPECT_TRUE(UserManager::Ins().sellTimeCheck);
}

// The sale is open for six days from the first start, and then rests for one.
TEST_F(MarketScreen, TheCountdownOpensWhileTheStallRestsAndLeadsToTheMarket) {
    OpenMarket();
    const UserManager& user = UserManager::Ins();
    const auto skip = [this](double hours) { driver.RunLine("skip " + std::to_string(hours)); };
    Play({"back", "until gone PopupBoxSlimeHIden"});
    skip(user.sellTimeLeft.TotalHours() + 1);
    Play({"tap btNFTMarket", "until popup PopupBoxCount", "expect txHours 22", "tap btConfirm",
          "until gone PopupBoxCount"});
    EXPECT_THAT(PopupBox::Ins().OpenTypes(), ElementsAre());

    skip(user.timeLeft.TotalHours() - 0.001);
    Play({"tap btNFTMarket", "until popup PopupBoxCount", "expect txMinutes 0", "wait 5", "expect txseconds 0",
          "tap btConfirm", "until popup PopupBoxSlimeHIden"});
}

// The count steps by whole seconds and drops what a step gathered past one: frames of 0.03 s reach a second at every
// 34th, so 10,000 of them, 300 s, count 294 s down.
TEST_F(MarketScreen, TheCountdownDropsTheRestOfEachSecond) {
    const UserManager& user = UserManager::Ins();
    OpenMarket();
    Play({"back", "until gone PopupBoxSlimeHIden", Format("skip {0}", user.sellTimeLeft.TotalHours() + 1),
          "tap btNFTMarket", "until popup PopupBoxCount"});
    const TimeSpan left = user.timeLeft;
    for (int frame = 0; frame < 10000; ++frame) driver.GetEngine().RunFrame(0.03f);
    const auto shown = [](const char* name) { return std::stoi(*Finder::TextOf(*Finder::Find(name).at(0))); };
    const double seconds = shown("txHours") * 3600 + shown("txMinutes") * 60 + shown("txseconds");
    EXPECT_NEAR(seconds, (left - TimeSpan::FromSeconds(294)).TotalSeconds(), 1);
}

// The detail's facts name the grade as the grade is named, whatever the language.
TEST_F(MarketScreen, TheDetailNamesTheGradeAlikeInEveryLanguage) {
    OpenMarket();
    for (const ESystemLanguge language : {ESystemLanguge::TH, ESystemLanguge::CHS, ESystemLanguge::HI}) {
        UserManager::Ins().SetSystemLanguge(language);
        Play({"tap tabMarket", "tap DDmarket", "tap Option3", "tap Cell[0]/btSlime", "until popup PopupBoxSlimeInfo",
              "expect Tile/Row/txGrade Legendary", "back", "until gone PopupBoxSlimeInfo"});
    }
}

// A sale whose clock ran out with the market open refuses purchases, but the next sale sells again.
TEST_F(MarketScreen, TheEndOfOneSaleDoesNotRefuseTheNext) {
    const UserManager& user = UserManager::Ins();
    const auto skip = [this](double hours) { driver.RunLine("skip " + std::to_string(hours)); };
    OpenMarket();
    Play({"back", "until gone PopupBoxSlimeHIden"});
    skip(user.sellTimeLeft.TotalHours() - 0.01);
    OpenMarket();
    Play({"wait 61"});
    EXPECT_FALSE(user.sellTimeCheck);
    Play({"back", "until gone PopupBoxSlimeHIden"});

    skip(25);
    OpenMarket();
    EXPECT_TRUE(user.sellTimeCheck);
    Play({"tap tabMarket", "tap Cell[0]/btSlime", "until popup PopupBoxSlimeInfo", "tap btBuy",
          "until popup PopupBoxBuyNFTNemonic"});
}

// The key popup hands the typed key over on `ConfirmBuyNFT`; here it comes straight from the wallet app.
TEST_F(MarketScreen, APurchasePlaysTheEffectReloadsTheSaleAndFillsTheCollection) {
    OpenMarket();
    Play({"include tests/journeys/steps/copy-wallet-key.drive", "tap tabMarket", "tap Cell[0]/btSlime",
          "until popup PopupBoxSlimeInfo", "until hidden objDontTouchButton 1"});
    // An empty key goes to the backend as any other would, and is refused: nothing is bought.
    PlayFabManager::Ins().ConfirmBuyNFT.Publish("");
    Play({"until gone PopupBoxSlimeInfo", "until popup PopupBoxYes", "wait 0.5",
          "contains PopupBoxYes/desc doesn't belong to your linked wallet", "tap btYes", "tap btYes",
          "until gone PopupBoxYes", "until hidden dontTouchPanel 5", "contains txVemotoken 1,000"});
    EXPECT_TRUE(Has(Serials(UserManager::Ins().todayNFTSellLists), 5));

    Play(
        {"tap tabMarket", "tap Cell[0]/btSlime", "until popup PopupBoxSlimeInfo", "until hidden objDontTouchButton 1"});
    PlayFabManager::Ins().ConfirmBuyNFT.Publish(Application::Clipboard());
    Play({"until gone PopupBoxSlimeInfo", "until visible objBuyNFTAnim 1", "until visible objTouchPanel 5",
          "tap objTouchPanel", "until popup PopupBoxYes", "tap btYes", "until hidden objBuyNFTAnim 1",
          "until hidden dontTouchPanel 5", "contains txVemotoken 950"});
    EXPECT_EQ(UserManager::Ins().buyNFTSerialNum, "5");
    EXPECT_FALSE(Has(Serials(UserManager::Ins().todayNFTSellLists), 5));

    Play({"back", "until gone PopupBoxSlimeHIden", "tap btCollection", "until popup PopupBoxSlimeCollection",
          "until hidden dontTouchPanel 5", "expect txUID 5", "tap btDetail", "until visible slimeInfo"});
}

// The balance is left at just the cheapest price.
TEST_F(MarketScreen, TheBuyButtonSaysWhyItIsCoveredAndAnEndedSaleRefuses) {
    OpenMarket();
    const std::string wallet = UserManager::Ins().walletAccountID;
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& title) {
        local::Ledger(title).Debit(wallet, local::Tokens::Whole(950));
    });
    Play({"tap tabMarket", "tap DDmarket", "tap Option3", "tap Cell[0]/btSlime", "until popup PopupBoxSlimeInfo",
          "expect txBuyCost 800", "until visible objDontTouchButton 1", "expect txDontTouch Not enough Vemo", "back",
          "until gone PopupBoxSlimeInfo"});

    UserManager::Ins().sellTimeCheck = false;
    Play({"tap btReset", "tap Cell[0]/btSlime", "until popup PopupBoxSlimeInfo", "expect txBuyCost 50",
          "until hidden objDontTouchButton 1", "tap btBuy", "until popup PopupBoxYes",
          "contains PopupBoxYes/desc This sale has ended"});
    EXPECT_FALSE(PopupBox::Ins().IsOpen(PopupBoxBuyNFTNemonic));
}

}  // namespace
