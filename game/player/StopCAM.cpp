/*
 * Starts and stops an animation by taps, with myCheck deciding which comes next.
 */
#include "game/player/StopCAM.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void StopCAM::Reflect(engine::TypeBuilder<StopCAM>& type) {
    type.Field("camAnim", &StopCAM::camAnim).Field("myCheck", &StopCAM::myCheck);
}

void StopCAM::OnMouseDown() { Toggle(); }

bool StopCAM::Toggle() {
    engine::GameObject* holder = camAnim.Get();
    auto* animation = holder ? holder->GetComponent<engine::Animation>() : nullptr;
    // The flag flips even when no Animation is found, so it records the taps and is not read back
    // from the animation.
    if (myCheck) {
        if (animation) animation->Stop();
        myCheck = false;
    } else {
        if (animation) animation->Play();
        myCheck = true;
    }
    return myCheck;
}

}  // namespace game
