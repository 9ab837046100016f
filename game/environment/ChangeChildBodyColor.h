#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy's dyed look: when a collider tagged "Enemy" enters, its waypoint movement's
// GhostMode is hidden if shown, else its SimpleMode if shown, and DieMode is shown.
class ChangeChildBodyColor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ChangeChildBodyColor>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
