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

class HUD;
class NeighbourController;
class SoundManager;

// The enemy's alertness (on the object tagged "alert"): the process-wide hide flag, the alert at
// the moment of detection (camera animation frozen, player's sound silenced, detection object
// shown, the chase handed to NController) and the looking-for-the-player switch that waypoints,
// detection switches and the hide logic flip.
class AlertComponent final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AlertComponent>& type);

    engine::Handle<engine::GameObject> target;  // tagged "Player", found at start
    engine::Handle<NeighbourController> NController;  // receives the chase; the enemy's above when not set
    float distance = 10.0f;  // range setting; written by level scripts, read by nothing here

    // True while the enemy is not looking for the player: after Alert and StopLookingForTarget;
    // false after StartLookingForTarget.
    bool foundPlayer = false;

    // True while the player hides: every sight test fails. False at program start and whenever an
    // AlertComponent starts; engine::GameStatics::ResetAll sets it false too.
    static bool hidePlayer;

    engine::Handle<SoundManager> soundManager;  // found at start
    engine::Handle<engine::AudioSource> footSteps;  // the enemy's footsteps
    engine::Handle<engine::AudioSource> chaseSound;  // chase music, or none
    engine::Handle<engine::GameObject> detectionSound;  // shown from an alert; hidden on stop, catch and give-up
    engine::Handle<HUD> mHUD;  // on the object tagged "HUD", found at start

    // Clears hidePlayer (each level starts out of hiding) and finds the player, sound manager, HUD
    // and, when not set, the controller.
    void Start() override;

    // Logs "Startttt"; the enemy looks for the player again; stops the chase music.
    void StartLookingForTarget();
    // Logs "Stopppp"; the enemy stops looking; stops the chase music and hides detectionSound.
    void StopLookingForTarget();
    [[nodiscard]] bool isLookingForTarget() const { return !foundPlayer; }

    // Detection of TARGET: freezes the animator of the object tagged "MainCamera" (speed 0), stops
    // looking, silences the sound source of the object tagged "Player", shows detectionSound and
    // calls NController's Alert.
    void Alert(engine::GameObject* pTarget);

    // For animation events: play chaseSound (when set) and footSteps.
    void PlayChaseSound();
    void playFootStepSound();
};

}  // namespace game
