/*
 * Throws a physics object from the player toward a marker. The throw activates and detaches the
 * object, pushes and spins its rigid body, then schedules the return of the player's controls on
 * the player controller.
 */
#include "game/interaction/WoopeeCushion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kSideImpulse = 3.0f;
constexpr float kUpImpulse = 15.0f;
constexpr glm::vec3 kSpin{2.0f, 3.0f, 4.0f};
constexpr float kControlsBackSeconds = 1.0f;
}  // namespace

void WoopeeCushion::Reflect(engine::TypeBuilder<WoopeeCushion>& type) {
    type.Field("woopeeCushionObject", &WoopeeCushion::woopeeCushionObject)
        .Field("pointForWoopeeThrow", &WoopeeCushion::pointForWoopeeThrow);
    type.Method("ThrowWoopie", &WoopeeCushion::ThrowWoopie);
}

void WoopeeCushion::ThrowWoopie() {
    engine::GameObject* cushion = woopeeCushionObject.Get();
    if (!cushion) {
        engine::Log::Warning(Describe() + ": no woopeeCushionObject to throw");
        return;
    }
    cushion->SetActive(true);
    // Detached before the push, so the cushion flies on its own instead of following the player.
    cushion->SetParent(nullptr, true);
    const engine::GameObject* point = pointForWoopeeThrow.Get();
    // A unit direction, so the distance to the point doesn't change the strength. Without a point
    // it is zero and just the spin is applied.
    const glm::vec3 d = point ? engine::math::SafeNormalize(point->transform().position() - cushion->transform().position())
                              : glm::vec3(0.0f);
    if (auto* body = cushion->GetComponent<engine::Rigidbody>()) {
        // The vertical part is scaled five times as strongly: a direction of (0.6, 0.8, 0) gives
        // an impulse of (1.8, 12, 0).
        body->AddForce({kSideImpulse * d.x, kUpImpulse * d.y, kSideImpulse * d.z}, engine::ForceMode::Impulse);
        body->AddRelativeTorque(kSpin);
    }
    PlayerController* controller = gameObject()->GetComponent<PlayerController>();
    if (!controller) controller = scene().FindObjectOfType<PlayerController>();
    if (controller) controller->Invoke("ResetMovementAndRotationSpeeds", kControlsBackSeconds);
}

}  // namespace game
