#include <climits>

#include "battle/field/TileBuild.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "bench/BattleBot.h"
#include "bench/Figure.h"
#include "core/player/UserManager.h"
#include "driver/Driver.h"
#include "driver/Finder.h"

namespace {

constexpr int kSeeds = 20;
// Longer than any run that the bot has played.
constexpr double kLongestRun = 4 * 3600;
constexpr float kMonsterSpeed = 2;
constexpr int kFramesMeasured = 120;

Driver& SeededDriver(std::optional<Driver>& driver, uint64_t seed) {
    Options options = Driver::DefaultOptions();
    options.seed = seed;
    driver.emplace(options);
    StartRun(*driver);
    return *driver;
}

std::vector<double> Rounds(bool withBot, int seeds) {
    std::vector<double> rounds;
    for (int seed = 1; seed <= seeds; ++seed) {
        std::optional<Driver> driver;
        BattleBot bot(SeededDriver(driver, uint64_t(seed)));
        rounds.push_back(PlayToTheEnd(*driver, withBot ? &bot : nullptr, kLongestRun));
    }
    return rounds;
}

// The round in which the simple player's runs end, over twenty seeds.
const Figure kBotMedianRound("bot_median_round", [] { return Median(Rounds(true, kSeeds)); });

// The round in which a player who does nothing loses the run.
const Figure kIdleRound("idle_round", [] { return Median(Rounds(false, 5)); });

// The share of the simple player's runs at the top speed, with a slime at work in the mine, that the backend pays as
// their result shows them.
const Figure kBotPaidShare("bot_paid_share", [] {
    constexpr int seeds = 3;
    int paid = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        std::optional<Driver> driver;
        BattleBot bot(SeededDriver(driver, uint64_t(seed)));
        for (const TileBuild* tile : InfiniteModeManager::Find()->Tiles()) {
            if (!tile->Tower()) continue;
            driver->RunLine("drag " + tile->Host().name + " MineTile");
            break;
        }
        driver->RunLine("tap btGameSpeed");
        PlayToTheEnd(*driver, &bot, kLongestRun);
        driver->RunLine("until popup PopupBoxGameOver 30");
        driver->RunLine("wait 1");
        const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR);
        const std::string shown = Finder::TextOf(*Finder::Find("PopupBoxGameOver/txDarazadezu").at(0)).value();
        driver->RunLine("tap btMain");
        driver->RunLine("until scene Lobby");
        paid += Format("x{0:#,##0}", UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR) - before) == shown;
    }
    return double(paid) / seeds;
});

// A run in its first countdown, which does not run out, with every tile taken and monsters on the road that do not
// die. The slimes go on shooting at them.
struct FullField {
    explicit FullField(int monsters) {
        Driver& game = SeededDriver(driver, 1);
        InfiniteModeManager& manager = *InfiniteModeManager::Find();
        const auto tiles = std::ranges::count_if(manager.Tiles(), [](const TileBuild* tile) { return !tile->isBuild; });
        for (int i = 0; i < tiles; ++i) manager.OnSpawnTower(1 + i % 4, nullptr, PRandomSlimeType::All, true);
        // One after another, so that they spread along the road.
        for (int i = 0; i < monsters; ++i) {
            manager.endSecond = INT_MAX;
            manager.AddMonster().Init(1000 + i, INT_MAX, 1 + i % 8, kMonsterSpeed, PBossProperty::None);
            game.GetEngine().RunFor(8.0 / monsters);
        }
        game.GetEngine().RunFor(2);
    }

    double SecondsPerFrame() {
        InfiniteModeManager::Find()->endSecond = INT_MAX;
        return FastestOf(5,
                         [this] {
                             for (int frame = 0; frame < kFramesMeasured; ++frame) driver->GetEngine().RunFrame();
                         }) /
               kFramesMeasured;
    }

    std::optional<Driver> driver;
};

// Seconds of play simulated per second, with a full field and 40 monsters; nothing is drawn.
const Figure kBattleRealtime("battle_realtime", [] {
    FullField field(40);
    return double(Engine::kFrameSeconds) / field.SecondsPerFrame();
});

// The cost of a frame with 400 monsters over that with 40.
const Figure kBattleScale("battle_scale", [] {
    const double few = FullField(40).SecondsPerFrame();
    const double many = FullField(400).SecondsPerFrame();
    return many / few;
});

}  // namespace
