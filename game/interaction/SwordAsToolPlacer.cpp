/*
 * Replaces the base placement list with one that can be repeated, reusing the inherited helpers
 * and ending with the strike and the onInteracted listeners.
 */
#include "game/interaction/SwordAsToolPlacer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/interaction/UseSword.h"
#include "game/ui/hud/HintManager.h"

namespace game {

namespace {
constexpr float kTutorialTurnSeconds = 1.0f;
}

void SwordAsToolPlacer::Reflect(engine::TypeBuilder<SwordAsToolPlacer>& type) { type.Base<ToolPlacer>(); }

void SwordAsToolPlacer::OnToolPlaced() {
    HintManager* hints = Hints();
    if (shouldShowTutorial) TurnRigTowardThis(kTutorialTurnSeconds);
    RevealAndEffects();
    if (shouldUpdateHint && hints) hints->UpdateInstruction();
    SendLog();
    ApplyEncounterFlags();
    // The index is set after UpdateInstruction, the reverse of ToolPlacer::OnToolPlaced, and it is
    // set even when shouldUpdateHint is off.
    if (hints) hints->hintIndex = hintIndexAfterAction;
    if (auto* sword = scene().FindObjectOfType<UseSword>()) {
        sword->swordFighting();
    } else {
        engine::Log::Warning(Describe() + ": no UseSword in the scene to strike with");
    }
    onInteracted.Invoke();
}

}  // namespace game
