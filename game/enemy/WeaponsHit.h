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

// Weapons that come alive: each time this is enabled every weapon turns to face the enemy
// (tagged "Enemy") and its agent walks it to the object tagged "Charm".
class WeaponsHit final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WeaponsHit>& type);

    static constexpr const char* kCharmTag = "Charm";

    std::vector<engine::Handle<engine::GameObject>> weapons;  // walkers with navigation agents

    void OnEnable() override;
};

}  // namespace game
