#pragma once

#include "game/enemy/GenericWayPointMovement.h"

#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The bathroom scene: 2 s after it is enabled the HUD's objective button and item bar hide, this
// object's first child (its camera) shows, the player's camera rig and the level's enemy hide and
// the child model screams ("State" 15); 3.5 s later sparks show and it walks (State 2) to its
// destination. There it stops (State 18); targetObject shows 2 s later, and at 4 s the HUD and the
// player's rig come back, the first two children hide and targetObject2 shows. endCinematic shows
// 20 s after enabling.
class ChildinBathroom final : public GenericWayPointMovement {
public:
    static void Reflect(engine::TypeBuilder<ChildinBathroom>& type);

    engine::Handle<engine::Animator> childAnimator;
    engine::Handle<engine::AudioSource> angerSound;
    engine::Handle<engine::GameObject> particleEffect;
    engine::Handle<engine::GameObject> targetObject;
    engine::Handle<engine::GameObject> targetObject2;
    engine::Handle<engine::GameObject> endCinematic;

    void OnEnable() override;
    void PerformAction() override;

    // Delayed steps (invoked by name).
    void StartScene();
    void StartWalking();
    void ShowTarget();
    void EndScene();
    void ShowEndCinematic();

private:
    void SetState(int state);
    void ShowHudParts(bool shown);

    engine::Handle<engine::GameObject> hiddenRig_;  // the player's camera rig hidden by the scene
};

}  // namespace game
