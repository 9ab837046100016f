/*
 * Shows one object on request through a method registered by name; if Fire resolves to nothing,
 * the call has no effect.
 */
#include "game/environment/EnableFire.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void EnableFire::Reflect(engine::TypeBuilder<EnableFire>& type) {
    type.Field("Fire", &EnableFire::Fire).Method("TurnOnFire", &EnableFire::TurnOnFire);
}

void EnableFire::TurnOnFire() {
    if (engine::GameObject* fire = Fire.Get()) fire->SetActive(true);
}

}  // namespace game
