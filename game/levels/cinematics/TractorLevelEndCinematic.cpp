/*
 * Extends the base cinematic with two delayed steps, scheduled by name from Start, that enable a
 * door collider and then an animator.
 */
#include "game/levels/cinematics/TractorLevelEndCinematic.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

void TractorLevelEndCinematic::Reflect(engine::TypeBuilder<TractorLevelEndCinematic>& type) {
    type.Base<Cinematic>()
        .Field("openDoorCollider", &TractorLevelEndCinematic::openDoorCollider)
        .Field("anim", &TractorLevelEndCinematic::anim)
        .Method("EnableDoorCollider", &TractorLevelEndCinematic::EnableDoorCollider)
        .Method("EnableAnimator", &TractorLevelEndCinematic::EnableAnimator);
}

void TractorLevelEndCinematic::Start() {
    // This override replaces the base Start, so the base's own opening steps run only because they
    // are called here.
    Cinematic::Start();
    Invoke("EnableDoorCollider", 1.0f);
    Invoke("EnableAnimator", 2.0f);
}

void TractorLevelEndCinematic::EnableDoorCollider() {
    // Enables the collider component, not its object; an empty handle skips the step.
    if (auto* collider = openDoorCollider.Get()) collider->SetEnabled(true);
}

void TractorLevelEndCinematic::EnableAnimator() {
    if (auto* animator = anim.Get()) animator->SetEnabled(true);
}

}  // namespace game
