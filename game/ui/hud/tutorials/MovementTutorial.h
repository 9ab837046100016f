#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The walking step of the first level. From its start the player can only walk (both look
// speeds 0); when the player walks into it, the player stops, may look left and right again (the
// vertical look stays off), `target` (the look step) shows, the instruction bar moves on, the
// walk-end / rotate-start events go out and the step's parent switches off.
class MovementTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MovementTutorial>& type);

    engine::Handle<engine::GameObject> target;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
