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

// A box the player opens with its own button: while the player's camera rig (tag "PlayerCam")
// is in the trigger, Canvas (the button) shows. Open (bound to it) advances the instruction,
// plays the box's opening animation (the animator on this object), hides the button, switches
// the box's collider off, shows what lies inside (Crowbar) and hides the sparkle (particle).
class OpenBox final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OpenBox>& type);

    engine::Handle<engine::GameObject> Canvas;
    engine::Handle<engine::GameObject> Crowbar;
    engine::Handle<engine::GameObject> particle;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Open();
};

}  // namespace game
