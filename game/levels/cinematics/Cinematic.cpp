#include "game/levels/cinematics/Cinematic.h"

#include "game/enemy/ReactionSupport.h"
#include "game/levels/cinematics/CinematicSupport.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {
namespace {

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

}  // namespace

void Cinematic::Reflect(engine::TypeBuilder<Cinematic>& type) {
    type.Field("cam", &Cinematic::cam)
        .Field("camEnabletime", &Cinematic::camEnabletime)
        .Field("shouldEnableUI", &Cinematic::shouldEnableUI)
        .Method("EnableCam", &Cinematic::EnableCam);
}

void Cinematic::Start() {
    HUD* hud = CinematicSupport::FindHud(*this);
    hud_ = hud;
    CinematicSupport::SetHudShown(hud, false, true);
    PlayerController* player = CinematicSupport::FindPlayer(*this);
    player_ = player;
    CinematicSupport::SetJoystickShown(player, false);
    Invoke("EnableCam", camEnabletime);
}

void Cinematic::LateUpdate() {
    // Others may show these pieces while the cinematic runs (the objective popup's joystick reset
    // flips the stick over the frames after it closes): they stay hidden until it ends.
    HUD* hud = hud_.Get();
    if (hud && (Shown(hud->ShowObjectivebtn) || Shown(hud->HUDITems) || Shown(hud->HintMod))) {
        CinematicSupport::SetHudShown(hud, false, true);
    }
    PlayerController* player = player_.Get();
    if (player && Shown(player->myCNControl)) CinematicSupport::SetJoystickShown(player, false);
}

void Cinematic::OnDisable() {
    // Before its start the cinematic hid nothing (a level copy switched off by the objective
    // popup disables it first), so there is nothing to bring back.
    if (!shouldEnableUI || !HasStarted()) return;
    if (HUD* hud = hud_.Get()) {
        CinematicSupport::SetHudShown(hud, true, true);
        hud->EnablePauseBtn();
    }
    CinematicSupport::SetJoystickShown(player_.Get(), true);
}

void Cinematic::EnableCam() { ReactionSupport::SetShown(cam, true); }

}  // namespace game
