/*
 * Turns the player's arrival in a trigger into a delayed win on the HUD.
 */
#include "game/ui/hud/End.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void End::Reflect(engine::TypeBuilder<End>& type) {
    type.Field("relatedEffects", &End::relatedEffects)
        .Field("levelCompleteTime", &End::levelCompleteTime)
        .Method("ShowLevelWin", &End::ShowLevelWin);
}

void End::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (auto* effects = relatedEffects.Get()) effects->SetActive(false);
    // The string must match the name registered in Reflect. Each entry of a player collider
    // schedules another call.
    Invoke("ShowLevelWin", levelCompleteTime);
}

// The HUD is looked up when the delay ends, so no pointer to it is held meanwhile.
void End::ShowLevelWin() {
    engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD);
    HUD* hud = hudObject ? hudObject->GetComponent<HUD>() : nullptr;
    if (!hud) {
        engine::Log::Warning(Describe() + ": no HUD (object tagged HUD) to show the level win");
        return;
    }
    hud->ShowLevelWin();
}

}  // namespace game
