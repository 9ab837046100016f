/*
 * Draws a random number of locks and removes each drawn entry from the list itself, so none can
 * come up twice.
 */
#include "game/interaction/DoorLocks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DoorLocks::Reflect(engine::TypeBuilder<DoorLocks>& type) {
    type.Field("doorLocks", &DoorLocks::doorLocks)
        .Field("minlockedDoor", &DoorLocks::minlockedDoor)
        .Field("maxlockedDoor", &DoorLocks::maxlockedDoor);
}

void DoorLocks::Start() {
    // The upper bound is excluded: 2 and 5 give 2, 3 or 4 locks.
    int count = engine::Random::Range(minlockedDoor, maxlockedDoor);
    while (count-- > 0 && !doorLocks.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(doorLocks.size()));
        // An empty handle still uses up one draw.
        if (engine::GameObject* lock = doorLocks[static_cast<std::size_t>(pick)].Get()) lock->SetActive(true);
        doorLocks.erase(doorLocks.begin() + pick);
    }
}

}  // namespace game
