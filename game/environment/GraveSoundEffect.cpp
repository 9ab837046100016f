/*
 * A trigger that is spent by the player's first entry and takes its own object out of play in the
 * same call. Other colliders leave it armed.
 */
#include "game/environment/GraveSoundEffect.h"

#include "game/core/Constant.h"
#include "game/core/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void GraveSoundEffect::Reflect(engine::TypeBuilder<GraveSoundEffect>& type) { (void)type; }

void GraveSoundEffect::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // A missing box collider or sound manager skips just that step; the object is still switched
    // off at the end.
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* sounds = scene().FindObjectOfType<SoundManager>()) sounds->PlaySound(SoundManager::SoundEfect::GRAVE_SOUND);
    gameObject()->SetActive(false);
}

}  // namespace game
