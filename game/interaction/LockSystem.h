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

// Locks doors by chance at the level start: each (hidden) lock object in Locks is switched on
// when a draw of 0..99 is divisible by 3 (34 chances in 100).
class LockSystem final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LockSystem>& type);

    std::vector<engine::Handle<engine::GameObject>> Locks;

    void Start() override;
};

}  // namespace game
