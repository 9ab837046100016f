/*
 * Reacts to the enemy entering the trigger by going from its NeighbourController to the
 * LineOfSight it refers to and resizing the sphere collider beside that component.
 */
#include "game/enemy/DecreaseLineOfSight.h"

#include "game/core/Constant.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/NeighbourController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace game {

namespace {

constexpr float kShrunkRadius = 0.3f;

}  // namespace

void DecreaseLineOfSight::Reflect(engine::TypeBuilder<DecreaseLineOfSight>&) {}

void DecreaseLineOfSight::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    const NeighbourController* controller = other.gameObject()->GetComponent<NeighbourController>();
    // The sphere sits on the sight object, which need not be the object that entered, so it is
    // reached through the controller.
    const LineOfSight* sight = controller ? controller->myLineOfSight.Get() : nullptr;
    if (!sight) return;
    if (auto* sphere = sight->gameObject()->GetComponent<engine::SphereCollider>()) sphere->SetRadius(kShrunkRadius);
}

}  // namespace game
