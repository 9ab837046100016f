/*
 * Filters trigger entries by object name and marker state, then leaves the win itself to a timer
 * and ScreenSupport.
 */
#include "game/ui/menus/Finish.h"

#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void Finish::Reflect(engine::TypeBuilder<Finish>& type) {
    type.Field("reached", &Finish::reached).Method("ShowLevelWin", &Finish::ShowLevelWin);
}

void Finish::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name() != kEnemyName) return;
    const engine::GameObject* marker = reached.Get();
    // Checked only on entry: a marker shown while the enemy is already inside starts nothing until
    // another entry.
    if (!marker || !marker->activeSelf()) return;
    Invoke("ShowLevelWin", kWinDelay);
}

void Finish::ShowLevelWin() { ScreenSupport::ShowLevelWin(*this); }

}  // namespace game
