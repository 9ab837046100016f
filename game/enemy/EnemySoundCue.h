#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class AlertComponent;

// Base of the enemy's one-shot sound cues (DetectionSound, NeighborChase). When first started it
// finds the player (tag "Player") and, when not set, the scene's AlertComponent, then every
// `interval` seconds: if the player is closer than `distance` and an unbounded ray from this
// object towards the player (every layer but "Ignore Raycast") first hits an object tagged
// "Player" while the alert component's foundPlayer is set (the enemy is not looking for the
// player), it plays the cue's sound once and stops for the rest of the scene.
class EnemySoundCue : public engine::Component {
public:
    float distance = 0.0f;
    engine::Handle<engine::GameObject> target;  // the player, found at start
    float interval = 0.2f;  // seconds between rounds
    engine::Handle<AlertComponent> alert;

    void Start() override;

protected:
    // The source the cue plays.
    [[nodiscard]] virtual engine::AudioSource* CueSource() const = 0;

    template <class T>
    static void ReflectCue(engine::TypeBuilder<T>& type) {
        type.Field("distance", &EnemySoundCue::distance);
        type.Field("target", &EnemySoundCue::target);
        type.Field("interval", &EnemySoundCue::interval);
        type.Field("alert", &EnemySoundCue::alert);
    }

private:
    engine::Task Listen();
    bool foundPlayer_ = false;  // set once the cue has played
};

}  // namespace game
