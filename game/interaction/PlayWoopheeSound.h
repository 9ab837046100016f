#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <vector>

namespace engine {
class AudioSource;
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// On the thrown whoopee cushion: the first time the enemy (tag "Enemy") steps into its trigger,
// its sounds play one after another 2 s apart and the enemy freezes in fright (its pending
// encounter and the player's distraction code cancelled, speed 0, state Scared); 3 s later it
// runs (speed 2) to its first waypoint and the cushion's sphere switches off.
class PlayWoopheeSound final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayWoopheeSound>& type);

    engine::Handle<engine::GameObject> child;  // the enemy that stepped on it
    std::vector<engine::Handle<engine::AudioSource>> myAudioSources;  // found when created

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Invoked by name 3 s after the scare.
    void disractAfterTime();

private:
    engine::Task PlayInTurn();

    bool fired_ = false;
};

}  // namespace game
