/*
 * Turns the player's entry into a one-way switch from one sound zone to the next. Each step
 * tolerates its own missing target, so the remaining steps still run, and deactivating itself
 * comes last.
 */
#include "game/ui/menus/ExitCollider.h"

#include "game/core/Constant.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void ExitCollider::Reflect(engine::TypeBuilder<ExitCollider>& type) {
    type.Field("internalSound", &ExitCollider::internalSound)
        .Field("exitSound", &ExitCollider::exitSound)
        .Field("entranceCollider", &ExitCollider::entranceCollider);
}

void ExitCollider::OnTriggerEnter(engine::Collider& other) {
    // Only entry is filtered by tag; OnTriggerExit below answers to any collider.
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (engine::AudioSource* inside = internalSound.Get()) inside->Stop();
    ScreenSupport::SetShown(entranceCollider, true);
    if (auto* audio = engine().GetModule<engine::AudioSystem>()) {
        // The clip is handed to the audio system with a position, not played from a source on this
        // object, which is about to be deactivated.
        audio->PlayClipAtPoint(exitSound, transform().position());
    } else {
        engine::Log::Warning(Describe() + ": no audio system to play the exit sound '" + exitSound + "'");
    }
    gameObject()->SetActive(false);
}

void ExitCollider::OnTriggerExit(engine::Collider& other) {
    (void)other;
    engine().time().SetTimeScale(1.0f);
}

}  // namespace game
