/*
 * Counts player bumps across all the noisy objects and, on the second, lures the enemy to a
 * waypoint. The count is static, so one bump on each of two objects also reaches the threshold. A
 * callback registered during static initialisation lets GameStatics zero it.
 */
#include "game/environment/PlayAudio.h"

#include "game/core/Constant.h"
#include "game/enemy/Enemy_States.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

// The bool exists to make the lambda run before the game starts; nothing reads it, hence
// maybe_unused.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { PlayAudio::count = 0; });
    return true;
}();

}  // namespace

int PlayAudio::count = 0;

void PlayAudio::Reflect(engine::TypeBuilder<PlayAudio>& type) {
    type.Field("audioSource", &PlayAudio::audioSource).Field("pos", &PlayAudio::pos);
}

void PlayAudio::OnCollisionEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (engine::AudioSource* audio = audioSource.Get()) audio->Play();
    ++count;
    if (count < 2) return;
    // Zeroed before the target is checked, so a pair of bumps is used up even without a waypoint:
    // bump 1 gives 1, bump 2 gives 2 and then 0, bump 3 gives 1 again.
    count = 0;
    WayPoint* target = pos.Get();
    if (!target) return;
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    if (auto* movement = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr)
        movement->Distract(target->transform().position(), Enemy_States::Run, 2.0f);
    // Reached even when no enemy was found to distract.
    if (auto* box = target->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

}  // namespace game
