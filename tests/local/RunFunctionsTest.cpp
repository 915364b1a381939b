#include "local/backend/ServerCode.h"
#include "records/Account.h"
#include "records/Inventory.h"
#include "records/RunReward.h"
#include "support/LocalBackendTest.h"

namespace {

using enum EServerFunction;

constexpr int kNoOpenRun = 400, kAlreadyRevived = 401, kReviveShopId = 23;
constexpr const char* kVersion = "1.0.0";
constexpr const char* kStartToken = "5d1c7e0b9a3f48c2b6e4d08f71a9c3e5";
constexpr const char* kEndToken = "c84f2a6e13d7409bb5e0f96a2d7c1b38";

// The choices of a run's start.
struct Start {
    int map = 0;
    bool ads = false, oriBoost = false, heroBoost = false, mineBoost = false, kickStart = false;
    std::string token = kStartToken;
};

// A player's runs, sent as the game sends them.
class RunBackend : public LocalBackendTest {
protected:
    RunBackend() {
        SetTable<InfiniteModeReward>({{10, 60}, {20, 150}, {30, 300}});
        // Every run with a ticket is granted 1000 finds from the mine and 100 from monsters.
        SetTable<InfiniteModeBonus>(
            {{0, 100, 1000, 1000, 30, 100, 100, 100, 5}, {1, 100, 2000, 2000, 45, 100, 200, 200, 7.5f}});
    }

    Reply GameStart(const Start& start = {}) {
        return client.Call(EServerFunction::GameStart, {{"AdsShow", start.ads},
                                                        {"OriBoost", start.oriBoost},
                                                        {"HeroBoost", start.heroBoost},
                                                        {"MineBoost", start.mineBoost},
                                                        {"MapID", start.map},
                                                        {"GameStart", start.token},
                                                        {"Version", kVersion},
                                                        {"KickStart", start.kickStart}});
    }
    InGameBonusReward Granted(const Start& start = {}) {
        const Reply reply = GameStart(start);
        EXPECT_EQ(reply.code, 0);
        return reply.Get<InGameBonusReward>("InGameBonusReward");
    }

    Reply GameEnd(int round, const InGameBonusReward& granted, int mineFinds = 0, int monsterFinds = 0) {
        return client.Call(EServerFunction::GameEnd, {{"round", std::to_string(round)},
                                                      {"playTime", "345"},
                                                      {"inGameBonusReward", ToJsonText(granted)},
                                                      {"mineOriCount", std::to_string(mineFinds)},
                                                      {"monsterOriCount", std::to_string(monsterFinds)},
                                                      {"GameEnd", kEndToken},
                                                      {"Version", kVersion},
                                                      {"KickStart", false},
                                                      {"ServerType", 0},
                                                      {"DeviceId", "device"}});
    }

    void UseUpTickets() {
        client.Edit([](local::Context&, local::Player& player) {
            while (player.Uses(TicketItemId()) > 0) player.Consume(TicketItemId());
        });
    }

    int Darazadezu() { return client.Balance(ECurrency::OR); }

    TestClient& client = SignIn();
};

TEST_F(RunBackend, ARunTakesATicketAndIsPaidOnceWithinItsAllowance) {
    const int tickets = client.Uses(TicketItemId());
    const int before = Darazadezu();
    const Reply start = GameStart({.ads = true});
    ASSERT_EQ(start.code, 0);
    EXPECT_EQ(start.Get<ItemInstance>("ItemInstance").RemainingUses, tickets - 1);
    EXPECT_EQ(client.Uses(TicketItemId()), tickets - 1);
    const auto granted = start.Get<InGameBonusReward>("InGameBonusReward");
    EXPECT_TRUE(granted.isMineOri && granted.isMonsterOri);
    EXPECT_EQ(granted.mineOriMaxCount, 1000);
    EXPECT_EQ(granted.monsterOriMaxCount, 100);

    // The client claims more than it was allowed from monsters: only the allowance counts.
    const Reply end = GameEnd(20, granted, 40, 5000);
    ASSERT_EQ(end.code, 0);
    const auto info = end.Get<PEndGameInfo>("EndGameInfo");
    EXPECT_EQ(info.getDarazadezu, 150 + 40 + 100);
    EXPECT_EQ(info.getDarazadezuBonus, 29) << "a tenth for the video";
    EXPECT_EQ(end.Get<int>("Darazadezu"), before + 290 + 29);
    EXPECT_EQ(Darazadezu(), before + 290 + 29);

    // What the result screen computes from what it shows is what was paid.
    const RunReward shown =
        ComputeRunReward(std::vector<InfiniteModeReward>{{10, 60}, {20, 150}, {30, 300}}, 20, 40 + 100, false, true);
    EXPECT_EQ(shown.base, info.getDarazadezu);
    EXPECT_EQ(shown.bonus, info.getDarazadezuBonus);

    for (const int round : {20, 30}) EXPECT_EQ(GameEnd(round, granted, 40, 100).code, kNoOpenRun) << round;
    EXPECT_EQ(Darazadezu(), before + 290 + 29);
}

TEST_F(RunBackend, ARunWithoutATicketIsPlayedForTheRoundRewardAlone) {
    UseUpTickets();
    const Reply start = GameStart();
    ASSERT_EQ(start.code, 0);
    EXPECT_FALSE(start.values.contains("ItemInstance"));
    const auto granted = start.Get<InGameBonusReward>("InGameBonusReward");
    EXPECT_FALSE(granted.isMineOri || granted.isMonsterOri);
    EXPECT_EQ(granted.mineOriMaxCount + granted.monsterOriMaxCount, 0);

    const int before = Darazadezu();
    const Reply end = GameEnd(10, granted, 30, 30);
    ASSERT_EQ(end.code, 0);
    EXPECT_EQ(end.Get<PEndGameInfo>("EndGameInfo").getDarazadezu, 60);
    EXPECT_EQ(Darazadezu(), before + 60);
}

TEST_F(RunBackend, TheMapBoostsAndKickStartMustBeOwnedAndARefusalTakesNoTicket) {
    const int tickets = client.Uses(TicketItemId());
    const int notOwned = local::kNotOwned.number;
    const std::pair<Start, int> refused[] = {
        {{.map = int(PInfinityMap::Red)}, notOwned},
        {{.oriBoost = true}, notOwned},
        {{.heroBoost = true}, notOwned},
        {{.mineBoost = true}, notOwned},
        {{.kickStart = true}, notOwned},
        {{.map = 446}, local::kBadRequest.number},
        {{.token = "an old client"}, local::kOutdatedClient.number},
    };
    for (const auto& [start, code] : refused) EXPECT_EQ(GameStart(start).code, code) << start.map;
    EXPECT_EQ(client.Uses(TicketItemId()), tickets);

    for (const char* item : {"infinitemap.1", "orichalcumboost.1", "heroslimeboost.1", "mineboost.1"}) {
        client.Grant(item);
    }
    client.Grant("mineslot.5");
    const InGameBonusReward granted = Granted(
        {.map = int(PInfinityMap::Red), .oriBoost = true, .heroBoost = true, .mineBoost = true, .kickStart = true});
    EXPECT_EQ(granted.mineOriMaxCount, 2000) << "the mine boost's allowance";
    EXPECT_EQ(granted.buyOriBoost, "true");
    EXPECT_EQ(client.Uses(TicketItemId()), tickets - 1);
    EXPECT_EQ(GameEnd(30, granted).Get<PEndGameInfo>("EndGameInfo").getDarazadezuBonus, 30) << "the boost's tenth";
}

TEST_F(RunBackend, AReportMustEchoTheRunThatWasGranted) {
    EXPECT_EQ(GameEnd(10, {}).code, kNoOpenRun) << "no run was started";
    InGameBonusReward forged = Granted();
    forged.encryptedMineMonsterOri = "forged";
    forged.mineOriMaxCount = 1000000;
    EXPECT_EQ(GameEnd(10, forged).code, kNoOpenRun);
    EXPECT_EQ(GameEnd(-1, Granted()).code, local::kBadCount.number);
    EXPECT_EQ(client.Call(EServerFunction::GameEnd, {{"round", "10"}}).code, local::kBadRequest.number);
}

TEST_F(RunBackend, TheBestRoundIsKept) {
    const auto best = [&](int round) {
        const Reply end = GameEnd(round, Granted());
        return std::pair(end.Get<PUserInfo>("UserInfo").bestRound, end.Get<PEndGameInfo>("EndGameInfo").bestRound);
    };
    EXPECT_EQ(best(12), std::pair(12, true));
    EXPECT_EQ(best(5), std::pair(12, false));
    EXPECT_EQ(best(12), std::pair(12, false)) << "a tie is no new best";
    EXPECT_EQ(best(13), std::pair(13, true));
}

TEST_F(RunBackend, ARunIsRevivedOnce) {
    EXPECT_EQ(client.Call(GameResurrect, {{"isResurrect", "True"}}).code, kNoOpenRun);
    const InGameBonusReward granted = Granted();
    EXPECT_EQ(client.Call(GameResurrect, {{"isResurrect", "True"}}).code, 0);
    EXPECT_EQ(client.Call(GameResurrect, {{"isResurrect", "True"}}).code, kAlreadyRevived);
    EXPECT_EQ(GameEnd(15, granted).code, 0) << "a revived run is still reported";

    // The next run may be revived again.
    Granted();
    EXPECT_EQ(client.Call(GameResurrect, {{"isResurrect", "True"}}).code, 0);
}

TEST_F(RunBackend, TheRevivePurchaseCostsItsPriceAndIsRefusedWithoutIt) {
    client.SetBalance(ECurrency::SA, 45);
    EXPECT_EQ(client.Call(BuyItemCurrency, {{"ShopUID", kReviveShopId}}).code, 0);
    EXPECT_EQ(client.Balance(ECurrency::SA), 15);
    EXPECT_NE(client.Call(BuyItemCurrency, {{"ShopUID", kReviveShopId}}).code, 0);
    EXPECT_EQ(client.Balance(ECurrency::SA), 15);
}

TEST_F(RunBackend, ATutorialIsRecordedAndMayBeSentAgain) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Reply done = client.Call(TutoDone, {{"TutorialType", int(ETutorial::Infinity)}});
        ASSERT_EQ(done.code, 0);
        EXPECT_TRUE(done.Get<PUserInfo>("UserInfo").isTutoClear);
        EXPECT_FALSE(done.Get<PUserInfo>("UserInfo").isArenaTutorial);
    }
    EXPECT_TRUE(
        client.Call(TutoDone, {{"TutorialType", int(ETutorial::Arena)}}).Get<PUserInfo>("UserInfo").isArenaTutorial);
    EXPECT_EQ(client.Call(TutoDone, {{"TutorialType", 7}}).code, local::kBadRequest.number);
}

}  // namespace
