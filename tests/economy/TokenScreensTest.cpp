#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "battle/slimes/TowerObject.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "driver/Finder.h"
#include "driver/StackCheck.h"
#include "economy/exchange/HoldButton.h"
#include "economy/exchange/PopupBoxExchangeTrade.h"
#include "local/backend/Ledger.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/system/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;

class TokenScreens : public GameTest {
protected:
    TokenScreens() { Play({"include tests/journeys/steps/lobby-with-wallet.drive"}); }

    static bool IsOpen(PopupBoxType type) { return PopupBox::Ins().IsOpen(type); }
};

TEST_F(TokenScreens, TheBanNoticeEndsTheWaitOfTheWalletScreen) {
    Play({"ban wallet 30", "open PopupBoxWallet", "type wallet inputFieldAccountID", "tap btInputOk", "tap btYes",
          "until popup PopupBoxWalletBan", "contains txDesc Until:", "wait 0.5"});
    EXPECT_FALSE(IsOpen(PopupBoxLoading));
    EXPECT_TRUE(IsOpen(PopupBoxWallet));
    Play({"tap btOk", "tap btAccountLinkList", "until popup PopupBoxWalletTokenLink"});
}

// A check that cannot tell whose session it is ends the loading once the screen's patience is over: an answer without
// the session record, which publishes nothing, and no answer at all. Neither buys anything.
TEST_F(TokenScreens, ASessionCheckThatCannotTellEndsTheLoading) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([](local::Context& context) {
        context.db.Execute("DELETE FROM user_data WHERE player = ? AND key = 'LoginSession'",
                           UserManager::Ins().userNumber);
    });
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "tap PopupBoxExchange/btExchange",
          "until popup PopupBoxExchangeTrade", "tap objOnclickConfirm", "wait 1"});
    ASSERT_TRUE(IsOpen(PopupBoxLoading));
    Play({"wait 10", "contains desc didn't answer", "tap btYes", "expect txDarazadezu 5,000"});
    EXPECT_FALSE(IsOpen(PopupBoxLoading));

    Play({"fail GetUserData late", "tap objOnclickConfirm", "wait 1"});
    ASSERT_TRUE(IsOpen(PopupBoxLoading));
    Play({"wait 10", "contains desc didn't answer", "tap btYes", "expect txDarazadezu 5,000"});
    EXPECT_FALSE(IsOpen(PopupBoxLoading));
    EXPECT_TRUE(IsOpen(PopupBoxExchangeTrade));
}

// A balance read lost on the way ends the wait of every balance line: the balance shows as unknown, and a refresh reads
// it again.
TEST_F(TokenScreens, ALostBalanceReadEndsTheWaitOfEveryBalanceLine) {
    struct Screen {
        std::string button, popup, line, refresh;
    };
    const Screen screens[] = {
        {"btExchange", "PopupBoxExchange", "txTokenCount", "btGetTokenBalance"},
        {"btStaking", "PopupBoxSlimeNFTStaking", "txTokenCount", ""},
        {"btCollection", "PopupBoxSlimeCollection", "txVemotoken", "btRefresh"},
        {"btNFTMarket", "PopupBoxSlimeHIden", "txVemotoken", "btRefresh"},
    };
    Play({"tap btTokenMenu"});
    for (const Screen& screen : screens) {
        const std::string line = screen.popup + "/" + screen.line;
        Play({"fail GetTokenBalance transport", "tap " + screen.button, "until popup " + screen.popup, "wait 3",
              "expect " + line + " -"});
        if (!screen.refresh.empty()) Play({"tap " + screen.popup + "/" + screen.refresh, "expect " + line + " 1,000"});
        Play({"back", "until gone " + screen.popup});
    }
}

// The staking screen's promise holds in both modes, and ends with the period.
TEST_F(TokenScreens, AStakeRaisesTheAttackOfBothModesUntilItsEnd) {
    // The first option of each group is chosen on opening, so the bonus shows before any tap.
    Play({"tap btTokenMenu", "tap btStaking", "until popup PopupBoxSlimeNFTStaking",
          "contains txStakingBonus Infinite mode attack +5%", "tap togCount3", "tap togPeriod2",
          "contains txStakingBonus +15%", "tap PopupBoxSlimeNFTStaking/btStaking", "until popup PopupBoxStakingNemonic",
          "include tests/journeys/steps/copy-wallet-key.drive", "tap btPastePrivateKey",
          "tap PopupBoxStakingNemonic/btConfirm", "until gone PopupBoxStakingNemonic", "tap btYes"});
    const UserManager& user = UserManager::Ins();
    EXPECT_EQ(user.StakingData.tokenCount, 500);
    EXPECT_FLOAT_EQ(PlayFabManager::StakingBonusAttack(user.StakingData), 1.06f);
    EXPECT_FLOAT_EQ(TowerObject::StakingBonusAttack(), 15);
    const auto padlock = [] { return Finder::Find("imgStakingLock").at(0)->Require<Image>().GetSprite().Path(); };
    EXPECT_EQ(padlock(), "UI/Icon/Lock");
    Play({"skip 337"});
    EXPECT_FLOAT_EQ(PlayFabManager::StakingBonusAttack(user.StakingData), 1);
    EXPECT_FLOAT_EQ(TowerObject::StakingBonusAttack(), 1);
    // The screen that stayed open offers the tokens back, and its padlock opens.
    Play({"wait 2"});
    EXPECT_EQ(padlock(), "UI/Icon/Unlock");
    Play({"tap PopupBoxSlimeNFTStaking/btStaking", "until popup PopupBoxYes", "contains desc", "tap btYes"});
    EXPECT_EQ(user.StakingData.tokenCount, 0);
}

TEST_F(TokenScreens, ATypedWalletIdIsCheckedAndShownAsTyped) {
    Play({"open PopupBoxWallet", "type inputFieldAccountID a b.c.d", "tap btInputOk",
          "expect desc Please remove the blank.", "tap btYes", "type inputFieldAccountID {x}<size=9>", "tap btInputOk",
          "contains desc get accoutid : {x}<size=9>", "tap btYes", "type inputFieldAccountID <size=9>0.0.77",
          "tap btInputOk", "contains desc <size=9>0.0.77", "tap btNo"});
    EXPECT_TRUE(IsOpen(PopupBoxWallet));
    EXPECT_FALSE(IsOpen(PopupBoxLoading));
}

// A shortage at the confirmation is only logged: the marker tells the player, no notice opens and no key is asked
// for, and with a balance of exactly 0 an exchange of nothing asks for no key either.
TEST_F(TokenScreens, AShortageShowsOnlyTheMarkerAndAsksForNoKey) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([](local::Context& context) {
        local::Ledger ledger(context);
        const std::string& wallet = UserManager::Ins().walletAccountID;
        ledger.Debit(wallet, ledger.Balance(wallet));
    });
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange",
          "expect PopupBoxExchange/txTokenCount 0"});
    for (const char* direction : {"btTokenToOri", "btTokenToSlimeStone"}) {
        SCOPED_TRACE(direction);
        Play({Format("tap {0}", direction), "until popup PopupBoxExchangeTrade", "until visible objCantChanged 0"});
        for (const char* count : {"expect txTokenCount 1", "tap objMax"}) {
            Play({count, "tap objOnclickConfirm", "wait 1"});
            EXPECT_FALSE(IsOpen(PopupBoxYes)) << count;
            EXPECT_FALSE(IsOpen(PopupBoxBuyNFTNemonic)) << count;
            EXPECT_TRUE(IsOpen(PopupBoxExchangeTrade)) << count;
        }
        Play({"back", "until gone PopupBoxExchangeTrade"});
    }
}

// The marker is set as the popup opens. A balance that comes in while it is open changes neither the marker on a step,
// on Min or on a typed count, nor on Max, which only ever shows it.
TEST_F(TokenScreens, TheMarkerIsSetAsThePopupOpensAndMaxNeverHidesIt) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([](local::Context& context) {
        local::Ledger ledger(context);
        const std::string& wallet = UserManager::Ins().walletAccountID;
        ledger.Debit(wallet, ledger.Balance(wallet));
    });
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "expect PopupBoxExchange/txTokenCount 0",
          "tap btTokenToOri", "until popup PopupBoxExchangeTrade", "until visible objCantChanged 0"});
    UserManager::Ins().VemoTokenCount = 5;
    for (const char* step : {"tap btPlus", "tap objMax", "type txTokenCount 3", "tap objMin"}) {
        Play({step, "wait 0.2"});
        EXPECT_FALSE(Finder::Find("objCantChanged").empty()) << step;
    }
    Play({"tap objMax", "expect txTokenCount 5"});
}

// The confirm caption's outline tells whether the entry can be sent: one colour for exactly one filled field, another
// for none or both.
TEST_F(TokenScreens, TheStakingConfirmOutlineFollowsTheEntry) {
    Play({"tap btTokenMenu", "tap btStaking", "until popup PopupBoxSlimeNFTStaking", "tap togCount2", "tap togPeriod1",
          "tap PopupBoxSlimeNFTStaking/btStaking", "until popup PopupBoxStakingNemonic"});
    const auto outline = [] {
        return Finder::Find("PopupBoxStakingNemonic/txBtConfirm").at(0)->Require<Label>().Style().outlineColor;
    };
    const Color empty = outline();
    Play({"type inputFieldMnemonic some words"});
    const Color one = outline();
    Play({"type inputFieldPrivateKey a key"});
    EXPECT_NE(one, empty);
    EXPECT_EQ(outline(), empty);
    Play({"type inputFieldMnemonic"});
    EXPECT_EQ(outline(), one);
}

// The information over the exchange keeps to its own wrapped rows in every language, however many of them wrap, and
// leaves the exchange showing around it rather than grow over all of it.
TEST_F(TokenScreens, TheExchangeInformationKeepsToItsRowsInEveryLanguage) {
    using enum ESystemLanguge;
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange"});
    const Rect exchange = Finder::ScreenRect(*Finder::Find("PopupBoxExchange/Window").at(0));
    for (const ESystemLanguge language : {EN, ID, HI, TH, CHS, CHT}) {
        UserManager::Ins().SetSystemLanguge(language);
        Play({"tap btExchangeInfo", "until popup PopupBoxExchangeInfo", "wait 0.5"});
        const Rect info = Finder::ScreenRect(*Finder::Find("PopupBoxExchangeInfo/Window").at(0));
        const Rect rows = Finder::ScreenRect(*Finder::Find("PopupBoxExchangeInfo/Window/Column").at(0));
        EXPECT_LT(info.size.x, exchange.size.x) << EnumName(language);
        EXPECT_LT(info.size.y - rows.size.y, 0.25f * exchange.size.y) << EnumName(language) << ": no wide margins";
        EXPECT_THAT(StackFlaws(), testing::IsEmpty()) << EnumName(language);
        Play({"back", "until gone PopupBoxExchangeInfo"});
    }
}

// The daily cap is the backend's to judge: a total the screen holds at the cap shows the marker but bounds no count,
// and still sends the exchange, which the backend, whose own count is lower, grants.
TEST_F(TokenScreens, TheBackendJudgesTheDailyCapOfDarazadezu) {
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "wait 0.5"});
    PlayFabManager::Ins().OnGetExchangeCountAck.Publish(TitleTable<ConstValue>().front().ExchangeDailyMaxCount);
    Play({"tap PopupBoxExchange/btExchange", "until popup PopupBoxExchangeTrade", "until visible objCantChanged 0",
          "tap btPlus", "expect PopupBoxExchangeTrade/txTokenCount 2", "until visible objCantChanged 0",
          "tap objOnclickConfirm", "until popup PopupBoxExcangeSuccess", "tap btOk",
          "expect PopupBoxExchange/txTokenCount 1,002"});
}

// A day's total that could not be read shows as unknown in both capped directions, not as a total of none; the read of
// a new day then brings it into the quantity popup that is open.
TEST_F(TokenScreens, ADayTotalThatCouldNotBeReadShowsAsUnknown) {
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "until gone PopupBoxLoading",
          "tap PopupBoxExchange/btExchange", "until popup PopupBoxExchangeTrade",
          "type PopupBoxExchangeTrade/txTokenCount 10", "fail GetExchangeCount transport", "tap objOnclickConfirm",
          "until popup PopupBoxYes", "tap PopupBoxYes/btYes", "tap PopupBoxExcangeSuccess/btOk",
          // Past the cool-down of buying tokens.
          "skip 0.2"});
    for (const auto& [direction, line] : {std::pair{"btSlimeStoneToToken", "Slime Stone limit left today: -"},
                                          std::pair{"btExchange", "Total limit left today: -"}}) {
        Play({Format("tap PopupBoxExchange/{0}", direction), "until popup PopupBoxExchangeTrade",
              Format("expect txTotalOriExchangeCount {0}", line), "back", "until gone PopupBoxExchangeTrade"});
    }
    const int64_t cap = TitleTable<ConstValue>().front().ExchangeDailyMaxCount;
    Play({"tap PopupBoxExchange/btExchange", "until popup PopupBoxExchangeTrade", "skip 24", "wait 3",
          Format("expect txTotalOriExchangeCount Total limit left today: {0}", cap)});
}

// Without slime stones Max gives a count of 0, and the exchange of nothing is not sent.
TEST_F(TokenScreens, ASlimeStoneExchangeOfNoneSendsNothing) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([](local::Context& context) {
        local::Player player(context, UserManager::Ins().userNumber);
        player.Spend(ECurrency::SS, player.Balance(ECurrency::SS));
    });
    PlayFabManager::Ins().GetUserInventory();
    Play({"wait 0.1", "tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "expect txSlimeStone 0",
          "tap btSlimeStoneToToken", "until popup PopupBoxExchangeTrade", "tap objMax", "expect txTokenCount 0",
          "tap objOnclickConfirm", "wait 1"});
    EXPECT_FALSE(IsOpen(PopupBoxLoading));
    EXPECT_FALSE(IsOpen(PopupBoxYes));
    EXPECT_TRUE(IsOpen(PopupBoxExchangeTrade));
}

// At the day's cap of slime stones the exchange refuses, and its button takes the look of a refused exchange.
TEST_F(TokenScreens, TheSlimeStoneCapRefusesAndGreysTheExchangeButton) {
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "wait 0.5"});
    const auto look = [] { return Finder::Find("PopupBoxExchange/btExchange").at(0)->Require<Image>().GetSprite(); };
    EXPECT_EQ(look(), ui::Skin("Button", Tone::Green));
    PlayFabManager::Ins().OnGetSlimeStoneExchangeCountAck.Publish(TitleTable<ConstValue>().front().RouletteMaxReward);
    Play({"tap btSlimeStoneToToken", "until popup PopupBoxYes", "contains PopupBoxYes/desc exchange limit"});
    EXPECT_FALSE(IsOpen(PopupBoxExchangeTrade));
    EXPECT_EQ(look(), ui::Skin("Button", Tone::Muted));
}

TEST_F(TokenScreens, TheExchangeRestsBeforeMidnightAndClosesOnTheNotice) {
    Play({"skip 14.75", "tap btTokenMenu", "tap btExchange", "until popup PopupBoxYes",
          "contains desc It opens again in 14 min", "expect txDarazadezu -", "tap btYes",
          "until gone PopupBoxExchange"});
    EXPECT_FALSE(IsOpen(PopupBoxLoading));
    Play({"skip 0.25", "tap btExchange", "until popup PopupBoxExchange", "expect txDarazadezu 5,000"});
}

// A tap is one step on release; a held button repeats from the 36th fixed step on, every 5th step.
TEST_F(TokenScreens, AHeldPlusRepeatsAfterAWhile) {
    Play({"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange", "tap PopupBoxExchange/btExchange",
          "until popup PopupBoxExchangeTrade"});
    auto& trade = Finder::Find("PopupBoxExchangeTrade").at(0)->Require<class PopupBoxExchangeTrade>();
    auto& plus = Finder::Find("btPlus").at(0)->Require<HoldButton>();
    const auto hold = [&](int steps) {
        const int before = trade.Count();
        plus.OnPress({});
        for (int i = 0; i < steps; ++i) trade.OnFixedStep();
        plus.OnRelease(true);
        trade.OnFixedStep();
        return trade.Count() - before;
    };
    EXPECT_EQ(hold(35), 1);
    EXPECT_EQ(hold(36), 2);
    EXPECT_EQ(hold(41), 3);
    // The allowance of a player without NFT slimes is 10 tokens a day, however long the button is held.
    EXPECT_EQ(hold(200), 3);
    EXPECT_EQ(trade.Count(), 10);
}

}  // namespace
