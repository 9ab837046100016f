/*
 * Mirrors this component's enabled state onto a pointer object elsewhere in the scene.
 */
#include "game/interaction/EnableInteractionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr const char* kCollectionTag = "Collection";
}

void EnableInteractionButton::Reflect(engine::TypeBuilder<EnableInteractionButton>& type) { (void)type; }

void EnableInteractionButton::ShowPointer(bool shown) const {
    // Searched anew on each change instead of being kept in a handle, so a replaced holder is
    // picked up; with no holder or no child nothing happens.
    engine::GameObject* holder = scene().FindWithTag(kCollectionTag);
    if (!holder) return;
    if (engine::GameObject* pointer = holder->GetChild(0)) pointer->SetActive(shown);
}

void EnableInteractionButton::OnEnable() { ShowPointer(true); }

void EnableInteractionButton::OnDisable() { ShowPointer(false); }

}  // namespace game
