/*
 * Takes the screen from the player for disableTime seconds and then gives it back. OnEnable looks
 * up the rig and the HUD, hides them and schedules EndCutIn, which shows them again through the
 * same stored handles.
 */
#include "game/levels/cinematics/DisableAfterTime.h"

#include "game/levels/cinematics/CinematicSupport.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DisableAfterTime::Reflect(engine::TypeBuilder<DisableAfterTime>& type) {
    type.Field("disableTime", &DisableAfterTime::disableTime).Method("EndCutIn", &DisableAfterTime::EndCutIn);
}

void DisableAfterTime::OnEnable() {
    PlayerController* player = CinematicSupport::FindPlayer(*this);
    CameraFollowExample* rig = player ? player->myCameraFollowExample.Get() : nullptr;
    rig_ = rig ? rig->gameObject() : nullptr;
    hud_ = CinematicSupport::FindHud(*this);
    SetPlayerViewShown(false);
    Invoke("EndCutIn", disableTime);
}

void DisableAfterTime::EndCutIn() {
    SetPlayerViewShown(true);
    // Last, after the view is back; being inactive is also what lets the next activation run
    // OnEnable again.
    gameObject()->SetActive(false);
}

void DisableAfterTime::SetPlayerViewShown(bool shown) {
    if (engine::GameObject* rig = rig_.Get()) rig->SetActive(shown);
    CinematicSupport::SetHudShown(hud_.Get(), shown, false);
}

}  // namespace game
