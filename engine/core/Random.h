#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the process. Seeded from the clock at start-up; tests and the
// runner's --seed set it, so a run with the same seed and input repeats.
class Random {
public:
    static void Seed(uint64_t seed);
    [[nodiscard]] static uint64_t CurrentSeed();
    // Uniform integer in [minInclusive, maxExclusive); min when the bounds are equal or crossed.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    [[nodiscard]] static float Range(float min, float max);
    // Uniform float in [0, 1].
    [[nodiscard]] static float Value();
};

}  // namespace engine
