#include <algorithm>
#include <chrono>

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaModeManager.h"
#include "bench/Figure.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "driver/Driver.h"
#include "platform/system/Files.h"
#include "records/StatBuild.h"

namespace {

template <class Row>
std::vector<Row> Table(const std::string& name) {
    return FromJsonText<std::vector<Row>>(Files::Read("assets/titledata/" + name + ".json").value_or("[]"));
}

struct Stage {
    std::vector<NFTMetaData> metaData = Table<NFTMetaData>("NFTMetaData");
    ArenaBattle::Tables tables{Table<Skill>("Skill"), Table<SkillEffectInfo>("SkillEffectInfo"),
                               Table<ConstValue>("ConstValue").at(0).ArenaEndTime};
    int hpFactor = ArenaHpFactor(Table<ConstValue>("ConstValue"));
};

const Stage& TheStage() {
    static const Stage stage;
    return stage;
}

ArenaSlimeInfo Fighter(const NFTMetaData& row, int id) {
    const NFTStats& stats = row.properties.stats;
    return {.Id = id,
            .SerialImage = row.properties.uid,
            .Level = 1,
            .Hp = stats.hp,
            .Atk = stats.attack,
            .Spd = stats.speed,
            .Def = stats.defence,
            .Cri = stats.critical,
            .SkillId = row.properties.skill,
            .SkillLevel = 1};
}

// Five slimes drawn from the metadata, built as the backend builds them for a battle.
ArenaPartyInfo DrawParty(RandomSource& random, int firstId) {
    const Stage& stage = TheStage();
    ArenaPartyInfo party;
    for (int i = 0; i < ArenaPartyInfo::kMaxSlimes; ++i) {
        const auto row = size_t(random.Range(0, int(stage.metaData.size())));
        party.ArenaSlimeInfos.push_back(Fighter(stage.metaData[row], firstId + i));
    }
    BuildSlimes(party.ArenaSlimeInfos, stage.metaData, {}, 1, stage.hpFactor);
    return party;
}

// Two parties whose combat power differs by no more than a twentieth.
std::pair<ArenaPartyInfo, ArenaPartyInfo> LikeParties(RandomSource& random) {
    const SkillTable& skills = TheStage().tables.skills;
    ArenaPartyInfo mine = DrawParty(random, 1);
    const int power = mine.CP(skills);
    for (;;) {
        ArenaPartyInfo theirs = DrawParty(random, 11);
        if (std::abs(theirs.CP(skills) - power) * 20 <= power) return {mine, theirs};
    }
}

double MedianSeconds() {
    std::vector<double> lengths;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        auto [mine, theirs] = LikeParties(random);
        ArenaBattle battle(TheStage().tables, mine, theirs, random);
        lengths.push_back(battle.RunToEnd());
    }
    return Median(lengths);
}

double RealtimeRatio() {
    RandomSource random(99);
    double simulated = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        auto [mine, theirs] = LikeParties(random);
        ArenaBattle battle(TheStage().tables, mine, theirs, random);
        battle.RunToEnd();
        simulated += battle.now;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return simulated / spent.count();
}

// The same battle fought in its scene, with the fighters' views, the HUD and the cards kept up every frame but nothing
// drawn, at the top speed.
double SceneRealtimeRatio() {
    Driver driver;
    driver.RunLine("include tests/journeys/steps/lobby.drive");
    RandomSource random(5);
    auto [mine, theirs] = LikeParties(random);
    // Slimes that last, so that the whole measure is of a battle in full swing.
    for (ArenaPartyInfo* party : {&mine, &theirs}) {
        for (ArenaSlimeInfo& slime : party->ArenaSlimeInfos) slime.Hp *= 100;
    }
    UserManager::Ins().arenaMyPartyInfo = mine;
    UserManager::Ins().opponentInfosPartyInfo = theirs;
    LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
    driver.RunLine("until scene Arena");
    driver.RunLine("tap btGameSpeed");
    ArenaBattle& battle = *GameObject::Find(ArenaModeManager::kObjectName)->Require<ArenaModeManager>().Battle();
    const double start = battle.now;
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 1200; ++frame) driver.GetEngine().RunFrame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return (battle.now - start) / spent.count();
}

}  // namespace

const Figure kArenaMedian("arena_median_seconds", MedianSeconds);
const Figure kArenaRealtime("arena_realtime", RealtimeRatio);
const Figure kArenaSceneRealtime("arena_scene_realtime", SceneRealtimeRatio);
