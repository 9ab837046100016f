#include "game/ui/hud/HintUpdaterByEnemy.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void HintUpdaterByEnemy::Reflect(engine::TypeBuilder<HintUpdaterByEnemy>& type) {
    type.Field("shouldUpdateHint", &HintUpdaterByEnemy::shouldUpdateHint)
        .Field("nextObj", &HintUpdaterByEnemy::nextObj)
        .Field("currentObj", &HintUpdaterByEnemy::currentObj);
}

void HintUpdaterByEnemy::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Constant::TAG::ENEMY)) return;
    if (shouldUpdateHint) {
        if (HintManager* hints = scene().FindObjectOfType<HintManager>()) hints->UpdateInstruction();
    }
    if (engine::GameObject* next = nextObj.Get()) next->SetActive(true);
    if (engine::GameObject* current = currentObj.Get()) current->SetActive(false);
    if (auto* own = gameObject()->GetComponent<engine::Collider>()) own->SetEnabled(false);
}

}  // namespace game
