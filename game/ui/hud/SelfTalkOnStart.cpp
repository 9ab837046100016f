/*
 * Takes leaving the volume as the cue for the voice line, then deactivates the object so that the
 * cue is not repeated while it stays off.
 */
#include "game/ui/hud/SelfTalkOnStart.h"

#include "game/core/Constant.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void SelfTalkOnStart::Reflect(engine::TypeBuilder<SelfTalkOnStart>& type) {
    type.Field("selfTalkDialogue", &SelfTalkOnStart::selfTalkDialogue);
}

void SelfTalkOnStart::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Constant::TAG::PLAYER)) return;
    if (engine::AudioSource* source = selfTalkDialogue.Get()) source->Play();
    // The volume is used up even when no source is set.
    gameObject()->SetActive(false);
}

}  // namespace game
