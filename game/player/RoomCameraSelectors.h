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

class EndCutScene;

// A room volume for the end cut-scene: when a collider tagged "Player" enters, the cut-scene's
// camera becomes this room's (myCameraToEnable), so the death scene is filmed from the room the
// player was last in. Neighbouring rooms' volumes meet at their doorways, where the player's body
// overlaps both; the room whose volume holds the player's centre (seen from above) is the one
// chosen, and it is chosen again as the player walks on into it.
class RoomCameraSelectors final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RoomCameraSelectors>& type);

    engine::Handle<EndCutScene> endCutScene;
    engine::Handle<engine::GameObject> myCameraToEnable;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    void Select(const engine::GameObject& body);

    engine::Handle<engine::GameObject> inside_;  // the player's body while it overlaps the volume
};

}  // namespace game
