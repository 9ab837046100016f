#pragma once

#include "game/interaction/Collectable.h"

namespace game {

// A lever that opens a secret door: its button (interactionBtn) shows while the player's camera
// rig (tag "PlayerCam") is in the trigger. Pulling it (onCollection, bound to the button) hides
// the button, turns the handle (panel) to (-38, 0, 0) over 1 s, and 1 s later turns secretDoor
// to (0, 90, 0) over 1 s (local angles).
class DoorLiver final : public Collectable {
public:
    static void Reflect(engine::TypeBuilder<DoorLiver>& type);

    engine::Handle<engine::GameObject> secretDoor;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> interactionBtn;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void onCollection() override;
    // Invoked by name 1 s after the pull.
    void openDoor();
};

}  // namespace game
