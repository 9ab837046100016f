/*
 * Ties the engine-wide time scale to the panel being enabled; hiding it writes 1, whatever the
 * scale was before.
 */
#include "game/ui/hud/tutorials/TutorialPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TutorialPanel::Reflect(engine::TypeBuilder<TutorialPanel>& type) { (void)type; }

void TutorialPanel::OnEnable() { engine().time().SetTimeScale(0.0f); }

void TutorialPanel::OnDisable() { engine().time().SetTimeScale(1.0f); }

}  // namespace game
