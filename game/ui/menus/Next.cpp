/*
 * Ties a level win to an enemy's interaction: OnInteraction reveals an object at once, and a timer
 * leads to ScreenSupport, where the HUD is found.
 */
#include "game/ui/menus/Next.h"

#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void Next::Reflect(engine::TypeBuilder<Next>& type) {
    type.Base<EnemyInteraction>().Field("nextT", &Next::nextT).Method("ShowLevelWin", &Next::ShowLevelWin);
}

void Next::OnInteraction() {
    ScreenSupport::SetShown(nextT, true);
    Invoke("ShowLevelWin", kWinDelay);
}

void Next::ShowLevelWin() { ScreenSupport::ShowLevelWin(*this); }

}  // namespace game
