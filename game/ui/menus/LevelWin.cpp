/*
 * Schedules the win each time OnEnable runs, then asks ScreenSupport, which looks up the HUD only
 * when the delay ends.
 */
#include "game/ui/menus/LevelWin.h"

#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void LevelWin::Reflect(engine::TypeBuilder<LevelWin>& type) { type.Method("ShowLevelWin", &LevelWin::ShowLevelWin); }

void LevelWin::OnEnable() { Invoke("ShowLevelWin", kWinDelay); }

void LevelWin::ShowLevelWin() { ScreenSupport::ShowLevelWin(*this); }

}  // namespace game
