/*
 * Adds an animation start and a sound to the ActionOnVisible base. The animator's own enabled flag
 * serves as the memory of whether the start has happened, so no extra field is kept.
 */
#include "game/levels/PlayAnimOnVisible.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PlayAnimOnVisible::Reflect(engine::TypeBuilder<PlayAnimOnVisible>& type) {
    type.Base<ActionOnVisible>().Field("myAnim", &PlayAnimOnVisible::myAnim).Field("mySound", &PlayAnimOnVisible::mySound);
}

void PlayAnimOnVisible::PerformAction() {
    // Logged once: the portrait's eyes start moving the first time it is seen.
    if (engine::Animator* animator = myAnim.Get(); animator && !animator->enabled()) {
        animator->SetEnabled(true);
        engine::Log::Info(Describe() + ": seen, " + animator->gameObject()->Path() + " moves");
    }
    // This stands outside the test above, so the sound is played on each call, even with no
    // animator or one already running.
    ReactionSupport::Play(mySound);
}

}  // namespace game
