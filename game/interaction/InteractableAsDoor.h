#pragma once

#include "game/interaction/Interactable.h"

namespace engine {
class AudioSource;
}

namespace game {

class DoorManual;

// An interactable laid over a door's zone that closes that door when used. The door's own
// collider (tagged "Door") overlaps the zone from the level start, so the door is known before
// the player arrives; from then on the player is handled as by any interactable. The action's
// collect step (run when mObject is set) plays soundForDoor and closes the door's leaves instead
// of flying an object.
class InteractableAsDoor final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<InteractableAsDoor>& type);

    engine::Handle<DoorManual> doorManual;
    engine::Handle<engine::AudioSource> soundForDoor;

    void OnTriggerEnter(engine::Collider& other) override;
    engine::Task CollectObject(engine::Handle<engine::GameObject> collectObj) override;
};

}  // namespace game
