/*
 * Holds one global clock that stands still between calls to `Advance`, each of which counts as a
 * frame and adds to a scaled and an unscaled time. Dates come from the system clock, or from a
 * virtual start plus the unscaled time, with any skipped span added to either.
 */
#include "platform/base/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Time {
namespace {

struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
    std::optional<DateTime> virtualStart;
    TimeSpan skipped;
} state;

}  // namespace

double Now() {
    return state.now;
}

float Delta() {
    return state.delta;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(0.f, scale);
}

double RealNow() {
    return state.realNow;
}

float RealDelta() {
    return state.realDelta;
}

int64_t FrameCount() {
    return state.frameCount;
}

DateTime UtcNow() {
    if (state.virtualStart) return state.virtualStart->AddSeconds(state.realNow) + state.skipped;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(sinceEpoch / std::chrono::milliseconds(1)) + state.skipped;
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    // A virtual date is taken as local already, so it does not depend on the machine's time zone.
    if (state.virtualStart) return utc;
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC, so two hours ahead adds 7200.
    return utc.AddSeconds(double(local.tm_gmtoff));
}

void Reset(std::optional<DateTime> virtualDate) {
    // Fields not named here return to their defaults, so the scale is 1 again and skipped time is
    // forgotten.
    state = {.virtualStart = virtualDate};
}

void Advance(float realSeconds) {
    state.realDelta = realSeconds;
    // At scale 0.5 a step of 0.02 seconds moves `Now` by 0.01 and `RealNow` by 0.02; at scale 0
    // only `Now` stops.
    state.delta = realSeconds * state.scale;
    state.realNow += realSeconds;
    state.now += state.delta;
    ++state.frameCount;
}

void SkipDate(TimeSpan span) {
    state.skipped = state.skipped + span;
}

}  // namespace Time
