/*
 * Adds a camera focus move and a timed ending to the base cinematic. Start schedules LookToDad and
 * ResetFocus separately, both counted from the start, so the first move is over before the second
 * begins only if resetPosTimeDelay is at least lookToDadTimeDelay + lookToDadTime. ResetFocus then
 * schedules EndCinematic.
 */
#include "game/levels/cinematics/HorseRidingStartCinematic.h"

#include "game/enemy/ReactionSupport.h"
#include "game/levels/cinematics/CinematicSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void HorseRidingStartCinematic::Reflect(engine::TypeBuilder<HorseRidingStartCinematic>& type) {
    type.Base<Cinematic>()
        .Field("camFocusPoint", &HorseRidingStartCinematic::camFocusPoint)
        .Field("camLookDad", &HorseRidingStartCinematic::camLookDad)
        .Field("lookToDadTimeDelay", &HorseRidingStartCinematic::lookToDadTimeDelay)
        .Field("lookToDadTime", &HorseRidingStartCinematic::lookToDadTime)
        .Field("resetPosTimeDelay", &HorseRidingStartCinematic::resetPosTimeDelay)
        .Field("resetPosTime", &HorseRidingStartCinematic::resetPosTime)
        .Field("sonDialogue", &HorseRidingStartCinematic::sonDialogue)
        .Method("LookToDad", &HorseRidingStartCinematic::LookToDad)
        .Method("ResetFocus", &HorseRidingStartCinematic::ResetFocus)
        .Method("EndCinematic", &HorseRidingStartCinematic::EndCinematic);
}

void HorseRidingStartCinematic::Start() {
    // The base start hides the UI, schedules EnableCam and fills hud_, which EndCinematic needs.
    Cinematic::Start();
    // Saved before a move is scheduled, since LookToDad shifts this same object and its starting
    // place would be lost.
    if (const engine::GameObject* focus = camFocusPoint.Get()) focusStart_ = focus->transform().position();
    Invoke("LookToDad", lookToDadTimeDelay);
    Invoke("ResetFocus", resetPosTimeDelay);
}

void HorseRidingStartCinematic::LookToDad() {
    engine::GameObject* focus = camFocusPoint.Get();
    const engine::GameObject* dad = camLookDad.Get();
    if (focus && dad) engine::Tweens::MoveTo(*focus, dad->transform().position(), lookToDadTime);
}

void HorseRidingStartCinematic::ResetFocus() {
    if (engine::GameObject* focus = camFocusPoint.Get()) engine::Tweens::MoveTo(*focus, focusStart_, resetPosTime);
    ReactionSupport::Play(sonDialogue);
    // Counted from the start of the return move: a resetPosTime of 2 gives 6 s, which is 4 s after
    // the focus is back.
    Invoke("EndCinematic", resetPosTime + kEndAfterResetSeconds);
}

void HorseRidingStartCinematic::EndCinematic() {
    // Shown whatever shouldEnableUI says. The object must go off in this same call, as the base
    // LateUpdate would otherwise hide the pieces again.
    CinematicSupport::SetHudShown(hud_.Get(), true, true);
    gameObject()->SetActive(false);
}

}  // namespace game
