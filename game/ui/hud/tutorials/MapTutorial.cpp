/*
 * Hides its own object when a collider tagged PLAYER enters, and looks up the HUD once at start.
 */
#include "game/ui/hud/tutorials/MapTutorial.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void MapTutorial::Reflect(engine::TypeBuilder<MapTutorial>& type) { type.Field("mHud", &MapTutorial::mHud); }

void MapTutorial::Start() {
    engine::GameObject* hud = scene().FindWithTag(Constant::TAG::HUD);
    // Replaces any value already in the field, and leaves it null when the tagged object or its
    // HUD component is not found.
    mHud = hud ? hud->GetComponent<HUD>() : nullptr;
}

void MapTutorial::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) gameObject()->SetActive(false);
}

}  // namespace game
