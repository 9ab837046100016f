/*
 * Ends the level when the player enters: it reports the win at once and, if a flash camera is set,
 * shows it after a delay.
 */
#include "game/ui/menus/CheckPoint.h"

#include "game/core/Constant.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void CheckPoint::Reflect(engine::TypeBuilder<CheckPoint>& type) {
    type.Field("flashCam", &CheckPoint::flashCam).Method("ShowFlashCam", &CheckPoint::ShowFlashCam);
}

void CheckPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // Switched off first, so that entering this box again does not report a second win.
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // The string must match the name registered in Reflect.
    if (flashCam.Get()) Invoke("ShowFlashCam", kFlashDelay);
    ScreenSupport::ShowLevelWin(*this);
}

void CheckPoint::ShowFlashCam() { ScreenSupport::SetShown(flashCam, true); }

}  // namespace game
