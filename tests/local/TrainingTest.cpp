/*
 * Calls the server functions for training as a signed-in client and checks the reply codes, the
 * day's count and the skill EXP. A test links a wallet with slimes that have a skill, which fills
 * the owned list, then sends those serials through Train and reads the state back through Info.
 * Tests that need exact gains set their own training table before the first call.
 */
#include "local/backend/ServerCode.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "records/Training.h"
#include "support/LocalBackendTest.h"

namespace {

using namespace local;

constexpr int kNoSuchTraining = 900, kSkillAtTop = 901;

class Training : public LocalBackendTest {
protected:
    // Slimes with a skill, so that they can be trained.
    static std::vector<int> SkilledSerials(Context& context, int count) {
        std::vector<int> serials;
        for (const NFTMetaData& nft : context.tables.Rows<NFTMetaData>()) {
            if (nft.properties.skill > 0 && Count(serials) < count) serials.push_back(nft.properties.uid);
        }
        return serials;
    }

    // The serials are picked inside Edit, where the tables can be reached, and owned stays empty
    // until this has run.
    void LinkWithSlimes(int count) {
        std::vector<int> serials;
        client.Edit([&](Context& context, Player&) { serials = SkilledSerials(context, count); });
        client.LinkWallet("0.0.1001", serials);
        owned = serials;
    }

    // The head count of 99 is only what the client claims: a list of four is still refused in
    // RefusalsCostNothing.
    Reply Train(const std::vector<int>& serials, int kind = 0) {
        return client.Call(EServerFunction::StartTraining,
                           {{"TrainingType", ToJsonText(TrainingType{.Type = kind, .HeadCount = 99})},
                            {"TrainingUid", ToJsonText(serials)}});
    }

    Reply Info() { return client.Call(EServerFunction::GetTrainingInfo); }

    int SkillExpOf(int serial) {
        const auto slimes = Info().Get<std::vector<ArenaSlimeInfo>>("TrainingInfo");
        return Found(FindBy(slimes, &ArenaSlimeInfo::SerialImage, serial), kBadRequest).SkillExp;
    }

    TestClient& client = SignIn();
    std::vector<int> owned;
};

TEST_F(Training, ThreeADayThenTheNextDay) {
    LinkWithSlimes(1);
    EXPECT_EQ(Info().Get<int>("TrainingCount"), 0);
    EXPECT_EQ(Info().Get<TrainingType>("TrainingType").Type, 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Train(owned).code, 0) << i;
    EXPECT_EQ(Train(owned).code, kDailyLimitReached.number);
    EXPECT_EQ(Info().Get<int>("TrainingCount"), 3);

    Time::SkipDate(TimeSpan::FromHours(24));
    EXPECT_EQ(Info().Get<int>("TrainingCount"), 0);
    EXPECT_EQ(Train(owned).code, 0);
}

TEST_F(Training, RefusalsCostNothing) {
    EXPECT_EQ(Train({1}).code, kNoWallet.number);
    LinkWithSlimes(4);
    // The fourth slime is owned too, so the case that sends all four can fail on the count alone.
    const int other = owned.back();
    owned.pop_back();
    // The calls run in order while this array is filled, all before the first check, so a refusal
    // that did cost something would show in the count and the EXP read afterwards.
    const std::pair<Reply, int> cases[] = {
        {Train({}), kBadCount.number},
        {Train({owned[0], owned[1], owned[2], other}), kBadCount.number},
        {Train({owned[0], owned[0]}), kBadRequest.number},
        {Train({owned[0], 99999}), kNotOwned.number},
        {Train({owned[0]}, 7), kNoSuchTraining},
        // The kinds above the basic one are not open yet, whatever the client says.
        {Train({owned[0]}, 1), kNoSuchTraining},
    };
    for (const auto& [reply, code] : cases) EXPECT_EQ(reply.code, code);
    EXPECT_EQ(Info().Get<int>("TrainingCount"), 0);
    for (const int serial : owned) EXPECT_EQ(SkillExpOf(serial), 0) << serial;
}

TEST_F(Training, GainsRaiseTheSkillUntilItsTopLevel) {
    // Both gains are 100, so the outcome of the training, normal or success, does not change the
    // numbers below.
    SetTable(std::vector{TrainingType{.Type = 0, .HeadCount = 3, .NormalExpGet = 100, .SuccessExpGet = 100}});
    LinkWithSlimes(1);
    const int serial = owned[0];
    const Reply first = Train(owned);
    ASSERT_EQ(first.code, 0);
    const PTrainingData before = first.Get<PTrainingInfo>("BeforeTrainingInfo").TrainingData.at(0);
    const PTrainingData after = first.Get<PTrainingInfo>("TrainingInfo").TrainingData.at(0);
    EXPECT_EQ(after.uid, serial);
    // The entry keeps the level that the skill had, with the EXP in all.
    EXPECT_EQ(std::tuple(before.Skill.SkillLv, before.Skill.NeedEXP, after.Skill.SkillLv, after.Skill.NeedEXP),
              std::tuple(1, 0.0, 1, 100.0));
    EXPECT_EQ(SkillExpOf(serial), 100);
    // The 100 EXP have raised the skill to level 2 here, while the entry above still tells level
    // 1.
    const auto slimes = Info().Get<std::vector<ArenaSlimeInfo>>("TrainingInfo");
    EXPECT_EQ(FindBy(slimes, &ArenaSlimeInfo::SerialImage, serial)->SkillLevel, 2);
}

TEST_F(Training, ASkillAtItsTopLevelIsRefused) {
    // One gain of a million fills the skill, so the second call is refused for the skill and not
    // for the limit of three a day.
    SetTable(
        std::vector{TrainingType{.Type = 0, .HeadCount = 3, .NormalExpGet = 1'000'000, .SuccessExpGet = 1'000'000}});
    LinkWithSlimes(1);
    ASSERT_EQ(Train(owned).code, 0);
    EXPECT_EQ(Train(owned).code, kSkillAtTop);
    EXPECT_EQ(Info().Get<int>("TrainingCount"), 1);
}

}  // namespace
