#pragma once

#include "game/interaction/Collectable.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A light switch: its button shows while the player's camera rig (tagged "PlayerCam") is in the
// trigger and hides when it leaves. lightOnOff (the button) switches `lights` on or off and swings
// the lever `panel` to local (-38, 0, 0) for on and (30, 0, 0) for off over 1 s.
class LightInteraction final : public Collectable {
public:
    static void Reflect(engine::TypeBuilder<LightInteraction>& type);

    engine::Handle<engine::GameObject> lights;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> interactionBtn;
    bool isOn = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Hides the button.
    void onCollection() override;
    void lightOnOff();
};

}  // namespace game
