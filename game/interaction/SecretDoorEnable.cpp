/*
 * Checks the level just once, at creation, so Constant::CurrLevel has to be set before this
 * object's Awake runs.
 */
#include "game/interaction/SecretDoorEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"

namespace game {

namespace {
constexpr int kOpenLevel = 5;
}

void SecretDoorEnable::Reflect(engine::TypeBuilder<SecretDoorEnable>& type) { (void)type; }

void SecretDoorEnable::Awake() {
    if (Constant::CurrLevel == kOpenLevel) gameObject()->SetActive(false);
}

}  // namespace game
