/*
 * Acts as a one-time progress trigger: when the player enters, it can advance the instruction,
 * shows nextObj, hides currentObj and then switches itself off.
 */
#include "game/ui/hud/HintUpdater.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void HintUpdater::Reflect(engine::TypeBuilder<HintUpdater>& type) {
    type.Field("shouldUpdateHint", &HintUpdater::shouldUpdateHint)
        .Field("nextObj", &HintUpdater::nextObj)
        .Field("currentObj", &HintUpdater::currentObj);
}

const char* HintUpdater::EnteringTag() const { return Constant::TAG::PLAYER; }

void HintUpdater::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(EnteringTag())) return;
    if (shouldUpdateHint) {
        // Moves the instruction on but leaves hintIndex untouched, despite the flag's name.
        if (HintManager* hints = scene().FindObjectOfType<HintManager>()) hints->UpdateInstruction();
    }
    if (engine::GameObject* next = nextObj.Get()) next->SetActive(true);
    if (engine::GameObject* current = currentObj.Get()) current->SetActive(false);
    // Without this, walking back in would skip a further instruction and repeat the object swap.
    if (auto* own = gameObject()->GetComponent<engine::Collider>()) own->SetEnabled(false);
}

}  // namespace game
