/*
 * Tests the roulette and the expedition, two draws that cost currency and pay by rank. A test
 * first replaces the title tables that set weights, rewards or maintenance, then signs in, since a
 * backend reads a table once, and then draws through `Spin` or `Explore`. Small made-up tables
 * make the outcome certain or easy to reckon.
 */
#include "local/backend/ServerCode.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "records/Draws.h"
#include "records/Mail.h"
#include "records/Quests.h"
#include "support/LocalBackendTest.h"

namespace {

using namespace local;

constexpr int kRouletteClosed = 800, kRouletteExhausted = 801, kExpeditionClosed = 810;

class DrawBackend : public LocalBackendTest {
protected:
    TestClient& SignInWithWallet() {
        TestClient& client = SignIn();
        client.LinkWallet();
        return client;
    }
    static Reply Spin(TestClient& client, int count) {
        return client.Call(EServerFunction::SpinRoulette, {{"spinCount", count}});
    }
    static Reply Explore(TestClient& client, int count) {
        return client.Call(EServerFunction::StartExpedition, {{"Count", count}});
    }
};

TEST_F(DrawBackend, RanksFollowTheWeightsAndEachIsPaid) {
    // The weights add up to 12, so rank 7 has 3 in 12 and rank 1, with a rate of 0, must not come
    // up.
    SetTable("RouletteData", R"([{"Rank": 7, "Rate": 3, "RewardId": 1}, {"Rank": 1, "Rate": 0, "RewardId": 1},
                                 {"Rank": 10, "Rate": 9, "RewardId": 2}])");
    SetTable<RewardData>({{1, "DARAZADEZU", 7}, {2, "NONE", 0}});
    TestClient& client = SignInWithWallet();
    client.SetBalance(ECurrency::OR, 200'000);
    std::map<int, int> won;
    for (int i = 0; i < 20; ++i) {
        for (const int rank : Spin(client, 100).Get<std::vector<int>>("rewards")) ++won[rank];
    }
    // 2000 spins * 3 / 12 = 500 expected; the margin of 100 allows for chance.
    EXPECT_NEAR(won[7], 500, 100);
    EXPECT_EQ(won[7] + won[10], 2000);
    // The spins cost 100 each and use up the 200'000, so the balance is just the winnings.
    EXPECT_EQ(client.Balance(ECurrency::OR), won[7] * 7);
}

TEST_F(DrawBackend, BadCountsAndAMissingWalletCostNothing) {
    TestClient& client = SignIn();
    // One short in both currencies: ten spins cost 1000 and ten expeditions 50.
    client.SetBalance(ECurrency::OR, 999);
    client.SetBalance(ECurrency::SS, 49);
    EXPECT_EQ(Spin(client, 1).code, kNoWallet.number);
    client.LinkWallet();
    // 2'000'000'000 fits an int, but multiplied by either fee it would not.
    for (const int count : {0, -1, 2'000'000'000}) {
        EXPECT_EQ(Spin(client, count).code, kBadCount.number);
        EXPECT_EQ(Explore(client, count).code, kBadCount.number);
    }
    EXPECT_EQ(Spin(client, 10).code, kNotEnoughDarazadezu.number);
    EXPECT_EQ(Explore(client, 10).code, kNotEnoughSlimeStones.number);
    EXPECT_EQ(client.Balance(ECurrency::OR), 999);
    EXPECT_EQ(client.Balance(ECurrency::SS), 49);
}

TEST_F(DrawBackend, MaintenanceClosesBothDraws) {
    SetTable("DrawMaintenance", R"([{"Roulette": true, "Expedition": true}])");
    TestClient& client = SignInWithWallet();
    EXPECT_TRUE(client.Call(EServerFunction::GetRouletteInfo).Get<bool>("IsInspection"));
    EXPECT_EQ(Spin(client, 1).code, kRouletteClosed);
    EXPECT_EQ(Explore(client, 1).code, kExpeditionClosed);
}

TEST_F(DrawBackend, TheDaysMaximumAndTheWinnersAreSharedByAllPlayers) {
    SetTable("RouletteData", R"([{"Rank": 2, "Rate": 1, "RewardId": 1}])");
    SetTable<RewardData>({{1, "SLIMESTONE", 25}});
    TestClient& client = SignInWithWallet();
    client.Call(EServerFunction::NickNameCreate, {{"NickName", "Lucky"}});
    // 40 spins at 25 slime stones make 1000, which uses up the day's maximum; of the 40 winners
    // the list shows 30.
    ASSERT_EQ(Spin(client, 40).code, 0);

    const Reply info = SignIn("other").Call(EServerFunction::GetRouletteInfo);
    EXPECT_TRUE(info.Get<bool>("SlimeStoneMaxExchange"));
    const auto winners = info.Get<std::vector<RouletteWinnerInfo>>("RouletteInfo");
    ASSERT_EQ(Count(winners), 30);
    EXPECT_EQ(winners[0].NickName, "Lucky");
    EXPECT_EQ(Spin(client, 1).code, kRouletteExhausted);
    // What the roulette paid does not count towards the expedition's total.
    EXPECT_EQ(client.Call(EServerFunction::GetExpeditionInfo).Get<int>("TodaySlimeStone"), 0);
    Time::SkipDate(TimeSpan::FromDays(1));
    EXPECT_EQ(Spin(client, 1).code, 0);
}

TEST_F(DrawBackend, TheBestExpeditionPrizeComesByMail) {
    SetTable("ExpeData", R"([{"Rank": 1, "Rate": 1, "RewardId": 1101}])");
    TestClient& client = SignInWithWallet();
    const std::string dividend(kDividendMailId);
    // Mail may be waiting already, so the test compares with this count.
    const int waiting = client.Uses(dividend);
    client.SetBalance(ECurrency::SS, 12);
    EXPECT_EQ(Explore(client, 2).Get<int>("SlimeStone"), 2);
    // One mail for each of the two expeditions.
    EXPECT_EQ(client.Uses(dividend), waiting + 2);
}

}  // namespace
