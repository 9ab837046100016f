/*
 * Swaps the player's arrow camera for a fixed arrow while the player stands in a trigger, and
 * swaps back on leaving.
 */
#include "game/ui/hud/FinalPositionArrow.h"

#include "game/core/Constant.h"
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

// The tag is checked on the collider's own object, but the controller is searched for up its
// parents, so the two may sit on different objects. Null means the collider is to be ignored.
PlayerController* ControllerOf(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object->CompareTag(Constant::TAG::PLAYER)) return nullptr;
    return object->GetComponentInParent<PlayerController>();
}

}  // namespace

void FinalPositionArrow::Reflect(engine::TypeBuilder<FinalPositionArrow>& type) {
    type.Field("FinalArrow", &FinalPositionArrow::FinalArrow);
}

void FinalPositionArrow::OnTriggerEnter(engine::Collider& other) {
    PlayerController* controller = ControllerOf(other);
    if (!controller) return;
    const engine::GameObject* arrow = controller->origin.Get();
    if (!arrow || !arrow->activeSelf()) return;
    if (engine::GameObject* finalArrow = FinalArrow.Get()) finalArrow->SetActive(true);
    if (engine::GameObject* camera = controller->ArrowCam.Get()) camera->SetActive(false);
}

void FinalPositionArrow::OnTriggerExit(engine::Collider& other) {
    PlayerController* controller = ControllerOf(other);
    engine::GameObject* finalArrow = FinalArrow.Get();
    // An active FinalArrow is the record that the swap took place. Without this check, leaving
    // would switch the arrow camera on even if the guide was off at entry.
    if (!controller || !finalArrow || !finalArrow->activeSelf()) return;
    finalArrow->SetActive(false);
    if (engine::GameObject* camera = controller->ArrowCam.Get()) camera->SetActive(true);
}

}  // namespace game
