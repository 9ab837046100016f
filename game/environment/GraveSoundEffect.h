#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The grave's sound, once: a "Player" collider entering disables this object's box collider,
// plays the sound manager's GRAVE_SOUND and switches this object off.
class GraveSoundEffect final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GraveSoundEffect>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
