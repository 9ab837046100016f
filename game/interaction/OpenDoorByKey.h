#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class GameManagerScript;
class HUD;
class SoundManager;

// A key lock whose trigger zone overlaps one door's zone (tagged "Door"). At level start the
// overlap captures that door, closes it and marks it locked, so the player loses its normal
// buttons. While the player's camera rig (tagged "PlayerCam") is in the lock's zone, the HUD
// offers its unlock-with-key button; the button calls OpenDoor through the HUD.
// When created, one of `keys` (the key pick-ups) is shown at random.
class OpenDoorByKey final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OpenDoorByKey>& type);

    engine::Handle<engine::GameObject> doorObject;  // captured from the overlapping door zone
    int KeyID = 0;                                   // the key id that opens it
    engine::Handle<GameManagerScript> gameManager;   // found when created (tag "Manager")
    engine::Handle<SoundManager> soundObject;        // found when created
    std::vector<engine::Handle<engine::GameObject>> keys;
    engine::Handle<engine::GameObject> Hud;  // found when created (tag "HUD")

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Without the key: the lock sound, false. With it: the unlock sound, the door-open clip 2 s
    // later, the door's open swing (its close button shows); true. The door stays marked locked,
    // so once the player leaves its zone it offers no more buttons.
    bool OpenDoor();
    // Invoked by name 2 s after a successful unlock.
    void PlaySoundDoorOpen();

private:
    [[nodiscard]] HUD* HudComponent() const;
};

}  // namespace game
