#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

/// Mono sound at kSampleRate, with full scale at 1.
using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

}  // namespace synth
