/*
 * Supplies the action for ActionOnVisible: an animation and a sound at once, then a spoken reply
 * through a delayed call.
 */
#include "game/levels/Level1PlayAnimOnvisible.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void Level1PlayAnimOnvisible::Reflect(engine::TypeBuilder<Level1PlayAnimOnvisible>& type) {
    type.Base<ActionOnVisible>()
        .Field("myAnim", &Level1PlayAnimOnvisible::myAnim)
        .Field("mySound", &Level1PlayAnimOnvisible::mySound)
        .Field("sonReply", &Level1PlayAnimOnvisible::sonReply)
        .Method("PlayReply", &Level1PlayAnimOnvisible::PlayReply);
}

void Level1PlayAnimOnvisible::PerformAction() {
    engine::Log::Info(Describe() + ": seen");
    // The animator is optional; if it is missing, both sounds still play.
    if (engine::Animator* animator = myAnim.Get()) animator->SetEnabled(true);
    ReactionSupport::Play(mySound);
    // The 3 s run from the moment of being seen, not from the end of mySound.
    Invoke("PlayReply", kReplySeconds);
}

void Level1PlayAnimOnvisible::PlayReply() { ReactionSupport::Play(sonReply); }

}  // namespace game
