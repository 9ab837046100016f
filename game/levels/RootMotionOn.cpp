/*
 * Lets the tagged object's animation drive its movement once something enters the trigger. The
 * object is looked up again at each entry, and the flag is never cleared here.
 */
#include "game/levels/RootMotionOn.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void RootMotionOn::Reflect(engine::TypeBuilder<RootMotionOn>&) {}

// The collider is unnamed because no tag is checked.
void RootMotionOn::OnTriggerEnter(engine::Collider&) {
    engine::GameObject* alert = scene().FindWithTag("alert");
    auto* animator = alert ? alert->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Log::Warning(Describe() + ": no animator on an object tagged alert");
        return;
    }
    animator->applyRootMotion = true;
}

}  // namespace game
