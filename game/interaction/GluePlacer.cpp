/*
 * Extends the base tool use with a timed coroutine that recolours the weapons in list order.
 */
#include "game/interaction/GluePlacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/enemy/ThrowWeaponToPlayer.h"

namespace game {

namespace {
constexpr float kGlueStepSeconds = 0.7f;
}

void GluePlacer::Reflect(engine::TypeBuilder<GluePlacer>& type) {
    type.Base<ToolPlacer>()
        .Field("throwWeaponToPlayer", &GluePlacer::throwWeaponToPlayer)
        .Field("weapons", &GluePlacer::weapons)
        .Field("glueOnWeapon", &GluePlacer::glueOnWeapon);
}

void GluePlacer::OnToolPlaced() {
    // Done before the base use and the waits, so the attack is already off while the glue is still
    // being applied.
    if (ThrowWeaponToPlayer* thrower = throwWeaponToPlayer.Get()) thrower->shouldAttackOnPlayer = false;
    ToolPlacer::OnToolPlaced();
    StartCoroutine(GlueWeapons());
}

engine::Task GluePlacer::GlueWeapons() {
    co_await engine::WaitSeconds(kGlueStepSeconds);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        // Adds to the wait above, so three weapons change at about 1.4, 2.1 and 2.8 s. An empty
        // entry still takes its 0.7 s step.
        co_await engine::WaitSeconds(kGlueStepSeconds);
        engine::GameObject* weapon = weapons[i].Get();
        if (!weapon) continue;
        for (engine::MeshRenderer* renderer : weapon->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->color = glueOnWeapon;
        }
    }
    if (engine::GameObject* tube = mObject.Get()) tube->SetActive(false);
}

}  // namespace game
