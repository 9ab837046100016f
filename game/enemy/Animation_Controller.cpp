/*
 * Passes state changes and triggers on to a guard's animator. Both calls skip the animator when
 * its handle is empty.
 */
#include "game/enemy/Animation_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Animation_Controller::Reflect(engine::TypeBuilder<Animation_Controller>& type) {
    type.Field("animatorController", &Animation_Controller::animatorController)
        .Field("Curr_State", &Animation_Controller::Curr_State)
        .Method("ChangeAnimationState", &Animation_Controller::ChangeAnimationState)
        .Method("SetTriggerOfAnimator", &Animation_Controller::SetTriggerOfAnimator);
}

// Curr_State is stored before the animator is checked, so it holds the last state asked for even
// when no animator received it.
void Animation_Controller::ChangeAnimationState(ANIMATION_STATES newState) {
    Curr_State = newState;
    if (auto* animator = animatorController.Get()) animator->SetInteger("State", static_cast<int>(newState));
}

// Leaves Curr_State as it was, since a trigger is not one of the listed states.
void Animation_Controller::SetTriggerOfAnimator(const std::string& triggerName) {
    if (auto* animator = animatorController.Get()) animator->SetTrigger(triggerName);
}

}  // namespace game
