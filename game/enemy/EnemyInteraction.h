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

class SoundManager;

// Base of the enemy reactions: a level object with a WayPoint that the enemy is sent to, and a
// reaction when the enemy arrives. Each time the object is activated (OnEnable, which members may
// override and chain), unless disableRedirection is set, the patrol of the object tagged "Enemy"
// is redirected to this object's WayPoint. When a collider tagged "Enemy" enters the object's
// trigger, reactionCam (if set) is shown and OnInteraction runs; the base reaction does nothing.
class EnemyInteraction : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnemyInteraction>& type);

    engine::Handle<SoundManager> soundMgr;  // found when the object is created
    bool disableRedirection = false;
    engine::Handle<engine::GameObject> reactionCam;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The member's reaction to the enemy's arrival.
    virtual void OnInteraction() {}
};

}  // namespace game
