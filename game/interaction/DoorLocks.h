#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Locks a random choice of doors at the level start: between minlockedDoor and maxlockedDoor - 1
// of the (hidden) lock objects in doorLocks, drawn without repeats, are switched on (exactly
// minlockedDoor when the two are equal; never more than the list holds).
class DoorLocks final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DoorLocks>& type);

    std::vector<engine::Handle<engine::GameObject>> doorLocks;
    int minlockedDoor = 0;
    int maxlockedDoor = 0;

    void Start() override;
};

}  // namespace game
