/*
 * Schedules a level win on each entry of an enemy collider and leaves the showing to
 * ScreenSupport.
 */
#include "game/ui/menus/LevelEnd.h"

#include "game/core/Constant.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void LevelEnd::Reflect(engine::TypeBuilder<LevelEnd>& type) {
    type.Field("time", &LevelEnd::time).Method("ShowLevelWin", &LevelEnd::ShowLevelWin);
}

void LevelEnd::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // The delay comes from the reflected field, so it can differ from object to object.
    Invoke("ShowLevelWin", time);
}

void LevelEnd::ShowLevelWin() { ScreenSupport::ShowLevelWin(*this); }

}  // namespace game
