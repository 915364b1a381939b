#pragma once

#include <cstdint>
#include <span>

// A small seedable generator that gives the same draws on every standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // From `low` up to, but not including, `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    // An index drawn in proportion to its weight; -1 when no weight is above 0.
    int Weighted(std::span<const int> weights);

private:
    uint64_t state_;
};

// The game's one source of chance. Not for secrets.
namespace Random {

RandomSource& Source();
void Seed(uint64_t seed);

inline int Range(int low, int high) {
    return Source().Range(low, high);
}

inline float Range(float low, float high) {
    return Source().Range(low, high);
}

}  // namespace Random
