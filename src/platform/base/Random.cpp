/*
 * Draws 64-bit numbers from a single word of state and shapes them into integer ranges, float
 * ranges and weighted picks. One shared generator, seeded from the system's random device on first
 * use, serves the free functions until `Seed` replaces it.
 */
#include "platform/base/Random.h"

#include <algorithm>
#include <random>

uint64_t RandomSource::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits because `high - low` may not fit an int.
    return int(low + int64_t(Next() % uint64_t(int64_t{high} - low)));
}

float RandomSource::Range(float low, float high) {
    // A float holds 24-bit whole numbers exactly, so the fraction is not rounded up to 1.
    constexpr int kBits = 24;
    return low + (high - low) * (float(Next() >> (64 - kBits)) / (1 << kBits));
}

int RandomSource::Weighted(std::span<const int> weights) {
    int64_t total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    if (total == 0) return -1;
    // With weights 2, 0 and 3 the total is 5: draws 0 and 1 give index 0, draws 2 to 4 pass over
    // the zero weight and give index 2.
    auto draw = int64_t(Next() % uint64_t(total));
    size_t index = 0;
    while ((draw -= std::max(weights[index], 0)) >= 0) ++index;
    return int(index);
}

RandomSource& Random::Source() {
    static RandomSource source(std::random_device{}());
    return source;
}

void Random::Seed(uint64_t seed) {
    Source() = RandomSource(seed);
}
