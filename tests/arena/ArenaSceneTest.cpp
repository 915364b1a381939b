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

}  // namespace
