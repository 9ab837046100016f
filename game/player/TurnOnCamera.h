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

// A zone that switches cameras when the enemy walks in. Shown: with DisablePlayerCam it hides the
// player's camera (the object of PlayerController.myCameraFollowExample). A collider tagged
// "Enemy" entering: with shouldPlayerCamOn the player's camera comes back with the stored speeds;
// CameraToOn is shown and CameraToOff hidden; IsDisableObjects hides the HUD's controls and
// IsEnableObjects brings them back. Hidden with IsDisableObjects: the counter shared by every
// such zone (never reset while the game runs) counts up while it is below disabletry; once it has
// reached it, the HUD's controls come back.
class TurnOnCamera final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TurnOnCamera>& type);

    static int count;

    engine::Handle<engine::GameObject> CameraToOn;
    engine::Handle<engine::GameObject> CameraToOff;
    bool IsDisableObjects = false;
    bool IsEnableObjects = false;
    bool shouldPlayerCamOn = false;
    bool DisablePlayerCam = true;
    int disabletry = 1;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    [[nodiscard]] engine::GameObject* PlayerCamera() const;
};

}  // namespace game
