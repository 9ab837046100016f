#pragma once

#include "game/enemy/ANIMATION_STATES.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A guard's animation: writes ANIMATION_STATES values to the animator's integer "State" and
// remembers the last one written.
class Animation_Controller final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Animation_Controller>& type);

    engine::Handle<engine::Animator> animatorController;
    ANIMATION_STATES Curr_State = ANIMATION_STATES::IDLE;  // the last state written

    void ChangeAnimationState(ANIMATION_STATES newState);
    void SetTriggerOfAnimator(const std::string& triggerName);
};

}  // namespace game
