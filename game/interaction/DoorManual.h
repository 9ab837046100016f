#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;
class SoundManager;

// A hinged door with one or two leaves that the player opens and closes with the HUD's door
// buttons. Its object (tagged "Door") carries a trigger zone around the door: while the player's
// camera rig (tagged "PlayerCam") is inside, the HUD offers the open or the close button, unless
// the door is locked (isClosedDoor) or a `key` door. Each leaf swings by a local rotation tween of
// its pivot; the leaf's collider is off while open. The enemy (tag "Enemy") walking into the zone
// opens the door silently, whatever its locks, and closes it again when it leaves the zone, even
// if the player had opened it.
class DoorManual : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DoorManual>& type);

    engine::Handle<HUD> mHud;                  // found when created (tag "HUD")
    engine::Handle<SoundManager> soundObject;  // found when created
    float doorOpenTime = 2.0f;   // seconds of the opening swing
    float doorCloseTime = 2.0f;  // seconds of the closing swing
    bool isOpen = false;
    bool key = false;           // the player never gets buttons for this door
    bool isClosedDoor = false;  // locked: the player gets no buttons (written by locks)
    engine::Handle<engine::GameObject> doorPivot;
    engine::Handle<engine::GameObject> doorPivot2;  // optional second leaf
    // Local Euler angles of each leaf when open and when closed.
    glm::vec3 doorOpeningValue{0.0f};
    glm::vec3 door2OpeningValue{0.0f};
    glm::vec3 doorClosingValue{0.0f};
    glm::vec3 door2ClosingValue{0.0f};

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Closes the door when open, else opens it (the HUD's door button).
    void InterActDoor();
    // Player-facing swings: sound, isOpen, and the HUD's buttons swapped. The argument of OpenDoor
    // has no effect.
    virtual void OpenDoor(bool openedWithKey);
    virtual void CloseDoor();
    // Leaves only (no sound, no buttons): opening switches each leaf's collider off, then turns it
    // to its opening angles over doorOpenTime; closing turns it back over doorCloseTime and
    // switches its collider on at once.
    void OpenDoorManually();
    void CloseDoorManually();
    [[nodiscard]] bool IsOpenDoor() const { return isOpen; }

protected:
    [[nodiscard]] HUD* Hud();
};

}  // namespace game
