#include "game/levels/PlayAnimOnVisible.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PlayAnimOnVisible::Reflect(engine::TypeBuilder<PlayAnimOnVisible>& type) {
    type.Base<ActionOnVisible>().Field("myAnim", &PlayAnimOnVisible::myAnim).Field("mySound", &PlayAnimOnVisible::mySound);
}

void PlayAnimOnVisible::PerformAction() {
    if (engine::Animator* animator = myAnim.Get()) animator->SetEnabled(true);
    ReactionSupport::Play(mySound);
}

}  // namespace game
