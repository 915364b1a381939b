/*
 * Checks the token side of the local backend: wallets, exchanges between tokens and game
 * currencies, staking and the NFT sale. The fixture replaces the tables with small ones whose
 * numbers sit right at the limits under test, and Trader gives each wallet its own player with
 * known balances. The helpers send the same calls as a client would, and the tests compare the
 * answers with balances read back from the backend. Time is moved forward by hand, so the order of
 * the skips decides which wait, day or week applies.
 */
#include <climits>

#include "local/backend/Accounts.h"
#include "local/backend/ServerCode.h"
#include "platform/base/Time.h"
#include "records/Nft.h"
#include "records/Tokens.h"
#include "support/LocalBackendTest.h"

using namespace local;
using enum EServerFunction;
using enum ETokenExchangeType;
using testing::ElementsAre;

namespace {

// Number of the answer to an exchange made too soon after the last one.
constexpr int kCoolingDown = -83;

// Serials 1 to 4 have the grade of their number and are on sale; serial 5 is not.
class TokenLedger : public LocalBackendTest {
protected:
    TokenLedger() {
        std::vector<NFTMetaData> nfts;
        // Serial 5 shares grade 4 with serial 4, so it differs only in lying outside the sale.
        for (int serial = 1; serial <= 5; ++serial) {
            nfts.push_back({.properties = {.grade = std::min(serial, 4), .uid = serial}});
        }
        SetTable(nfts);
        // The end of the sale range is exclusive: 1 and 5 put serials 1 to 4 on sale. All players
        // together may buy 30 tokens a day with OR and 40 with SS.
        SetTable<ConstValue>(
            {{.ExchangeDailyMaxCount = 30, .RouletteMaxReward = 40, .NFTSalesStartNum = 1, .NFTSalesEndNum = 5}});
        SetTable<TokenInfo>({{50, 5}});
        // The first row allows a player without NFTs 10 tokens a day for OR.
        SetTable<ExchangeTokenCount>({{0, 10}, {1, 15}, {3, 25}});
        // A wallet starts with 1000 tokens, so grade 3 takes exactly all of them and grade 4 costs
        // one too many.
        SetTable<NFTGradeCost>({{1, 50}, {2, 100}, {3, 1000}, {4, 1001}});
        // Rows with 1 in the middle list the amounts that can be staked, 600 and 2000; the row
        // with 2 there lists the period, 7 days.
        SetTable<StakingToken>({{1, 1, 600}, {2, 1, 2000}, {1, 2, 7}});
    }

    // The player's name is built from the wallet, so two different wallets belong to two different
    // players.
    TestClient& Trader(const std::string& wallet = "0.0.1", const std::vector<int>& serials = {}) {
        TestClient& client = SignIn("owner of " + wallet);
        client.LinkWallet(wallet, serials);
        client.SetBalance(ECurrency::OR, 2000);
        client.SetBalance(ECurrency::SS, 100);
        return client;
    }

    // The count is 64 bits wide and travels as text, so a test can send a number that does not fit
    // an int. The key may stay empty when tokens are bought, but not when they are spent.
    static Reply Exchange(TestClient& client, ETokenExchangeType type, int64_t count, const std::string& key = "") {
        return client.Call(
            TokenExchange,
            {{"TokenExchangeType", EnumName(type)}, {"ExchangeCount", std::to_string(count)}, {"privateKey", key}});
    }

    // Claims a balance of 1e9 in each request. Staking 2000 is still refused for lack of tokens,
    // so the backend must go by its own ledger.
    static Reply Stake(TestClient& client, int count, int days, const std::string& mnemonic) {
        return client.Call(TokenStaking, {{"StakingType", 1},
                                          {"exchangeCount", count},
                                          {"periodDay", days},
                                          {"privateKey", ""},
                                          {"mnemonic", mnemonic},
                                          {"TokenBalanceCheck", 1e9}});
    }

    static int Buy(TestClient& client, int serial, const std::string& key) {
        return client
            .Call(BuyNFT, {{"accountId", client.wallet}, {"privateKey", key}, {"serialNum", std::to_string(serial)}})
            .code;
    }

    // An empty wallet id asks for the serials on sale, any other for the serials which that wallet
    // holds.
    static std::vector<int> Serials(TestClient& client, const std::string& wallet) {
        return client.Call(GetNFTSerialNumbers, {{"accountId", wallet}}).Get<std::vector<int>>("serialNumbers");
    }

    // OR, SS and tokens in this order, as doubles, so that one comparison covers all three.
    static std::vector<double> Holdings(TestClient& client) {
        return {double(client.Balance(ECurrency::OR)), double(client.Balance(ECurrency::SS)), client.TokenBalance()};
    }
};

TEST_F(TokenLedger, AWalletGetsItsPracticeTokensOnceAndKeepsItsKey) {
    Trader().Edit([](Context& title, Player&) {
        Ledger ledger(title);
        // Trader has already linked this wallet. Opening it again with its own key is accepted but
        // adds no second gift, while another key is refused and does not replace the first.
        EXPECT_TRUE(ledger.OpenWallet("0.0.1", "key of 0.0.1", "mnemonic of 0.0.1"));
        EXPECT_FALSE(ledger.OpenWallet("0.0.1", "a thief's key", "a thief's words"));
        EXPECT_FALSE(ledger.Unlocks("0.0.1", "a thief's key"));
        // Blanks and line breaks around a typed key are ignored.
        EXPECT_TRUE(ledger.Unlocks("0.0.1", " key of 0.0.1\n"));
        EXPECT_EQ(ledger.Balance("0.0.1"), Ledger::kPracticeTokens);
    });
}

TEST_F(TokenLedger, ExchangesInAllFourDirections) {
    TestClient& client = Trader();
    // The balances carry over from step to step. Ten tokens cost 520 OR, 52 each, but four bring
    // back only 200, 50 each; SS and tokens change one for one. The last step empties the wallet
    // to exactly 0.
    const std::tuple<ETokenExchangeType, int, std::vector<double>> steps[] = {
        {OriToToken, 10, {1480, 100, 1010}},
        {TokenToOri, 4, {1680, 100, 1006}},
        {SlimeStoneToToken, 30, {1680, 70, 1036}},
        {TokenToSlimeStone, 1036, {1680, 1106, 0}},
    };
    for (const auto& [type, count, expected] : steps) {
        const Reply reply = Exchange(client, type, count, client.WalletKey());
        // The client shows the figures from the answer, so they must agree with the stored
        // balances checked next.
        EXPECT_EQ((std::vector{reply.Get<double>("Darazadezu"), reply.Get<double>("SlimeStone"),
                               reply.Get<double>("TokenBalance")}),
                  expected);
        EXPECT_EQ(Holdings(client), expected);
    }
}

TEST_F(TokenLedger, ABadExchangeLeavesEveryBalance) {
    TestClient& client = Trader();
    const std::string key = client.WalletKey();
    const std::string othersKey = Trader("0.0.2").WalletKey();
    // Two tokens at 52 OR need 104, one more than this. SS is at the top of its range, so adding
    // even 1 would overflow.
    client.SetBalance(ECurrency::OR, 103);
    client.SetBalance(ECurrency::SS, INT_MAX);
    const std::vector<double> before = Holdings(client);

    // INT_MAX still counts as a number and fails on the balance or the limit, while 1LL << 40 does
    // not fit and is a bad request. Buying INT_MAX tokens breaks both the daily limit and the
    // balance, and the limit is reported.
    const std::tuple<ETokenExchangeType, int64_t, std::string, const ServerCode*> cases[] = {
        {TokenToOri, 1, "", &kWrongWalletKey},
        {TokenToOri, 1, othersKey, &kWrongWalletKey},
        {TokenToOri, 0, key, &kBadCount},
        {OriToToken, -5, "", &kBadCount},
        {TokenToOri, 1001, key, &kNotEnoughTokens},
        {TokenToOri, INT_MAX, key, &kNotEnoughTokens},
        {TokenToOri, 1LL << 40, key, &kBadRequest},
        {OriToToken, 2, "", &kNotEnoughDarazadezu},
        {OriToToken, INT_MAX, "", &kDailyLimitReached},
        {TokenToSlimeStone, 1, key, &kBalanceFull},
        {None, 1, key, &kBadRequest},
    };
    for (const auto& [type, count, typed, code] : cases) {
        EXPECT_EQ(Exchange(client, type, count, typed).code, code->number) << EnumName(type) << " " << count;
        EXPECT_EQ(Holdings(client), before);
    }
    // Refused exchanges must not eat into the daily total either.
    EXPECT_EQ(client.Call(GetExchangeCount).Get<int>("DailyTotalOriCount"), 0);
    EXPECT_EQ(Exchange(SignIn("no wallet"), OriToToken, 1).code, kNoWallet.number);
}

TEST_F(TokenLedger, TheExchangeRestsTwiceADay) {
    TestClient& client = Trader();
    // The pauses run from 11:55 to 12:00 and from 23:45 to midnight, with the first moment closed
    // and the last one open again.
    const std::pair<DateTime, bool> moments[] = {
        {{2026, 1, 5, 11, 54, 59}, true}, {{2026, 1, 5, 11, 55}, false}, {{2026, 1, 5, 12}, true},
        {{2026, 1, 5, 23, 44, 59}, true}, {{2026, 1, 5, 23, 45}, false}, {{2026, 1, 6}, true},
    };
    for (const auto& [moment, isOpen] : moments) {
        Time::SkipDate(moment - Time::UtcNow());
        // SS is used because it has no waiting time: the second success comes 301 seconds after
        // the first, when an exchange for OR would still be cooling down.
        EXPECT_EQ(Exchange(client, SlimeStoneToToken, 1).code == 0, isOpen) << moment.ToString();
    }
}

TEST_F(TokenLedger, CoolDownAllowanceAndSharedCapsHoldUntilTheNextDay) {
    TestClient& plain = Trader();
    TestClient& collector = Trader("0.0.2", {1, 3});
    EXPECT_EQ(Exchange(plain, OriToToken, 6).code, 0);
    // The wait is 600 seconds, so one second before its end is still too early.
    Time::SkipDate(TimeSpan::FromSeconds(599));
    EXPECT_EQ(Exchange(plain, OriToToken, 1).code, kCoolingDown);
    Time::SkipDate(TimeSpan::FromSeconds(1));
    // 6 + 5 passes the allowance of 10, and 6 + 4 fills it. The refusal starts no new wait, since
    // the next exchange follows at once.
    EXPECT_EQ(Exchange(plain, OriToToken, 5).code, kDailyLimitReached.number);
    EXPECT_EQ(Exchange(plain, OriToToken, 4).Get<PUserInfo>("UserInfo").exchangeTokenCount, 10);

    // The plain player has used 10 of the shared 30, so 21 is one too many and 20 fits exactly.
    EXPECT_EQ(Exchange(collector, OriToToken, 21).code, kDailyLimitReached.number);
    EXPECT_EQ(Exchange(collector, OriToToken, 20).code, 0);
    // Works straight after the OR exchange and fills the shared 40, which leaves nothing for the
    // plain player.
    EXPECT_EQ(Exchange(collector, SlimeStoneToToken, 40).code, 0);
    EXPECT_NE(Exchange(plain, SlimeStoneToToken, 1).code, 0);
    const Reply totals = plain.Call(GetExchangeCount);
    EXPECT_EQ(totals.Get<int>("DailyTotalOriCount"), 30);
    EXPECT_EQ(totals.Get<int>("DailyTotalSlimeStoneCount"), 40);

    Time::SkipDate(TimeSpan::FromDays(1));
    EXPECT_EQ(Exchange(plain, OriToToken, 10).code, 0);
    EXPECT_EQ(Exchange(plain, SlimeStoneToToken, 1).code, 0);
}

TEST_F(TokenLedger, StakedTokensAreLockedAndComeBackOnceAfterThePeriod) {
    TestClient& client = Trader();
    const std::string words = client.WalletMnemonic();
    // StakingType 2 takes the stake back, where Stake sends 1 to put it in.
    const auto takeBack = [&] { return client.Call(TokenStaking, {{"StakingType", 2}}).code; };
    EXPECT_EQ(Stake(client, 600, 7, "wrong words").code, kWrongWalletKey.number);
    // 601 and a period of 1 day are not in the table. 2000 is, so it gets as far as the balance
    // and fails there.
    EXPECT_EQ(Stake(client, 601, 7, words).code, kBadCount.number);
    EXPECT_EQ(Stake(client, 600, 1, words).code, kBadCount.number);
    EXPECT_EQ(Stake(client, 2000, 7, words).code, kNotEnoughTokens.number);

    EXPECT_EQ(Stake(client, 600, 7, words).Get<PStakingData>("StakingData").EndDate(), start.AddDays(7));
    EXPECT_NE(Stake(client, 600, 7, words).code, 0);
    // 1000 - 600 leaves 400 to spend, so 401 is one too many.
    EXPECT_EQ(Exchange(client, TokenToOri, 401, words).code, kNotEnoughTokens.number);
    Time::SkipDate(TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(takeBack(), kTooEarly.number);
    EXPECT_EQ(client.TokenBalance(), 400);

    Time::SkipDate(TimeSpan::FromSeconds(1));
    EXPECT_EQ(takeBack(), 0);
    EXPECT_NE(takeBack(), 0);
    // The full 600 returns once, without interest.
    EXPECT_EQ(client.TokenBalance(), 1000);
}

TEST_F(TokenLedger, DeletingAnAccountFreesItsStakeAndLeavesTheWallet) {
    TestClient& client = Trader("0.0.1", {2});
    ASSERT_EQ(Stake(client, 600, 7, client.WalletMnemonic()).code, 0);
    client.Edit([](Context& title, Player& player) {
        Accounts(title).Delete(player.Id());
        // The balance is looked up by wallet id, as the player is gone by now. 1000 means that the
        // 600 staked are free again.
        EXPECT_EQ(Ledger(title).Balance("0.0.1"), Ledger::kPracticeTokens);
        EXPECT_THAT(Ledger(title).SerialsOf("0.0.1"), ElementsAre(2));
    });
}

TEST_F(TokenLedger, AnNftIsSoldOnceAtItsGradesPrice) {
    TestClient& first = Trader();
    TestClient& second = Trader("0.0.2");
    EXPECT_EQ(Buy(first, 1, second.WalletKey()), kWrongWalletKey.number);
    EXPECT_EQ(Buy(first, 4, first.WalletKey()), kNotEnoughTokens.number);
    // Serial 5 has a grade and a price but lies outside the sale range.
    EXPECT_NE(Buy(first, 5, first.WalletKey()), 0);
    EXPECT_THAT(Serials(first, ""), ElementsAre(1, 2, 3, 4));

    EXPECT_EQ(Buy(first, 3, first.WalletKey()), 0);
    // The second buyer has enough tokens, so the refusal is due to the serial being sold, and
    // nothing is charged.
    EXPECT_NE(Buy(second, 3, second.WalletKey()), 0);
    EXPECT_EQ(first.TokenBalance(), 0);
    EXPECT_EQ(second.TokenBalance(), 1000);
    EXPECT_THAT(Serials(second, ""), ElementsAre(1, 2, 4));
    EXPECT_THAT(Serials(second, first.wallet), ElementsAre(3));
}

TEST_F(TokenLedger, SettlingReportsAPurchaseAndGrantsNothing) {
    TestClient& client = Trader();
    const auto settle = [&] { return client.Call(BuyNFTCheckTransaction, {{"bSuccess", 1}, {"serialNum", "1"}}); };
    // The client's own bSuccess of 1 counts for nothing as long as the wallet does not hold the
    // serial.
    EXPECT_FALSE(settle().Get<bool>("result"));
    EXPECT_THAT(Serials(client, client.wallet), ElementsAre());

    ASSERT_EQ(Buy(client, 1, client.WalletKey()), 0);
    // Asking twice gives the same answer and charges nothing more: 1000 - 50 = 950 both times.
    for (const Reply& reply : {settle(), settle()}) {
        EXPECT_TRUE(reply.Get<bool>("result"));
        EXPECT_EQ(reply.Get<double>("balance"), 950);
    }
}

TEST_F(TokenLedger, TheSaleIsOpenAtFirstAndRestsOneDayAWeek) {
    TestClient& client = Trader();
    const auto window = [&] {
        const Reply reply = client.Call(GetNFTExchange);
        return std::vector{reply.Get<std::string>("startRemain"), reply.Get<std::string>("endRemain")};
    };
    EXPECT_THAT(window(), ElementsAre("00:00:00", "6.00:00:00"));
    Time::SkipDate(TimeSpan::FromDays(6.5));
    // Half a day into the rest day, the next sale starts in 12 hours and ends six days after that,
    // which makes 6.5 days.
    EXPECT_THAT(window(), ElementsAre("12:00:00", "6.12:00:00"));
    EXPECT_NE(Buy(client, 1, client.WalletKey()), 0);
    Time::SkipDate(TimeSpan::FromHours(12));
    EXPECT_EQ(Buy(client, 1, client.WalletKey()), 0);
}

TEST_F(TokenLedger, ContentIdsExistForKnownSerialsOnly) {
    // The list travels as JSON inside a string. The unknown 99 is left out of the answer and does
    // not fail the whole call.
    const auto ids =
        SignIn().Call(GetNFTCID, {{"NFTList", R"(["1","2","99"])"}}).Get<std::map<int, std::string>>("mapNFTCID");
    ASSERT_THAT(ids, ElementsAre(testing::Key(1), testing::Key(2)));
    EXPECT_NE(ids.at(1), ids.at(2));
}

}  // namespace
