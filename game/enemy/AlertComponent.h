#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy's alertness (on the object tagged "alert"): the process-wide hide flag and the
// looking-for-the-player switch that waypoints and the hide logic flip.
// Not there yet: the alert at the moment of detection (camera, player sound, controller hand-off),
// the range setting and the sound helpers for animation events.
class AlertComponent final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AlertComponent>& type);

    // True while the player hides: every sight test fails. False at program start and whenever an
    // AlertComponent starts; engine::GameStatics::ResetAll sets it false too.
    static bool hidePlayer;

    // True while the enemy is not looking for the player (after StopLookingForTarget).
    bool foundPlayer = false;
    engine::Handle<engine::AudioSource> chaseSound;  // chase music, or none
    engine::Handle<engine::GameObject> detectionSound;  // shown from an alert, hidden on stop; or none

    void Start() override;

    // Logs "Startttt"; the enemy looks for the player again; stops the chase music.
    void StartLookingForTarget();
    // Logs "Stopppp"; the enemy stops looking; stops the chase music and hides detectionSound.
    void StopLookingForTarget();
    [[nodiscard]] bool isLookingForTarget() const { return !foundPlayer; }
};

}  // namespace game
