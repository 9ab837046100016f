/*
 * Schedules one call from Start and reveals an object in it; ShowSpinner is registered under the
 * string Invoke uses, and an empty handle shows nothing.
 */
#include "game/ui/menus/LevelEndingSituation.h"

#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void LevelEndingSituation::Reflect(engine::TypeBuilder<LevelEndingSituation>& type) {
    type.Field("spinner", &LevelEndingSituation::spinner).Method("ShowSpinner", &LevelEndingSituation::ShowSpinner);
}

void LevelEndingSituation::Start() { Invoke("ShowSpinner", kSpinnerDelay); }

void LevelEndingSituation::ShowSpinner() { ScreenSupport::SetShown(spinner, true); }

}  // namespace game
