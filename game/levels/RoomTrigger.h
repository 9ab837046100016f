#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class EnemyCam;

// A room's volume for the room camera views: the enemy (a collider tagged "Enemy") entering
// switches on view `id` of enemyCamController (and off every other) and logs it; leaving switches
// it off.
class RoomTrigger final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RoomTrigger>& type);

    engine::Handle<EnemyCam> enemyCamController;
    int id = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
