/*
 * Plays the receiving side of the rose scene, which EnableRose begins by enabling this component.
 * The rose and the animation start at once, and the thanks follow by a delayed call.
 */
#include "game/levels/GiveRose.h"

#include "game/enemy/Animation_Controller.h"
#include "game/enemy/ReactionSupport.h"

#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void GiveRose::Reflect(engine::TypeBuilder<GiveRose>& type) {
    type.Field("Rose", &GiveRose::Rose).Field("thankYouVoice", &GiveRose::thankYouVoice).Method("ThankYou", &GiveRose::ThankYou);
}

void GiveRose::OnEnable() {
    engine::Log::Info(Describe() + ": takes the rose");
    ReactionSupport::SetShown(Rose, true);
    // The animation is optional: without a controller on this object the rose and the voice still
    // go ahead.
    if (auto* animation = gameObject()->GetComponent<Animation_Controller>()) {
        animation->ChangeAnimationState(ANIMATION_STATES::Take_Flower);
    }
    Invoke("ThankYou", kThanksSeconds);
}

void GiveRose::ThankYou() { ReactionSupport::Play(thankYouVoice); }

}  // namespace game
