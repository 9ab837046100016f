/*
 * Derives both badges from one read of the stored unlock index, so at most one shows: with 5
 * stored, button 4 shows neither, 5 the marker and 6 the lock.
 */
#include "game/ui/menus/LevelScreen.h"

#include "game/core/PreferenceManager.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LevelScreen::Reflect(engine::TypeBuilder<LevelScreen>& type) {
    type.Field("index", &LevelScreen::index).Field("LockedObj", &LevelScreen::LockedObj).Field("currentObj", &LevelScreen::currentObj);
}

void LevelScreen::OnEnable() {
    const int unlocked = PreferenceManager::getLevelLockingIndex();
    ScreenSupport::SetShown(LockedObj, index > unlocked);
    ScreenSupport::SetShown(currentObj, index == unlocked);
}

}  // namespace game
