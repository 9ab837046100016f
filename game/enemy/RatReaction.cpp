/*
 * Plays a timed ending as a chain of delayed calls, each step scheduling the next. With an arrival
 * at 0 s, the scream comes at 0.8 s, the dialogue at 1.9 s and the win screen at 5.8 s.
 */
#include "game/enemy/RatReaction.h"

#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void RatReaction::Reflect(engine::TypeBuilder<RatReaction>& type) {
    // The method names registered below must match the strings passed to Invoke.
    type.Base<EnemyInteraction>()
        .Field("mHud", &RatReaction::mHud)
        .Field("vandalizeReact", &RatReaction::vandalizeReact)
        .Field("dialogue", &RatReaction::dialogue)
        .Method("ChangeAnimation", &RatReaction::ChangeAnimation)
        .Method("DialogueCall", &RatReaction::DialogueCall)
        .Method("LevelComplete", &RatReaction::LevelComplete);
}

void RatReaction::Start() { mHud = ReactionSupport::Hud(*this); }

void RatReaction::OnInteraction() { Invoke("ChangeAnimation", kReactSeconds); }

void RatReaction::ChangeAnimation() {
    // A later arrival skips both sounds but still schedules the win below.
    if (!once) {
        ReactionSupport::Play(vandalizeReact);
        Invoke("DialogueCall", kDialogueSeconds);
        once = true;
    }
    Invoke("LevelComplete", kWinSeconds);
}

void RatReaction::DialogueCall() { ReactionSupport::Play(dialogue); }

void RatReaction::LevelComplete() {
    if (HUD* hud = mHud.Get()) hud->ShowLevelWin();
}

}  // namespace game
