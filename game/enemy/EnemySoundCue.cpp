/*
 * Polls for the moment to play a cue, using a coroutine that Start launches and that ends itself
 * after the first success. Each round runs the cheap distance test before the raycast, then
 * consults the AlertComponent. Subclasses supply the range and, through CueSource, the sound.
 */
#include "game/enemy/EnemySoundCue.h"

#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <glm/glm.hpp>

namespace game {

void EnemySoundCue::Start() {
    target = scene().FindWithTag(Constant::TAG::PLAYER);
    if (!alert) alert = scene().FindObjectOfType<AlertComponent>();
    StartCoroutine(Listen());
}

engine::Task EnemySoundCue::Listen() {
    while (!foundPlayer_) {
        // Resolved anew each round, because the object can go away while the coroutine waits.
        const engine::GameObject* player = target.Get();
        if (player) {
            const glm::vec3 from = transform().position();
            const glm::vec3 to = player->transform().position();
            if (glm::distance(from, to) < distance) {
                const auto hit = engine::Physics::Raycast(*this, from, to - from);
                const AlertComponent* alertness = alert.Get();
                if (hit && hit->collider->CompareTag(Constant::TAG::PLAYER) && alertness && alertness->foundPlayer) {
                    // The cue counts as played even when CueSource returns null, so it is not
                    // tried again.
                    foundPlayer_ = true;
                    if (engine::AudioSource* source = CueSource()) source->Play();
                    co_return;
                }
            }
        }
        co_await engine::WaitSeconds(interval);
    }
}

}  // namespace game
