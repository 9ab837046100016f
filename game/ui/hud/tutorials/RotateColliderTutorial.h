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

// The looking step as a volume instead of a sign: when the player's line of sight (a collider
// tagged "PlayerSight") enters, `Tool` shows, the instruction bar moves on, the rotate-end /
// collection-start events go out, the player stops and the step's parent switches off.
class RotateColliderTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RotateColliderTutorial>& type);

    engine::Handle<engine::GameObject> Tool;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
