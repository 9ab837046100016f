/*
 * Keeps the test HUD's interaction button in step with colliders tagged "pinObject" entering and
 * leaving the zone, using the HUD that Awake looks up once.
 */
#include "game/interaction/DetectPinObject.h"

#include "game/core/Constant.h"
#include "game/ui/hud/TestHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void DetectPinObject::Reflect(engine::TypeBuilder<DetectPinObject>& type) {
    type.Field("HudObject", &DetectPinObject::HudObject)
        .Field("pinObjectPosition", &DetectPinObject::pinObjectPosition)
        .Method("PlacePinObject", &DetectPinObject::PlacePinObject);
}

void DetectPinObject::Awake() {
    if (engine::GameObject* hud = scene().FindWithTag(Constant::TAG::HUD)) HudObject = hud->GetComponent<TestHud>();
}

void DetectPinObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("pinObject")) return;
    // A copy taken at the moment of entry: it doesn't follow the collider as that moves, and the
    // next pin object to enter overwrites it.
    pinObjectPosition = other.gameObject()->transform().position();
    if (TestHud* hud = HudObject.Get()) hud->ShowInteractionBtn();
}

void DetectPinObject::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("pinObject")) return;
    if (TestHud* hud = HudObject.Get()) hud->HideInteractionBtn();
}

void DetectPinObject::PlacePinObject() { gameObject()->SetActive(false); }

}  // namespace game
