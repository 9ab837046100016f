/*
 * Hides and restores one set of UI pieces through SetUiShown, which DisableAllUI calls with false
 * and EnableAllUI with true. The player and the HUD are looked up anew on each call, and either
 * may be absent without affecting the other.
 */
#include "game/levels/cinematics/FirstCutOut.h"

#include "game/enemy/ReactionSupport.h"
#include "game/levels/cinematics/CinematicSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void FirstCutOut::Reflect(engine::TypeBuilder<FirstCutOut>& type) {
    type.Field("truckSound", &FirstCutOut::truckSound)
        .Method("DisableAllUI", &FirstCutOut::DisableAllUI)
        .Method("EnableAllUI", &FirstCutOut::EnableAllUI)
        .Method("PlayTruckSound", &FirstCutOut::PlayTruckSound);
}

void FirstCutOut::SetUiShown(bool shown) {
    CinematicSupport::SetJoystickShown(CinematicSupport::FindPlayer(*this), shown);
    if (HUD* hud = CinematicSupport::FindHud(*this)) {
        CinematicSupport::SetHudShown(hud, shown, false);
        // SetHudShown does not cover Hintbar, so it is switched here; the false above leaves
        // HintMod as it was.
        ReactionSupport::SetShown(hud->Hintbar, shown);
    }
}

void FirstCutOut::DisableAllUI() {
    SetUiShown(false);
    if (truckSound.Get()) Invoke("PlayTruckSound", kTruckSoundSeconds);
}

void FirstCutOut::EnableAllUI() {
    SetUiShown(true);
    gameObject()->SetActive(false);
}

void FirstCutOut::PlayTruckSound() { ReactionSupport::Play(truckSound); }

}  // namespace game
