/*
 * Checks how the client turns backend answers into player data, events, messages and follow-up
 * requests. A test sends a request through client, lets backend answer it with a result, a refusal
 * or a failure, and then compares the fields of user and the values collected in heard. Several
 * tests send the same request twice, so that the second answer shows which data survives a poor or
 * partial one. The revive tests have their own fixture, which plays the part of the running game.
 */
#include "backend/ClientTest.h"
#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxWalletBanParam.h"
#include "core/wallet/WalletManager.h"
#include "strings/Wallet.h"

namespace {

using AnswersTest = ClientTest;

TEST_F(AnswersTest, ARunStartsOnlyWithAllBoostRowsAndAReadableTicket) {
    // Two of the three boost rows are there, so the client sends nothing and leaves Ads unset. The
    // mineboost row added below completes the set.
    user.buffOnOffList = {{EBuffName::orichalcumboost}, {EBuffName::heroslimeboost}};
    client.GameStartReq(true);
    EXPECT_THAT(backend.Waiting(), IsEmpty());
    EXPECT_FALSE(client.Ads);

    user.buffOnOffList.push_back({EBuffName::mineboost});
    const std::string bonus = ToJsonText(InGameBonusReward{.mineOriMaxCount = 3});
    Hear(client.OnGameStartAck);
    // The unreadable ticket makes the event carry "null" in place of the bonus, though the bonus
    // came with both answers. The count of 2 from the first ticket stays.
    for (const char* ticket : {R"({"ItemId":"ticket.1","RemainingUses":2})", "null"}) {
        client.GameStartReq(true);
        backend.Return({{"ItemInstance", ticket}, {"InGameBonusReward", bonus}});
    }
    EXPECT_THAT(heard, ElementsAre(bonus, "null"));
    EXPECT_EQ(user.TicketCount(), 2);
    EXPECT_TRUE(client.Ads);
}

TEST_F(AnswersTest, ARunsResultCountsEvenWithABalanceThatIsNoWholeNumber) {
    const std::string result = ToJsonText(PEndGameInfo{true, 7});
    user.heroYellowCount = 4;
    Hear(client.OnGameEndAck);
    // 12.5 cannot be stored as a whole number, so the balance keeps the 70 of the first round. The
    // result is reported in both rounds.
    for (const char* balance : {"70", "12.5"}) {
        client.GameEndReq(1, 1, {}, 0, 0);
        // Checked before the answer comes: sending the request is what sets the count back to 0.
        EXPECT_EQ(user.heroYellowCount, 0);
        backend.Return({{"EndGameInfo", result}, {"Darazadezu", balance}});
    }
    EXPECT_THAT(heard, ElementsAre(result, result));
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::OR), 70);
}

// A purchase that the backend turned down still tells the balance, which stays known to the screens.
TEST_F(AnswersTest, ARefusedPurchaseCheckStillReportsTheBalanceItBrings) {
    Hear(client.OnGetBuyNFTAck);
    Hear(client.OnGetTokenBalanceAck);
    client.BuyNFTCheckTxReq(1);
    // Each answer raises two events, first the purchase result and then whether a balance came.
    // This one gives "false" and "true"; the next, without a balance, gives "true" and "false" and
    // leaves 12.5 in place.
    backend.Return({{"result", "false"}, {"balance", "12.5"}});
    client.BuyNFTCheckTxReq(1);
    backend.Return({{"result", "true"}});
    EXPECT_THAT(heard, ElementsAre("false", "true", "true", "false"));
    EXPECT_EQ(user.VemoTokenCount, 12.5);
}

// Fixture for buying a revive during a run. It stands in for the game by answering OnResurrected
// with ResurrectFinish, and passes on whether the bought action has really run by then.
class ReviveTest : public ClientTest {
protected:
    ReviveTest() {
        user.SetPatchType(EPatchType::Real);
        SetTable<ShopInfo>({{.ShopID = kReviveShopId, .ProductID = "revive"}});
        client.OnResurrected.Subscribe(&listener, [this] { client.ResurrectFinish(revived); });
    }

    // Starts one purchase with fresh popups. The client gets both of them, because success must
    // close the offer and the loading popup while a failure must leave the offer open for another
    // try.
    void Buy() {
        offer = Dialogs::Toast("Revive?");
        loading = Dialogs::Loading();
        client.ResurrectReq([this] { revived = true; }, offer, loading);
    }

    // These references turn false once their popups are destroyed, which is how the tests see what
    // was closed.
    Ref<GameObject> offer, loading;
    bool revived = false;
};

TEST_F(ReviveTest, ABoughtReviveRunsAndIsReported) {
    user.ingameData.Round = 6;
    user.ingameData.MonsterKill = 40;
    Buy();
    backend.Return();
    // The popups are looked at one frame later, so that their removal has taken effect.
    engine->RunFrame();
    EXPECT_FALSE(offer || loading);
    EXPECT_THAT(analytics.events, ElementsAre("purchasing_revive"));
    ASSERT_THAT(backend.Waiting(), ElementsAre("GetUserInventory", "GameResurrect"));
    // Proves the order too: the action must have set revived before OnResurrected was raised, or
    // this would not be "True".
    EXPECT_EQ(backend.requests.back().body["FunctionParameter"]["isResurrect"].AsString(), "True");
    // The run stood at round 6, so it goes on at 7, with the kill count starting from 0 again.
    EXPECT_EQ(user.ingameData.ResurrectRound, 7);
    EXPECT_EQ(user.ingameData.MonsterKill, 0);
}

TEST_F(ReviveTest, AReviveThatIsNotConfirmedOnlyClosesItsLoadingPopup) {
    // A refusal, a failed call, a purchase list that is no JSON, and a result marked as too large.
    // The last two reach the client as answers, yet must not count as a purchase.
    const std::function<void()> failures[] = {
        [&] { backend.Refuse(7); }, [&] { backend.Fail(); }, [&] { backend.Return({{"ShopBuyList", "?"}}); },
        [&] { backend.Succeed(op::ExecuteFunction::Result{.FunctionResultTooLarge = true}); }};
    for (const auto& fail : failures) {
        Buy();
        fail();
        engine->RunFrame();
        EXPECT_TRUE(offer && !loading);
        EXPECT_THAT(backend.Waiting(), IsEmpty());
        Clear();
    }
    // With no shop row for the revive, the loading popup has to close without any answer from the
    // backend. The two checks at the end cover this attempt and the four before it.
    SetTable<ShopInfo>({});
    Buy();
    engine->RunFrame();
    EXPECT_TRUE(offer && !loading);
    EXPECT_FALSE(revived);
    EXPECT_THAT(analytics.events, IsEmpty());
}

TEST_F(AnswersTest, TheSideFeaturesStoreTheirKeys) {
    client.TrainingSetting();
    backend.Return({{"TrainingInfo", "[{}]"}, {"TrainingCount", "2"}, {"TrainingType", R"({"Type":3})"}});
    // The one Type in the answer is stored in two places, hence the 3 twice.
    EXPECT_THAT((std::vector{int(user.traininginfo.size()), user.TrainingCount, user.trainingtype.Type,
                             user.enabletraininginfo.Type}),
                ElementsAre(1, 2, 3, 3));

    // The event carries the training as it was before and after the answer. The handler reads the
    // pair without a check, so an empty one would break the test.
    client.OnTrainingRewardAck.Subscribe(&listener, [&](const std::optional<TrainingSubject>& pair) {
        Note(Format("{0} to {1}", pair->PrevTrainingInfo->TrainingCount, pair->NextTrainingInfo->TrainingCount));
    });
    client.TrainingStart({}, {});
    backend.Return({{"BeforeTrainingInfo", R"({"TrainingCount":1})"}, {"TrainingInfo", R"({"TrainingCount":2})"}});
    EXPECT_THAT(heard, ElementsAre("1 to 2"));

    client.GetRouletteInfoReq();
    // The flags come as text, and "TRUE" must count the same as "true". The list under
    // RouletteInfo ends up as the winners, not in rouletteInfo.
    backend.Return({{"RouletteInfo", "[{}]"}, {"IsInspection", "TRUE"}, {"SlimeStoneMaxExchange", "true"}});
    EXPECT_TRUE(user.rouletteInfo.IsInspection && user.rouletteInfo.SlimeStoneMaxExchange);
    EXPECT_EQ(user.rouletteWinnerInfo.rouletteWinnerDataList.size(), 1u);
    client.GetSpinRouletteReq(2);
    backend.Return({{"rewards", "[4,5]"}});
    EXPECT_THAT(user.RouletteRewardId, ElementsAre(4, 5));

    client.GetTourInfoReq();
    backend.Return({{"ExpeditionInfo", "[{}]"}, {"TodaySlimeStone", "1234.5"}});
    EXPECT_EQ(user.tourInfo.TodaySSDistribute, 1234.5);
    EXPECT_EQ(user.tourWinnerInfo.tourWinnerDataList.size(), 1u);
    client.GetStartTourReq(1);
    // SlimeStone is the new balance and goes into the currency SS, apart from the reward ids.
    backend.Return({{"Rewards", "[6]"}, {"SlimeStone", "11"}});
    EXPECT_THAT(user.tourRewardId, ElementsAre(6));
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::SS), 11);
}

TEST_F(AnswersTest, AWalletIsLinkedThroughTheDisplayName) {
    Hear(WalletManager::Ins().CompleteConnectRuvovWalletInLobby);
    Hear(client.OnRegisterAccountIdAck);
    // Linking takes two requests: the first answer lets the account through, then the display name
    // is set to the account id. A name already taken means another player holds the wallet, so it
    // stays unlinked and one "false" is heard.
    client.RegisterAccountIdReq("0.0.8");
    backend.Return();
    backend.Fail(BackendErrorCode::NameNotAvailable);
    EXPECT_THAT(heard, ElementsAre("false"));
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::WalletAlreadyInUse)));
    EXPECT_FALSE(user.sameDisplaynameCheck || user.IsWalletLinked());
    Clear();

    client.RegisterAccountIdReq("0.0.9");
    // Created on its own is no ban. The ban test below sends Limite_day with it, and there the
    // linking stops.
    backend.Return({{"Created", "2026-01-01"}});
    EXPECT_EQ(backend.Body()["DisplayName"].AsString(), "0.0.9");
    backend.Succeed(op::Done{});
    EXPECT_THAT(heard, ElementsAre("true", "true"));
    EXPECT_TRUE(user.sameDisplaynameCheck && user.IsWalletLinked());

    user.userPlayerID = "T1";
    client.ResetUserAccount("T1");
    backend.Succeed(op::Done{});
    // The reset above has already removed the link, so this second one sends no request and just
    // tells the player that no wallet is linked.
    client.ResetUserAccount("T1");
    EXPECT_THAT(backend.Waiting(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::NoWalletLinked)));
}

// Takes the place of the real ban popup and writes its parameters to the log, where the test can
// read them.
class BanScreen : public PopupWith<PopupBoxWalletBanParam> {
public:
    void Build() override {}
    void OnStart() override { Log::Info("banned from {0:yyyy-MM-dd} for {1}", param->startTime, param->banDayTime); }
};

TEST_F(AnswersTest, ABannedWalletChangeOnlyShowsItsPeriod) {
    RegisterPopup<BanScreen>(PopupBoxType::PopupBoxWalletBan);
    Hear(client.OnRegisterAccountIdAck);
    // A date that cannot be read falls back to 1900-01-01, and the ban is still shown with its 3
    // days.
    for (const auto& [created, date] : {std::pair{ToJsonText(start), "2026-01-05"}, {"no date", "1900-01-01"}}) {
        client.RegisterAccountIdReq("0.0.8");
        backend.Return({{"Created", created}, {"Limite_day", "3"}});
        // The popup writes its log line in OnStart, so a frame has to pass before the log is
        // searched.
        engine->RunFrame();
        EXPECT_TRUE(WasLogged(Format("banned from {0} for 3", date)));
    }
    // A ban ends the request there: no result is reported and no display name is sent.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(backend.Waiting(), IsEmpty());
}

TEST_F(AnswersTest, AnExchangeInDoubtReadsTheStateAgain) {
    client.TokenExchangeReq(ETokenExchangeType::OriToToken, 1, "");
    // This refusal leads straight to a new read of the player data.
    backend.Refuse(-83);
    EXPECT_THAT(backend.Waiting(), ElementsAre("GetUserData"));
    Clear();

    client.TokenExchangeReq(ETokenExchangeType::OriToToken, 1, "");
    backend.Fail(BackendErrorCode::FunctionTimeLimitExceeded);
    // After a timeout the exchange may still have gone through, so the client waits about two
    // seconds before it reads again: nothing is sent at 1.9 seconds, and both requests are out by
    // 2.1. Here the inventory is read as well.
    engine->RunFor(1.9);
    EXPECT_THAT(backend.Waiting(), IsEmpty());
    engine->RunFor(0.2);
    EXPECT_THAT(backend.Waiting(), ElementsAre("GetUserInventory", "GetUserData"));
}

TEST_F(AnswersTest, SomeServerCodesCountAsSuccess) {
    Hear(client.OnGetNFTCIDAck);
    client.TokenStakingReq("", "", 0, 0, 0, EStakingType::TokenOut);
    // The last argument is the server's code. The data must be stored in spite of -9 here and 55
    // further down.
    backend.Return({{"StakingData", R"({"tokenCount":5})"}}, -9);
    client.GetNFTCIDReq({});
    backend.Return({{"mapNFTCID", R"({"3":"abc"})"}}, -9);
    client.TokenTransactionCheckReq("t", ETokenExchangeType::OriToToken);
    backend.Return({{"UserInfo", R"({"bestRound":8})"}}, 55);
    EXPECT_THAT(heard, ElementsAre(R"({"3":"abc"})"));
    EXPECT_EQ(user.StakingData.tokenCount, 5);
    EXPECT_EQ(user.userInfo.bestRound, 8);
}

TEST_F(AnswersTest, TheSaleWindowComesAsTimeSpans) {
    // The order matters, as each case starts with the value left by the one before. A missing text
    // and "null" both set 0, while "soon" cannot be read and keeps the -30. "1.00:01:02.5" is one
    // day, one minute and 2.5 seconds: 86400 + 60 + 2.5 = 86462.5.
    const std::pair<std::optional<std::string>, double> cases[] = {
        {"\"02:00:00\"", 7200}, {std::nullopt, 0}, {"\"1.00:01:02.5\"", 86462.5}, {"null", 0},
        {"-00:00:30", -30},     {"soon", -30}};
    for (const auto& [text, seconds] : cases) {
        client.GetNFTExchangeReq();
        backend.Return({{"startRemain", text}});
        EXPECT_EQ(user.timeLeft.TotalSeconds(), seconds) << text.value_or("no text");
    }
    // One message for six answers: it belongs to "soon", so a missing or null time is no error.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(AnswersTest, APurchaseKeepsItsNftUntilItIsSettled) {
    SetTable<NFTMetaData>({{.properties = {.grade = 3, .uid = 1204}}});
    Hear(client.OnGetBuyNFTAck);
    Hear(client.OnGetTokenBalanceAck);
    // The id is sent as text and has to find the row with the number 1204, whose grade 3 is then
    // kept with the purchase.
    client.GetBuyNFTReq("", "", "1204");
    backend.Return({{"result", "True"}});
    EXPECT_EQ(user.buyNFTProperty.value().grade, 3);
    client.BuyNFTCheckTxReq(1);
    backend.Return({{"result", "true"}, {"balance", "10.5"}});
    EXPECT_THAT(heard, ElementsAre("true", "true", "true"));
    EXPECT_EQ(user.VemoTokenCount, 10.5);
    // No row has the id 7, so the property of the earlier purchase is cleared as soon as the
    // request is made, before any answer.
    client.GetBuyNFTReq("", "", "7");
    EXPECT_FALSE(user.buyNFTProperty);
}

}  // namespace

namespace {

// The store has been paid by the time the purchase is recorded; only a recorded one counts in the events.
TEST_F(AnswersTest, AStorePurchaseIsCountedOnceRecorded) {
    user.SetPatchType(EPatchType::Real);
    SetTable<ShopInfo>({{.ShopID = 10, .MoneyType = EMoneyType::USD, .Cost = 0.99f, .ProductID = "gems"}});
    Hear(client.OnShopBuySaveAck);
    client.ShopBuySaveReq(10, "receipt");
    // A refused save leaves the payment unconfirmed, so the same receipt can be sent again, as
    // happens next.
    backend.Refuse(23);
    EXPECT_THAT(analytics.events, IsEmpty());
    EXPECT_THAT(store.confirmed, IsEmpty());
    client.ShopBuySaveReq(10, "receipt");
    backend.Return({{"ShopBuyList", R"({"shopBuyDatas":[{"ShopUID":10}]})"}});
    EXPECT_THAT(heard, ElementsAre("false after popup", "true after popup"));
    EXPECT_THAT(analytics.events, ElementsAre("purchasing_first", "purchasing_gems"));
    // These are the values of the last event. The price is a float, and its text must be 0.99
    // without the extra digits a wider number type would bring out.
    EXPECT_EQ(ToJsonText(analytics.lastValues), R"({"af_currency":"USD","af_quantity":"1","af_revenue":"0.99"})");
    EXPECT_EQ(user.shopBuyList.shopBuyDatas.size(), 1u);
    EXPECT_THAT(store.confirmed, ElementsAre("receipt"));
}

// A receipt honoured before went out in a request whose answer was lost, so nobody has counted the purchase.
TEST_F(AnswersTest, AStorePaymentDeliveredBeforeIsTakenAsDeliveredWithoutAnError) {
    user.SetPatchType(EPatchType::Real);
    SetTable<ShopInfo>({{.ShopID = 10, .MoneyType = EMoneyType::USD, .Cost = 0.99f, .ProductID = "gems"}});
    Hear(client.OnShopBuySaveAck);
    client.ShopBuySaveReq(10, "receipt");
    // For this code the client does what it does after a recorded purchase: it reports true,
    // counts the events and confirms the receipt. Without the confirmation the payment would stay
    // open in the store.
    backend.Refuse(603);
    EXPECT_THAT(heard, ElementsAre("true"));
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(analytics.events, ElementsAre("purchasing_first", "purchasing_gems"));
    EXPECT_THAT(store.confirmed, ElementsAre("receipt"));
}

}  // namespace
