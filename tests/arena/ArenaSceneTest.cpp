#include "arena/battle/ArenaModeManager.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "platform/text/Markup.h"
#include "platform/ui/Label.h"
#include "support/GameTest.h"

namespace {

class ArenaScene : public GameTest {
protected:
    ArenaScene() { Play({"include tests/journeys/steps/lobby.drive"}); }

    ArenaBattle& Enter(const ArenaPartyInfo& mine, const ArenaPartyInfo& theirs) {
        UserManager& user = UserManager::Ins();
        user.arenaMyPartyInfo = mine;
        user.opponentInfosPartyInfo = theirs;
        LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
        Play({"until scene Arena"});
        return *GameObject::Find(ArenaModeManager::kObjectName)->Require<ArenaModeManager>().Battle();
    }
    static bool Logged(std::string_view part) {
        for (const Log::Line& line : Log::Recent()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// Rows that the tables lack, a party of six, an unknown tier and colour and a defence beyond every attack: the battle
// logs them, shows what it can and fights on.
TEST_F(ArenaScene, BadDataIsLoggedAndTheBattleFightsOn) {
    ArenaPartyInfo mine{.NickName = "<color=#FF0000>Red</color>", .Tier = 42};
    for (int id = 1; id <= 6; ++id) {
        mine.ArenaSlimeInfos.push_back({.Id = id,
                                        .slimeColor = 9,
                                        .Hp = 400,
                                        .Atk = 90,
                                        .Spd = 90,
                                        .Def = 170,
                                        .SkillId = id == 1 ? 99 : 3,
                                        .SkillLevel = 1});
    }
    ArenaPartyInfo theirs = mine;
    theirs.NickName = "Rival";
    ArenaBattle& battle = Enter(mine, theirs);
    Play({"wait 8"});

    EXPECT_EQ(battle.teams[0].fighters.size(), size_t(ArenaPartyInfo::kMaxSlimes));
    EXPECT_EQ(battle.teams[0].fighters[0]->skillData, nullptr);
    EXPECT_NE(battle.teams[0].fighters[1]->skillData, nullptr);
    for (const char* part : {"fights with its first 5", "Skill 99 at level 1 of slime 1 has no", "SkillIcon has no row",
                             "TierIndex has no row for tier 42"}) {
        EXPECT_TRUE(Logged(part)) << part;
    }
    // A defence of 170 still takes a point from every hit.
    EXPECT_LT(battle.teams[1].iTeamHP, battle.teams[1].maxTeamHP);
    EXPECT_GT(battle.teams[1].fighters[0]->nftData.battleData->hurtDamage, 0);

    const auto* name = GameObject::Find("MyTeam")->GetInChildren<Label>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), Markup::Escape(mine.NickName));
}

ArenaPartyInfo Sturdy(std::string name) {
    ArenaPartyInfo party{.NickName = std::move(name), .Tier = 9};
    for (int id = 1; id <= 2; ++id) {
        party.ArenaSlimeInfos.push_back({.Id = id, .slimeColor = id, .Hp = 1'000'000, .Atk = 10, .Spd = 50, .Def = 40});
    }
    return party;
}

// At speed x2 the battle runs 2.25 times as fast as real time, so the surrender lock of ten battle seconds ends after
// 4.4 seconds and the clock has run about nine seconds by then.
TEST_F(ArenaScene, TheSpeedButtonRunsBattleTimeFaster) {
    ArenaBattle& battle = Enter(Sturdy("Bloop"), Sturdy("Rival"));
    Play({"tap btGameSpeed", "expect txGameSpeed x2", "wait 4"});
    EXPECT_FALSE(battle.CanSurrender());
    EXPECT_NEAR(battle.now, 9, 0.3);
    Play({"wait 0.6"});
    EXPECT_TRUE(battle.CanSurrender());
    Play({"tap btPause", "wait 0.1"});
    const double paused = battle.now;
    Play({"wait 3"});
    EXPECT_EQ(battle.now, paused);
    Play({"tap btGameSpeed", "expect txGameSpeed x1", "wait 1"});
    EXPECT_NEAR(battle.now, paused + 1, 0.1);
}

}  // namespace
