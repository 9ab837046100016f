/*
 * Shows the sword object and schedules a call that hides it again, with an unset handle simply
 * skipped.
 */
#include "game/interaction/UseSword.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kStrikeSeconds = 2.0f;
}

void UseSword::Reflect(engine::TypeBuilder<UseSword>& type) {
    type.Field("sword", &UseSword::sword);
    type.Method("swordFighting", &UseSword::swordFighting).Method("DisableSword", &UseSword::DisableSword);
}

void UseSword::swordFighting() {
    if (engine::GameObject* blade = sword.Get()) blade->SetActive(true);
    // The string must match the name registered in Reflect, since the delayed call goes by name.
    Invoke("DisableSword", kStrikeSeconds);
}

void UseSword::DisableSword() {
    if (engine::GameObject* blade = sword.Get()) blade->SetActive(false);
}

}  // namespace game
