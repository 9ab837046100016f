#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trigger zone that shrinks the sight sphere of an enemy (tagged "Enemy") entering it to a
// radius of 0.3, for the rest of the level.
class DecreaseLineOfSight final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DecreaseLineOfSight>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
