/*
 * Turns the camera rig's entry into one step of the instruction bar, reaching the hint manager by
 * tag at that moment instead of holding a handle.
 */
#include "game/ui/hud/Update_Hint.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void Update_Hint::Reflect(engine::TypeBuilder<Update_Hint>& type) { (void)type; }

void Update_Hint::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* holder = scene().FindWithTag(Constant::TAG::HINT)) {
        if (auto* hints = holder->GetComponent<HintManager>()) hints->UpdateInstruction();
    }
    // The volume is used up even if no hint manager was found.
    gameObject()->SetActive(false);
}

}  // namespace game
