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

class DoorManual;

// On a trigger volume around a door: the enemy and the other walkers (tags "Enemy", "NPC") open
// the door as they come in and close it as they leave, animating its parts (1 s, local space)
// and keeping the door's shared open flag (doorObj.isOpen) in step for the player's buttons.
// A fridge door turns to (0, 0, -90) and back without the flag; a sliding door moves its leaves
// 1.3 m apart along local x; a hinged door turns its first leaf to (0, 90, 0) (a bathroom door
// about z, to (0, 0, 90)) and its second to (0, -90, 0). Closed poses are local zero.
class EnemyDoorInteraction final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnemyDoorInteraction>& type);

    engine::Handle<DoorManual> doorObj;
    engine::Handle<engine::GameObject> doorPivot;
    engine::Handle<engine::GameObject> doorPivot2;  // optional
    bool isSlider = false;
    bool isFridge = false;
    bool isBathroom = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OpenDoor();
    void CloseDoor();
    // Slides both leaves back to their closed positions without touching the open flag.
    void TempClose();
    // The completion call of the hinged closing swing; it does nothing here (the leaf's own
    // CallbackDoor switches its collider back on).
    void enableDoorCollider();

private:
    [[nodiscard]] bool IsWalker(const engine::Collider& other) const;
};

}  // namespace game
