/*
 * Stops game time when the panel is enabled and starts it again in Done, the one place here that
 * lifts the pause.
 */
#include "game/ui/hud/tutorials/GhostIndicatorTutorial.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void GhostIndicatorTutorial::Reflect(engine::TypeBuilder<GhostIndicatorTutorial>& type) {
    type.Method("Done", &GhostIndicatorTutorial::Done);
}

void GhostIndicatorTutorial::OnEnable() { engine().time().SetTimeScale(0.0f); }

void GhostIndicatorTutorial::Done() {
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kGhostIndicatorTutorialEnd));
    // Sets 1 outright, so a different scale in force before the panel opened is not brought back.
    engine().time().SetTimeScale(1.0f);
    gameObject()->SetActive(false);
}

}  // namespace game
