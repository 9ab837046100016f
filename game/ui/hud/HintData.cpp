/*
 * Starts the direction guide for a hint record by finding the tagged player at the moment of the
 * call and handing the record's target to its PlayerController, or logs a warning when either is
 * missing.
 */
#include "game/ui/hud/HintData.h"

#include "game/core/Constant.h"
#include "game/player/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void HintData::Reflect(engine::TypeBuilder<HintData>& type) {
    type.Field("Hint", &HintData::Hint)
        .Field("IsRedirectionRequired", &HintData::IsRedirectionRequired)
        .Field("RedirectPosition", &HintData::RedirectPosition)
        .Method("StartRedirection", &HintData::StartRedirection);
}

void HintData::StartRedirection() {
    // Looked up on each call, so the record keeps no reference to a player that may since have
    // gone.
    engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER);
    if (!player) {
        engine::Log::Warning(Describe() + ": no object tagged Player to guide");
        return;
    }
    auto* controller = player->GetComponent<PlayerController>();
    if (!controller) {
        engine::Log::Warning(Describe() + ": " + player->Path() + " has no PlayerController to guide");
        return;
    }
    controller->RedirectPlayerToHintPosition(RedirectPosition);
}

}  // namespace game
