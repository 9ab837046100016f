/*
 * Draws integers and floats from a single shared 64-bit Mersenne Twister, built and clock-seeded
 * on first use.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

struct Generator {
    // Declared before the engine because members are initialised in declaration order and the
    // engine reads it.
    uint64_t seed;
    std::mt19937_64 engine;
    Generator()
        : seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
          engine(seed) {}
};

Generator& Gen() {
    static Generator generator;
    return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Gen().seed = seed;
    Gen().engine.seed(seed);
}

uint64_t Random::CurrentSeed() { return Gen().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Gen().engine);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 bits of the generator spread over [0, 1] with both ends reachable.
    const uint64_t bits = Gen().engine() >> 40;
    // The divisor is 16777215, the largest 24-bit value, so t reaches exactly 1.
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
