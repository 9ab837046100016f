#pragma once

#include "game/enemy/GenericWayPointMovement.h"

#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A tractor drive: the walker drives to its destination while the player's controls and the
// HUD's objective button, item bar and hint bar are hidden; on arrival the camera focus swings
// to myDad and back, and 6 s later the controls come back, LevelParts shows and Cinematic hides.
class TractorWayPointMovement final : public GenericWayPointMovement {
public:
    static void Reflect(engine::TypeBuilder<TractorWayPointMovement>& type);

    engine::Handle<engine::AudioSource> SonDialogue;
    engine::Handle<engine::AudioSource> tractorSound;
    engine::Handle<engine::GameObject> myDad;
    engine::Handle<engine::GameObject> camFocusPoint;
    engine::Handle<engine::GameObject> myDadFocusPoint;
    engine::Handle<engine::GameObject> cameraResetPoint;
    engine::Handle<engine::GameObject> LevelParts;
    engine::Handle<engine::GameObject> Cinematic;

    void OnEnable() override;
    void Start() override;
    void PerformAction() override;

    // Delayed steps (invoked by name).
    void PlaySonDialogue();
    void PlayTractorSound();
    void ResetCamera();
    void EndDrive();

private:
    void ShowControls(bool shown);
};

}  // namespace game
