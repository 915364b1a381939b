#include "support/EngineTest.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "bloopland-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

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
