/*
 * Reacts to its renderer coming into view by running an overridable action and, optionally,
 * showing a target.
 */
#include "game/levels/ActionOnVisible.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ActionOnVisible::Reflect(engine::TypeBuilder<ActionOnVisible>& type) {
    type.Field("shouldEnableTarget", &ActionOnVisible::shouldEnableTarget).Field("target", &ActionOnVisible::target);
}

void ActionOnVisible::OnBecameVisible() {
    if (shouldEnableTarget) StartCoroutine(ShowTargetAtEndOfFrame());
    // Runs before the coroutine shows the target, so an override can't count on it being visible
    // yet.
    PerformAction();
}

engine::Task ActionOnVisible::ShowTargetAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    ReactionSupport::SetShown(target, true);
}

}  // namespace game
