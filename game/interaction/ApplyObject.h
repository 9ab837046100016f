#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A gate opener that a level script switches on: Object (a tool stuck in the lock) shows, and
// 2.5 s later OpenGate opens the first of two garage doors whose lock object is active (Door1:
// the door tagged "GarrageDoor", else Door2: "MainGarrageDoor"): its double-door swing runs, the
// padlock (Doorlock) goes, the door's DoorManual is unlocked and marked open, the lock object and
// this opener switch off.
class ApplyObject final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ApplyObject>& type);

    engine::Handle<engine::GameObject> Object;
    engine::Handle<engine::GameObject> Door1;
    engine::Handle<engine::GameObject> Door2;
    engine::Handle<engine::GameObject> Doorlock;

    void OnEnable() override;
    void OpenGate();
};

}  // namespace game
