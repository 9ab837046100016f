#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// A short cut-in, each time its object is activated: the player's camera rig, the HUD's objective
// button and item bar are hidden (the object's own camera has the screen); disableTime seconds
// later ("EndCutIn") they come back and the object switches itself off.
class DisableAfterTime final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableAfterTime>& type);

    float disableTime = 1.0f;

    void OnEnable() override;

    void EndCutIn();

private:
    void SetPlayerViewShown(bool shown);
    engine::Handle<engine::GameObject> rig_;
    engine::Handle<HUD> hud_;
};

}  // namespace game
