/*
 * Switches cameras and HUD controls around a trigger zone. Showing the zone can hide the player's
 * camera, an enemy collider entering makes the switch, and hiding the zone can give the controls
 * back. The player and the HUD are looked up by tag at each use, and a missing object just skips
 * its step. The static count is the only state that the zones share.
 */
#include "game/player/TurnOnCamera.h"

#include "game/core/Constant.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

// count is static and outlives each zone, so a registered reset sets it back to 1.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { TurnOnCamera::count = 1; });
    return true;
}();

}  // namespace

int TurnOnCamera::count = 1;

void TurnOnCamera::Reflect(engine::TypeBuilder<TurnOnCamera>& type) {
    type.Field("CameraToOn", &TurnOnCamera::CameraToOn)
        .Field("CameraToOff", &TurnOnCamera::CameraToOff)
        .Field("IsDisableObjects", &TurnOnCamera::IsDisableObjects)
        .Field("IsEnableObjects", &TurnOnCamera::IsEnableObjects)
        .Field("shouldPlayerCamOn", &TurnOnCamera::shouldPlayerCamOn)
        .Field("DisablePlayerCam", &TurnOnCamera::DisablePlayerCam)
        .Field("disabletry", &TurnOnCamera::disabletry);
}

// Goes from the tagged player to its controller and on to the follow camera; null if a link is
// missing.
engine::GameObject* TurnOnCamera::PlayerCamera() const {
    engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER);
    PlayerController* controller = player ? player->GetComponent<PlayerController>() : nullptr;
    CameraFollowExample* follow = controller ? controller->myCameraFollowExample.Get() : nullptr;
    return follow ? follow->gameObject() : nullptr;
}

void TurnOnCamera::OnEnable() {
    if (!DisablePlayerCam) return;
    if (engine::GameObject* camera = PlayerCamera()) camera->SetActive(false);
}

void TurnOnCamera::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    if (shouldPlayerCamOn) {
        // The camera may be hidden, so the player is found by tag and its controller read directly.
        engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER);
        if (PlayerController* controller = player ? player->GetComponent<PlayerController>() : nullptr) {
            if (CameraFollowExample* follow = controller->myCameraFollowExample.Get()) follow->gameObject()->SetActive(true);
            controller->ResetMovementAndRotationSpeeds();
        }
    }
    if (engine::GameObject* on = CameraToOn.Get()) on->SetActive(true);
    if (engine::GameObject* off = CameraToOff.Get()) off->SetActive(false);
    engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD);
    HUD* hud = hudObject ? hudObject->GetComponent<HUD>() : nullptr;
    // The cameras have switched by now, so a scene without a HUD loses only the control changes.
    if (!hud) return;
    if (IsDisableObjects) hud->DisablePlayerControls();
    // Comes last, so with both flags set the enabling call has the final word.
    if (IsEnableObjects) hud->EnableControls();
}

void TurnOnCamera::OnDisable() {
    if (!IsDisableObjects) return;
    // With disabletry 3, the first two hides only raise count from 1 to 3 and the third brings the
    // controls back; with the default 1, the first does.
    if (count < disabletry) {
        ++count;
        return;
    }
    engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD);
    if (HUD* hud = hudObject ? hudObject->GetComponent<HUD>() : nullptr) hud->EnableControls();
}

}  // namespace game
