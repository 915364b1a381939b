#pragma once

#include <optional>

#include "records/Arena.h"
#include "support/LocalBackendTest.h"

// A battle that "StartArena" answered, fought as the game fights it, at the top speed.
struct FoughtBattle {
    // The report as the game sends it.
    ArenaInGameData report;
    // Real seconds from the start to the report; battle seconds to the end signal.
    double seconds = 0;
    double endSignal = 0;

    Json::Object Parameters() const;
};

// With a surrender confirmed at that battle time, if any.
FoughtBattle Fight(TestClient& client, const Reply& start, uint64_t seed, std::optional<float> surrenderAt = {});
