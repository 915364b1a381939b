/*
 * Checks how daily quests move from progress to reward: runs and a login are fed in as backend
 * events, while statuses and claims go through client calls. PlayRun and the login event change
 * the state that Statuses and Claim then see, so the order of steps within a test matters.
 */
#include "local/backend/Call.h"
#include "platform/base/Time.h"
#include "records/Quests.h"
#include "support/LocalBackendTest.h"

namespace {

using enum EQuestStatus;
using testing::ElementsAre;

constexpr int kAll = 1, kLogin = 2, kTickets = 3, kTenRounds = 4;

class Quests : public LocalBackendTest {
protected:
    std::vector<EQuestStatus> Statuses() {
        std::vector<EQuestStatus> statuses;
        // Id 99 yields no entry, which is why the tests expect five statuses for six ids.
        const Reply reply = client.Call(EServerFunction::GetQuestInfo, {{"questId", "[1,2,3,4,5,99]"}});
        for (const PQuestInfo& quest : reply.Get<std::vector<PQuestInfo>>("QuestInfo"))
            statuses.push_back(quest.status);
        return statuses;
    }

    int Claim(int questId) { return client.Call(EServerFunction::GetQuestReward, {{"questId", questId}}).code; }

    void PlayRun(int round) {
        client.Edit([&](local::Context& context, local::Player& player) {
            local::Call call(context, player.Id());
            call.UseTicket();
            call.Emit(local::RunFinished{round});
        });
    }

    TestClient& client = SignIn();
};

TEST_F(Quests, FollowTheDaysPlayAndStartOverTheNextDay) {
    client.Edit([](local::Context& context, local::Player& player) {
        local::Call(context, player.Id()).Emit(local::LoggedIn{});
    });
    EXPECT_THAT(Statuses(), ElementsAre(IN_PROGRESS, COMPLETE, NONE, NONE, NONE));

    // Rounds do not add up, and a shorter run takes nothing back.
    for (const int round : {9, 9}) PlayRun(round);
    // Two runs of 9 would make 18 if rounds were summed, yet the ten-round quest stays in
    // progress.
    EXPECT_THAT(Statuses(), ElementsAre(IN_PROGRESS, COMPLETE, IN_PROGRESS, IN_PROGRESS, IN_PROGRESS));
    for (const int round : {10, 1}) PlayRun(round);
    EXPECT_THAT(Statuses(), ElementsAre(IN_PROGRESS, COMPLETE, IN_PROGRESS, COMPLETE, IN_PROGRESS));

    EXPECT_EQ(Claim(kTenRounds), 0);
    PlayRun(15);
    // The fifth ticket completes kTickets, and kAll is complete although only one of the other
    // rewards has been claimed.
    EXPECT_THAT(Statuses(), ElementsAre(COMPLETE, COMPLETE, COMPLETE, FINISH, COMPLETE));
    EXPECT_EQ(Claim(kAll), 0);

    Time::SkipDate(TimeSpan::FromHours(15));
    // Completed before the skip but not claimed in time, so the reward is gone.
    EXPECT_NE(Claim(kTickets), 0);
    EXPECT_THAT(Statuses(), ElementsAre(IN_PROGRESS, COMPLETE, NONE, NONE, NONE));
    EXPECT_EQ(Claim(kLogin), 0);
}

TEST_F(Quests, PayOnceAndOnlyWhenComplete) {
    const int before = client.Balance(ECurrency::OR);
    PlayRun(12);
    for (const int questId : {kAll, kTickets, 0, 99}) EXPECT_NE(Claim(questId), 0) << questId;
    // Progress belongs to one player: the first player's 12 rounds give the other nothing to
    // claim.
    EXPECT_NE(SignIn("other").Call(EServerFunction::GetQuestReward, {{"questId", kTenRounds}}).code, 0);

    EXPECT_EQ(Claim(kTenRounds), 0);
    EXPECT_EQ(Claim(kTenRounds), local::kAlreadyClaimed.number);
    EXPECT_EQ(client.Balance(ECurrency::OR), before + 100);
}

}  // namespace
