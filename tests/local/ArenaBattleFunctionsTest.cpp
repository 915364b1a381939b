#include "local/backend/AdRewards.h"
#include "platform/base/Time.h"
#include "platform/system/Settings.h"
#include "records/ArenaRules.h"
#include "support/LocalBackendTest.h"

namespace {

using enum EServerFunction;

constexpr int kNoBattle = 523, kOutOfTime = 525, kNoVideo = 40;
// At the top speed a second of the battle's clock passes in 1 / 2.25 real seconds.
constexpr double kClockSecond = 1 / 2.25;

// A player with a party of two own slimes, before the battles that the arena offers against its rivals.
class ArenaBattles : public LocalBackendTest {
protected:
    ArenaBattles() {
        client.LinkWallet("0.0.1001", {1, 2});
        std::vector<int> ids;
        for (const auto& slime : client.Call(GetSlimeInfos).Get<std::vector<ArenaSlimeInfo>>("SlimeInfos")) {
            ids.push_back(slime.Id);
        }
        EXPECT_EQ(client.Call(SetArenaParty, {{"Ids", ToJsonText(ids)}}).code, 0);
    }

    Reply Start(bool isAds = false) {
        const auto offered = client.Call(GetArenaInfo).Get<std::vector<ArenaPartyInfo>>("OpponentInfos");
        return client.Call(StartArena, {{"Opponent", offered.at(0).PlayFabId}, {"isAds", isAds}});
    }
    // After that many real seconds.
    Reply End(EArenaBattleResult result, int clock, double seconds) {
        Time::SkipDate(TimeSpan::FromSeconds(seconds));
        ArenaInGameData report;
        report.battleResult = result;
        report.endTime = clock;
        return client.Call(
            EndArena,
            {{"EndType", int(result)}, {"GameData", ToJsonText(report)}, {"ServerType", 1}, {"DeviceId", "device"}});
    }
    void WatchVideo() {
        client.Edit([&](local::Context& title, local::Player& player) {
            local::AdRewards(title).Add(player.Id(), Settings::Get("AOS_REWARD_VIDEO_PLACEMENT_ID"));
        });
    }
    int Darazadezu() { return client.Balance(ECurrency::OR); }

    TestClient& client = SignIn();
};

TEST_F(ArenaBattles, AReportIsRefusedWhenItsClockCannotHaveRunSinceTheStart) {
    using enum EArenaBattleResult;
    const int limit = kDefaultArenaEndTime;
    ASSERT_EQ(Start().code, 0);
    const int before = Darazadezu();
    const std::tuple<EArenaBattleResult, int, double> refused[] = {
        {Win, 60, 60 * kClockSecond - 0.01},
        {Win, -1, 60},
        {Win, limit + 1, 600},
        {Draw, limit - 1, 600},
    };
    for (const auto& [result, clock, seconds] : refused) {
        EXPECT_EQ(End(result, clock, seconds).code, kOutOfTime) << clock;
    }
    EXPECT_EQ(Darazadezu(), before);

    ASSERT_EQ(End(Win, 60, 0).code, 0) << "the battle was still open";
    EXPECT_GT(Darazadezu(), before);
    EXPECT_EQ(End(Win, 60, 600).code, kNoBattle) << "one report for one start";

    ASSERT_EQ(Start().code, 0);
    EXPECT_EQ(End(Draw, limit, limit * kClockSecond).code, 0) << "a draw at the limit, as fast as it can come";
}

TEST_F(ArenaBattles, TheVideosBonusAndFreeRefreshNeedAVideoThatTheStandInRewarded) {
    const int tickets = client.Uses(TicketItemId());
    EXPECT_EQ(Start(true).code, kNoVideo);
    EXPECT_EQ(client.Uses(TicketItemId()), tickets);
    EXPECT_EQ(client.Call(RefreshArenaOpponent, {{"isAds", true}}).code, kNoVideo);

    WatchVideo();
    ASSERT_EQ(Start(true).code, 0);
    const Reply end = End(EArenaBattleResult::Win, 30, 30);
    ASSERT_EQ(end.code, 0);
    EXPECT_EQ(end.Get<int>("BonusReward"), end.Get<int>("BattleReward") / 2);

    WatchVideo();
    EXPECT_EQ(client.Call(RefreshArenaOpponent, {{"isAds", true}}).code, 0);
    Time::SkipDate(TimeSpan::FromHours(1));
    EXPECT_EQ(client.Call(RefreshArenaOpponent, {{"isAds", true}}).code, kNoVideo) << "the video paid for one";
}

}  // namespace
