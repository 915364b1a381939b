#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/DateTime.h"

// The one clock behind game time, real time and the date.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

// Game time advances at the time scale and stands still at 0.
double Now();
// This frame's step of game time.
float Delta();
float Scale();
void SetScale(float scale);

double RealNow();
float RealDelta();
int64_t FrameCount();

DateTime UtcNow();
DateTime LocalNow();

// For the engine, the driver and tests. With a virtual date, the date follows real time and the local zone is UTC.
void Reset(std::optional<DateTime> virtualDate);
void Advance(float realSeconds);
void SkipDate(TimeSpan span);

}  // namespace Time
