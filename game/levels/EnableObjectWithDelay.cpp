/*
 * Shows an object after a delay counted from each enabling, without hiding it beforehand.
 */
#include "game/levels/EnableObjectWithDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void EnableObjectWithDelay::Reflect(engine::TypeBuilder<EnableObjectWithDelay>& type) {
    type.Field("objectToEnable", &EnableObjectWithDelay::objectToEnable)
        .Field("objectEnableTime", &EnableObjectWithDelay::objectEnableTime)
        .Method("EnableObject", &EnableObjectWithDelay::EnableObject);
}

void EnableObjectWithDelay::OnEnable() { Invoke("EnableObject", objectEnableTime); }

void EnableObjectWithDelay::EnableObject() {
    // The handle is resolved when the delay ends, not when it is queued, so a target lost in
    // between is skipped quietly.
    engine::GameObject* target = objectToEnable.Get();
    if (!target) return;
    target->SetActive(true);
    engine::Log::Info(Describe() + ": " + target->name() + " shown");
}

}  // namespace game
