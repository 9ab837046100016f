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
class PlayerController;

// A simple cinematic: when it starts, the HUD's objective button, item bar and hint module and
// the player's joystick are hidden, and camEnabletime seconds later ("EnableCam") the cinematic
// camera `cam` is switched on (and never off: it goes with its object). When the component is
// disabled after it started and shouldEnableUI is set, those pieces and the pause button come
// back. While it runs (from its start until it is disabled) those pieces are kept hidden, whoever
// shows them. Members add their own steps to Start.
class Cinematic : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Cinematic>& type);

    engine::Handle<engine::GameObject> cam;
    float camEnabletime = 1.0f;
    bool shouldEnableUI = false;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void EnableCam();

protected:
    engine::Handle<HUD> hud_;
    engine::Handle<PlayerController> player_;
};

}  // namespace game
