/*
 * Sends arena and slime requests through the client, answers them with scripted parties and
 * compares the attack and HP that end up in the player state. The stats arrive raw, and the client
 * applies buffs, looks and, at a battle start, the HP factor. The tests pin down which answers get
 * this treatment, and that a later buff change starts again from the received numbers instead of
 * the built ones. A request has to be sent before backend.Return can answer it, and EnterArena
 * supplies the own party whose buffs the slime list takes.
 */
#include "backend/ClientTest.h"

namespace {

// Every slime is red and has 200 attack and 300 HP as sent. Every party has one buff of 10 % attack.
class ArenaAnswersTest : public ClientTest {
protected:
    ArenaAnswersTest() {
        // The sent slimes carry no parts, so a body of 5 in an expectation has to come from this
        // row.
        SetTable<NFTMetaData>({{.properties = {.parts = {.body = 5}, .property = 1, .uid = 1}}});
        // A battle start multiplies HP by this, 300 to 3000, and the battle logs divide by it
        // again, 3000 to 300.
        SetTable<ConstValue>({{.HpCP = 10}});
    }

    // The value counts tenths of a percent: 100 turns an attack of 200 into 220, 50 turns it into
    // 210.
    static ArenaBuffInfo AttackBuff(int tenths) { return {.Slot = 1, .BuffType = EBuffType::ATK, .BuffValue = tenths}; }
    static ArenaPartyInfo Party(const std::vector<int>& ids) {
        ArenaPartyInfo party{.PlayFabId = "P1", .ArenaBuffInfos = {AttackBuff(100)}};
        for (const int id : ids) party.ArenaSlimeInfos.push_back({.Id = id, .SerialImage = 1, .Hp = 300, .Atk = 200});
        return party;
    }
    static std::string Stats(const std::vector<ArenaSlimeInfo>& slimes) {
        std::vector<std::string> texts;
        for (const ArenaSlimeInfo& slime : slimes)
            texts.push_back(Format("{0}:{1}/{2}", slime.Id, slime.Atk, slime.Hp));
        return Join(texts, " ");
    }
    std::string OwnStats() { return Stats(user.arenaMyPartyInfo.ArenaSlimeInfos); }

    void EnterArena() {
        client.GetArenaInfoReq();
        backend.Return(
            {{"PartyInfo", ToJsonText(Party({4, 7}))}, {"OpponentInfos", ToJsonText(std::vector{Party({1})})}});
    }
    // The answer replaces the 10 % buff with one of 5 % instead of adding to it.
    void OpenBuff() {
        client.OpenArenaBuffReq(ECurrency::OR, 1);
        backend.Return({{"BuffInfos", ToJsonText(std::vector{AttackBuff(50)})}});
    }
};

TEST_F(ArenaAnswersTest, EachPartyIsBuiltOnceAndOnlyABattleMultipliesHp) {
    EnterArena();
    client.GetArenaInfoReq();
    // An answer without a party must not build the stored one again, which would raise 220 to 242.
    backend.Return();
    EXPECT_EQ(OwnStats(), "4:220/300 7:220/300");
    EXPECT_EQ(Stats(user.opponentInfosPartyInfoList.at(0).ArenaSlimeInfos), "1:220/300");

    client.StartArenaReq("P2", false);
    backend.Return({{"MyPartyInfo", ToJsonText(Party({4}))}, {"OpponentPartyInfo", ToJsonText(Party({1}))}});
    EXPECT_EQ(OwnStats(), "4:220/3000");
    EXPECT_EQ(Stats(user.opponentInfosPartyInfo.ArenaSlimeInfos), "1:220/3000");

    client.GetArenaDetailLogReq(1);
    // The log is sent with the built party, 220/3000. It gets no buffs a second time, and its HP
    // is divided by 10.
    backend.Return({{"LogInfo", ToJsonText(ArenaBattleLogDB{.GameData = {user.arenaMyPartyInfo}})}});
    EXPECT_EQ(Stats(user.arenaBattleDetailLogDB.GameData.myPartyInfo.ArenaSlimeInfos), "4:220/300");
}

TEST_F(ArenaAnswersTest, ABuffChangeRebuildsThePartyOfTheLatestAnswer) {
    // Each answer's party is shown built at once, and a buff change builds it anew from the answer's own slimes.
    const std::tuple<std::function<void()>, std::string, std::string> replacements[] = {
        {[&] { client.GetArenaInfoReq(); }, "PartyInfo", "9:220/300"},
        {[&] { client.SetArenaPartyReq({9}); }, "ArenaPartyInfo", "9:220/300"},
        {[&] { client.StartArenaReq("P2", false); }, "MyPartyInfo", "9:220/3000"},
        {[&] { client.DischargeSlimeReq(4); }, "PartyInfo", "9:220/300"}};
    for (const auto& [request, key, built] : replacements) {
        EnterArena();
        request();
        backend.Return({{key, ToJsonText(Party({9}))}});
        EXPECT_EQ(OwnStats(), built) << key;
        EXPECT_EQ(user.arenaMyPartyInfo.ArenaSlimeInfos.at(0).parts.body, 5) << key;
        // Two changes in a row show that the build starts from the received 200: 200 * 1.05 is
        // 210, while building on the 220 would give 231. After a battle start the change also
        // brings the HP back from 3000 to 300.
        OpenBuff();
        OpenBuff();
        EXPECT_EQ(OwnStats(), "9:210/300") << key;
    }

    client.LockBuffReq(1);
    // The answer names just the slot and its lock. The lock must reach both the buff list and the
    // buffs inside the own party.
    backend.Return({{"BuffInfo", R"({"Slot":1,"Lock":true})"}});
    EXPECT_TRUE(user.arenaBuffInfoList.at(0).Lock && user.arenaMyPartyInfo.ArenaBuffInfos.at(0).Lock);
}

TEST_F(ArenaAnswersTest, TheSlimeListTakesTheOwnPartysBuffsOnceThereIsOne) {
    const auto readSlimes = [&] {
        client.GetSlimeInfoReq();
        backend.Return({{"SlimeInfos", ToJsonText(Party({3}).ArenaSlimeInfos)}});
        return Format("{0} body {1}", Stats(user.MySlimeInfos), user.MySlimeInfos.at(0).parts.body);
    };
    // Before the arena, as in my room, the slimes still take their looks.
    EXPECT_EQ(readSlimes(), "3:200/300 body 5");
    EnterArena();
    EXPECT_EQ(readSlimes(), "3:220/300 body 5");

    client.ExtendSlimeReq(3);
    // The answer's slime has an id and a rental date but no stats. The 220/300 below shows that
    // the listed slime is updated, not replaced.
    backend.Return({{"SlimeInfo", ToJsonText(ArenaSlimeInfo{.Id = 3, .RentalDate = start})}, {"Balance", "6"}});
    EXPECT_EQ(Stats(user.MySlimeInfos), "3:220/300");
    EXPECT_EQ(user.MySlimeInfos.at(0).RentalDate, start);
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::SS), 6);
}

// A staking of 6 % for the count and 4 % for the period raises the attack of the slimes once there is an own party;
// before it the slimes take only their looks.
TEST_F(ArenaAnswersTest, TheSlimeListTakesTheStakingBonusWithTheOwnParty) {
    SetTable<StakingToken>(
        {{0, int(EStakingOptionType::Count), 100, 0, 60}, {1, int(EStakingOptionType::Period), 7, 0, 40}});
    // The stake meets both rows, 100 for the count and 7 for the period.
    user.StakingData = {100, 7, user.nowTime()};
    client.GetSlimeInfoReq();
    backend.Return({{"SlimeInfos", ToJsonText(Party({3}).ArenaSlimeInfos)}});
    EXPECT_EQ(Stats(user.MySlimeInfos), "3:200/300");
    EXPECT_EQ(user.MySlimeInfos.at(0).parts.body, 5);
    EnterArena();
    client.GetSlimeInfoReq();
    backend.Return({{"SlimeInfos", ToJsonText(Party({3}).ArenaSlimeInfos)}});
    // Buff and staking multiply one after the other: 200 * 1.1 is 220, and 220 * 1.1 is 242.
    // Adding the two rates would give 240.
    EXPECT_EQ(Stats(user.MySlimeInfos), "3:242/300");
}

TEST_F(ArenaAnswersTest, AMissingBuffListCountsAsEmpty) {
    client.SetArenaPartyReq({4});
    // A null list must neither reject the party nor skip the looks.
    backend.Return({{"ArenaPartyInfo", ToJson(Party({4})).Set("ArenaBuffInfos", nullptr).Dump()}});
    EXPECT_EQ(OwnStats(), "4:200/300");
    EXPECT_EQ(user.arenaMyPartyInfo.ArenaSlimeInfos.at(0).parts.body, 5);
    EXPECT_TRUE(WasLogged("has no buff list"));
}

TEST_F(ArenaAnswersTest, ListsOfPartiesAreBuiltButABattlesResultIsNot) {
    const std::string parties = ToJsonText(std::vector{Party({1}), Party({2})});
    client.GetArenaRankingReq();
    backend.Return({{"RankingInfos", parties}});
    EXPECT_EQ(Stats(user.rankingInfo.at(1).ArenaSlimeInfos), "2:220/300");
    client.RefreshArenaOpponentReq(false);
    backend.Return({{"RefreshInfos", parties}, {"Balance", "40"}});
    EXPECT_EQ(Stats(user.opponentInfosPartyInfoList.at(1).ArenaSlimeInfos), "2:220/300");
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::SA), 40);
    client.GetArenaBattleLogReq();
    backend.Return({{"LogInfos", ToJsonText(std::vector{ArenaBattleLogDB{.GameData = {Party({}), Party({2})}}})}});
    // Logged parties get no buffs, so the attack stays 200, but the HP is still divided by 10: 300
    // becomes 30.
    EXPECT_EQ(Stats(user.arenaBattleLogDB.at(0).GameData.opponentPartyInfo.ArenaSlimeInfos), "2:200/30");
    client.GetArenaSeasonHistoryReq();
    backend.Return({{"Infos", R"([{"Season":3}])"}});
    EXPECT_EQ(user.arenaSeasonHistory.at(0).Season, 3);

    client.EndArenaReq(EArenaBattleResult::Win);
    backend.Return({{"PartyInfo", ToJsonText(Party({4}))},
                    {"ArenaInfo", R"({"Win":1})"},
                    {"BattleReward", "2"},
                    {"BonusReward", "3"},
                    {"ResultScore", "-4"}});
    // The party of a finished battle is kept as sent, with no buff and no change of HP.
    EXPECT_EQ(Stats(user.arenaEndMyPartyInfo.ArenaSlimeInfos), "4:200/300");
    EXPECT_THAT((std::array{user.arenaEndInfo.Win, user.battleReward, user.bonusReward, user.rpPlus}),
                ElementsAre(1, 2, 3, -4));
}

}  // namespace
