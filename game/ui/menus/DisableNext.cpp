/*
 * Adds a fixed vertical offset to two buttons and then switches its own object off, all within one
 * OnEnable call.
 */
#include "game/ui/menus/DisableNext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

#include <glm/vec3.hpp>

namespace game {

namespace {

void Lift(const engine::Handle<engine::GameObject>& object, float amount) {
    engine::GameObject* o = object.Get();
    if (!o) return;
    engine::Transform& t = o->transform();
    t.SetPosition(t.position() + glm::vec3(0.0f, amount, 0.0f));
}

}  // namespace

void DisableNext::Reflect(engine::TypeBuilder<DisableNext>& type) {
    type.Field("Replay", &DisableNext::Replay).Field("Home", &DisableNext::Home);
}

// The offset is relative to the current position, so each enabling raises both again.
void DisableNext::OnEnable() {
    Lift(Replay, kLift);
    Lift(Home, kLift);
    gameObject()->SetActive(false);
}

}  // namespace game
