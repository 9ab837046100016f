#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trigger volume that advances the instruction bar (the hint manager on the object tagged
// "Hint") when the camera rig (tag "PlayerCam") enters, then switches its own object off.
class Update_Hint final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Update_Hint>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
