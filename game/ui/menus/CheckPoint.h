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

// A win trigger for the player: when a collider tagged "Player" enters, its own box collider is
// switched off, flashCam (if set) is shown 1 s later, and the HUD shows the level win at once.
class CheckPoint final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CheckPoint>& type);

    static constexpr float kFlashDelay = 1.0f;

    engine::Handle<engine::GameObject> flashCam;

    void OnTriggerEnter(engine::Collider& other) override;
    void ShowFlashCam();  // the delayed step
};

}  // namespace game
