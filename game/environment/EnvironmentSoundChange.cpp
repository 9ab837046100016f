/*
 * Switches between two ambience objects as the player crosses a trigger. Both callbacks go through
 * SetIndoors, which gives the objects opposite states. Nothing is set before the first crossing,
 * so the scene's own activation holds until then.
 */
#include "game/environment/EnvironmentSoundChange.h"

#include "game/core/Constant.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void EnvironmentSoundChange::Reflect(engine::TypeBuilder<EnvironmentSoundChange>& type) {
    type.Field("exteriorSound", &EnvironmentSoundChange::exteriorSound)
        .Field("interiorSound", &EnvironmentSoundChange::interiorSound);
}

void EnvironmentSoundChange::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) SetIndoors(true);
}

void EnvironmentSoundChange::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) SetIndoors(false);
}

void EnvironmentSoundChange::SetIndoors(bool indoors) {
    // Switches the whole object that holds the source, so anything else on that object goes with
    // it.
    if (engine::AudioSource* outside = exteriorSound.Get()) outside->gameObject()->SetActive(!indoors);
    if (engine::AudioSource* inside = interiorSound.Get()) inside->gameObject()->SetActive(indoors);
}

}  // namespace game
