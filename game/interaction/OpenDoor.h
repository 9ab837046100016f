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

// A double door or gate swung by scripts (locks, the code panel, traps). Each swing turns a leaf
// by a quarter turn of world yaw over 1 s from where it stands: opening turns the left leaf by
// -90 and the right leaf (optional) by +90, closing turns them back. The enemy walking into its
// trigger opens or closes it in turn (doorValue keeps that state, 0 closed, 1 open); the scripted
// swings leave doorValue alone.
class OpenDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OpenDoor>& type);

    engine::Handle<engine::GameObject> leftDoor;
    engine::Handle<engine::GameObject> RightDoor;
    int doorValue = 0;

    void OnTriggerEnter(engine::Collider& other) override;

    // Opens, playing this object's sound source when it has one.
    void DoorTrigger();
    void DoorTriggerClose();
    // The same swings without the sound.
    void DoorTriggerNeighbour();
    void DoorTriggerCloseNeighbour();

private:
    void Swing(float leftTurn) const;
};

}  // namespace game
