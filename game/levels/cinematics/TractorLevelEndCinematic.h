#pragma once

#include "game/levels/cinematics/Cinematic.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

// A closing cinematic: a simple cinematic that switches openDoorCollider on at 1 s and the
// animator `anim` on at 2 s.
class TractorLevelEndCinematic final : public Cinematic {
public:
    static void Reflect(engine::TypeBuilder<TractorLevelEndCinematic>& type);

    engine::Handle<engine::Collider> openDoorCollider;
    engine::Handle<engine::Animator> anim;

    void Start() override;

    void EnableDoorCollider();
    void EnableAnimator();
};

}  // namespace game
