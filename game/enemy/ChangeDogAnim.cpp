/*
 * Reacts to the dog entering a trigger by switching its animation. Colliders with another tag are
 * ignored.
 */
#include "game/enemy/ChangeDogAnim.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr const char* kDogTag = "Dog";
}

void ChangeDogAnim::Reflect(engine::TypeBuilder<ChangeDogAnim>&) {}

void ChangeDogAnim::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kDogTag)) return;
    // The search covers children because the animator may sit below the collider's object. Without
    // an animator, the log line is still written.
    if (auto* animator = other.gameObject()->GetComponentInChildren<engine::Animator>(true))
        animator->SetInteger("State", kPlayState);
    engine::Log::Info(Describe() + ": " + other.gameObject()->name() + " plays with the toy");
}

}  // namespace game
