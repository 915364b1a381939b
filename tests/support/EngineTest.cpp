/*
 * Gives each test a seeded random source and a headless engine. Restart does not seed again, but
 * it does put the virtual clock back to `start`.
 */
#include "support/EngineTest.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

EngineTest::EngineTest() {
    Random::Seed(1);
    Restart();
}

EngineTest::~EngineTest() {
    EXPECT_THAT(Log::Faults(), testing::IsEmpty());
}

void EngineTest::Restart() {
    engine.reset();
    engine.emplace(
        EngineOptions{.userFolder = folder.Path(), .screenSize = {1920, 1080}, .headless = true, .virtualDate = start});
}

bool EngineTest::WasLogged(std::string_view part) {
    return std::ranges::any_of(Log::Recent(), [&](const Log::Line& line) { return Contains(line.text, part); });
}
