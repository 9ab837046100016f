/*
 * Sends a dog after a toy in one pass, with no state kept between throws. Enabling the component
 * and calling ThrowToyCat directly do the same work, so a repeated call simply aims the dog again.
 */
#include "game/enemy/RedirectDog.h"

#include "game/enemy/DogController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void RedirectDog::Reflect(engine::TypeBuilder<RedirectDog>& type) {
    type.Field("toy", &RedirectDog::toy).Field("dog", &RedirectDog::dog).Method("ThrowToyCat", &RedirectDog::ThrowToyCat);
}

void RedirectDog::OnEnable() { ThrowToyCat(); }

void RedirectDog::ThrowToyCat() {
    engine::GameObject* toyObject = toy.Get();
    engine::GameObject* dogObject = dog.Get();
    // Both objects are required; without either one nothing is changed, not even the toy's
    // visibility.
    if (!toyObject || !dogObject) {
        engine::Log::Warning(Describe() + ": toy or dog is not set");
        return;
    }
    toyObject->SetActive(true);
    if (auto* animator = dogObject->GetComponentInChildren<engine::Animator>(true))
        animator->SetInteger("State", kRunToToyState);
    // The child's position is read after the toy is shown, and serves as the destination in place
    // of the toy's own.
    const engine::GameObject* spot = toyObject->GetChild(0);
    auto* agent = dogObject->GetComponent<engine::NavMeshAgent>();
    if (agent && spot) {
        // A dog standing at its last marker has agent speed 0: it runs at its distraction speed.
        if (agent->speed() <= 0.0f) agent->SetSpeed(DogController::kDistractSpeed);
        agent->SetDestination(spot->transform().position());
    } else {
        // Only the run is skipped in this case: the toy is already showing, the animator state is
        // already set, and the sound below still plays.
        engine::Log::Warning(Describe() + ": the dog has no agent or the toy no first child to run to");
    }
    if (auto* source = dogObject->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
