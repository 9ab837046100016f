/*
 * Copies an active flag once at start; later changes to btn are not followed.
 */
#include "game/levels/SetActive.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void SetActive::Reflect(engine::TypeBuilder<SetActive>& type) { type.Field("btn", &SetActive::btn); }

void SetActive::Start() {
    // activeSelf ignores inactive parents of btn.
    if (const engine::GameObject* source = btn.Get()) gameObject()->SetActive(source->activeSelf());
}

}  // namespace game
