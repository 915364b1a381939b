/*
 * Measures how long arena battles last and how much faster than real time they run, first as bare
 * simulations and then inside the real scene. The bare battles are built straight from a seeded
 * source and run to their end, while the scene's battle is set up through UserManager and advanced
 * by engine frames. The constants at the end hand the three functions to the benchmark.
 */
#include <algorithm>
#include <chrono>

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaModeManager.h"
#include "bench/Figure.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "driver/ArenaParties.h"
#include "driver/Driver.h"

namespace {

double MedianSeconds() {
    std::vector<double> lengths;
    for (uint64_t seed = 1; seed <= kMeasuredArenaBattles; ++seed) {
        RandomSource random(seed);
        auto [mine, theirs] = LikeArenaParties(random);
        // The source that drew the parties goes on to feed the fight, so one seed stands for one
        // whole battle.
        ArenaBattle battle(TheArenaStage().tables, mine, theirs, random);
        lengths.push_back(battle.RunToEnd());
    }
    return Median(lengths);
}

double RealtimeRatio() {
    RandomSource random(99);
    double simulated = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        auto [mine, theirs] = LikeArenaParties(random);
        ArenaBattle battle(TheArenaStage().tables, mine, theirs, random);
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
    auto [mine, theirs] = LikeArenaParties(random);
    // Slimes that last, so that the whole measure is of a battle in full swing.
    for (ArenaPartyInfo* party : {&mine, &theirs}) {
        for (ArenaSlimeInfo& slime : party->ArenaSlimeInfos) slime.Hp *= 100;
    }
    // The parties have to be in place before the scene loads, as its battle is looked up
    // ready-made below.
    UserManager::Ins().arenaMyPartyInfo = mine;
    UserManager::Ins().opponentInfosPartyInfo = theirs;
    LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
    driver.RunLine("until scene Arena");
    driver.RunLine("tap btGameSpeed");
    ArenaBattle& battle = *GameObject::Find(ArenaModeManager::kObjectName)->Require<ArenaModeManager>().Battle();
    // The battle's clock may have moved while the scene came up, so only the time from here on
    // counts.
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
