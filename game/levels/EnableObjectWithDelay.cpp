#include "game/levels/EnableObjectWithDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void EnableObjectWithDelay::Reflect(engine::TypeBuilder<EnableObjectWithDelay>& type) {
    type.Field("objectToEnable", &EnableObjectWithDelay::objectToEnable)
        .Field("objectEnableTime", &EnableObjectWithDelay::objectEnableTime)
        .Method("EnableObject", &EnableObjectWithDelay::EnableObject);
}

void EnableObjectWithDelay::OnEnable() { Invoke("EnableObject", objectEnableTime); }

void EnableObjectWithDelay::EnableObject() {
    if (engine::GameObject* target = objectToEnable.Get()) target->SetActive(true);
}

}  // namespace game
