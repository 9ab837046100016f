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

class GameManagerScript;

// A door-key pick-up: onCollection adds ObjectID to the level's key set (GameManagerScript on the
// object tagged "Manager"); it equals the KeyID of the lock it opens. The game calls it from a
// button: with collectBtn set, that button shows while the player's camera rig (tagged
// "PlayerCam") is in this object's trigger, and taking the key hides the button and the key.
// Base of the lever and the light switch, which bring buttons of their own.
class Collectable : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Collectable>& type);

    int ObjectID = 0;
    engine::Handle<GameManagerScript> gameManager;  // found when created
    engine::Handle<engine::GameObject> collectBtn;  // the key's own button (optional)

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void onCollection();

protected:
    [[nodiscard]] GameManagerScript* Manager();
};

}  // namespace game
