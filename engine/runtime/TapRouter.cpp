/*
 * Hands the position of a fresh primary press to physics; does nothing when either module is
 * absent.
 */
#include "engine/runtime/TapRouter.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void TapRouter::OnInput() {
    auto* input = engine_->GetModule<InputSystem>();
    auto* physics = engine_->GetModule<PhysicsSystem>();
    if (!input || !physics) return;
    input->Sample();
    const InputSystem::Pointer* primary = input->PrimaryPointer();
    // wentDown limits this to the press, not the hold.
    if (primary && primary->wentDown) physics->TapAt(primary->position);
}

}  // namespace engine
