/*
 * Swaps one ambience for another as the player comes through. Entry is limited to the player and
 * spends the object, while the exit handler accepts whatever leaves and touches only the time
 * scale.
 */
#include "game/environment/SoundChange.h"

#include "game/core/Constant.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void SoundChange::Reflect(engine::TypeBuilder<SoundChange>& type) {
    type.Field("nightSound", &SoundChange::nightSound)
        .Field("exitCollider", &SoundChange::exitCollider)
        .Field("internalSound", &SoundChange::internalSound);
}

void SoundChange::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (engine::AudioSource* night = nightSound.Get()) night->Stop();
    if (engine::GameObject* exit = exitCollider.Get()) exit->SetActive(true);
    // A missing audio system or an empty clip name skips just the clip; the switch-off below still
    // happens.
    if (auto* audio = engine().GetModule<engine::AudioSystem>(); audio && !internalSound.empty())
        audio->PlayClipAtPoint(internalSound, transform().position());
    // Nothing in this class switches the object back on, so a repeat needs other code to do so.
    gameObject()->SetActive(false);
}

void SoundChange::OnTriggerExit(engine::Collider& other) {
    (void)other;
    // The time scale belongs to the whole engine, so this also ends a slow-down or pause set
    // elsewhere.
    engine().time().SetTimeScale(1.0f);
}

}  // namespace game
