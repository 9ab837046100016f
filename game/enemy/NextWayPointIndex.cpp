#include "game/enemy/NextWayPointIndex.h"

#include "engine/core/Random.h"

namespace game {

int NextWayPointIndex(int count, bool random, bool loop, int& current, int& next) {
    if (count == 0) return -1;
    int n = 0;
    if (random) {
        current = next;
        n = engine::Random::Range(0, count);
    } else {
        // At (or, after a shorter route was given, beyond) the last index.
        if (next >= count - 1) {
            if (!loop) return -1;
            current = -1;
            next = -1;
        }
        current = next;
        n = next + 1;
    }
    next = n;
    return n;
}

}  // namespace game
