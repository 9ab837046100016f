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

class HUD;

// Level 2's opening: when it starts the player's controls are taken away, the instruction bar
// shown and the enemy's navigation agent switched on. When the enemy (tag "Enemy") walks into
// its trigger, the trigger goes off, and 3 s later ("ActivatePlayer") the footprints and the
// look pad show, the controls come back, the instruction bar moves on and the object switches
// itself off.
class Level2PlayerActivate final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Level2PlayerActivate>& type);

    static constexpr float kActivateSeconds = 3.0f;

    engine::Handle<engine::GameObject> footsteps;
    engine::Handle<engine::GameObject> MomHead;  // found by tag "MomHead" at start

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ActivatePlayer();

private:
    engine::Handle<HUD> hud_;
};

}  // namespace game
