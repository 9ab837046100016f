/*
 * Runs a trigger-started cinematic as a chain of calls scheduled by name. The player's entry
 * queues EnableCam and ChangeDonkey side by side, and EnableCam in turn queues EndCinematic, which
 * undoes the run and may win the level. running_ spans the time from entry to end, while the
 * static isPlayed is shared by all instances and limits the donkey sound. The HUD is looked up
 * once in Start and checked again when the level is won.
 */
#include "game/levels/cinematics/StartCinematic.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/levels/cinematics/CinematicSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

// The constant exists for its initializer, which registers the reset during static initialization,
// without needing an instance. The callback puts the static flag back, since destroying the
// instances would not.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { StartCinematic::isPlayed = false; });
    return true;
}();

}  // namespace

bool StartCinematic::isPlayed = false;

void StartCinematic::Reflect(engine::TypeBuilder<StartCinematic>& type) {
    type.Field("cam", &StartCinematic::cam)
        .Field("cinematic", &StartCinematic::cinematic)
        .Field("disableObj", &StartCinematic::disableObj)
        .Field("playerChangedPos", &StartCinematic::playerChangedPos)
        .Field("shouldLevelComplete", &StartCinematic::shouldLevelComplete)
        .Field("cinematicStartTime", &StartCinematic::cinematicStartTime)
        .Field("donkeyMesh", &StartCinematic::donkeyMesh)
        .Field("donkeySound", &StartCinematic::donkeySound)
        .Field("zonkeyMaterial", &StartCinematic::zonkeyMaterial)
        .Method("EnableCam", &StartCinematic::EnableCam)
        .Method("EndCinematic", &StartCinematic::EndCinematic)
        .Method("ChangeDonkey", &StartCinematic::ChangeDonkey);
}

void StartCinematic::Start() {
    // The flag is static, so an instance that starts later clears it for the others too.
    isPlayed = false;
    ReactionSupport::SetShown(cam, false);
    hud_ = CinematicSupport::FindHud(*this);
}

void StartCinematic::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // Without this guard, a second entry during a run would queue the timed calls again.
    if (running_) return;
    running_ = true;
    engine::Log::Info(Describe() + ": the cinematic starts");
    ReactionSupport::SetShown(cinematic, true);
    CinematicSupport::SetHudShown(hud_.Get(), false, false);
    Invoke("EnableCam", kCameraSeconds);
    Invoke("ChangeDonkey", kDonkeySeconds);
}

void StartCinematic::EnableCam() {
    ReactionSupport::SetShown(cam, true);
    ReactionSupport::SetShown(disableObj, false);
    // Counted from the camera switch, not the entry: the default 4.0 ends the run at 4.9 s, after
    // ChangeDonkey at 4 s. A value below 3.1 would put the end first.
    Invoke("EndCinematic", cinematicStartTime);
}

void StartCinematic::EndCinematic() {
    running_ = false;
    gameObject()->SetActive(false);
    ReactionSupport::SetShown(cinematic, false);
    // Copies the position alone; the player's rotation stays as it was.
    if (const engine::GameObject* spot = playerChangedPos.Get()) {
        if (engine::GameObject* body = scene().FindWithTag(Constant::TAG::PLAYER)) {
            body->transform().SetPosition(spot->transform().position());
        }
    }
    if (!shouldLevelComplete) return;
    if (HUD* hud = hud_.Get()) hud->ShowLevelWin();
}

void StartCinematic::ChangeDonkey() {
    engine::GameObject* donkey = donkeyMesh.Get();
    if (!donkey) return;
    // The flag gates the sound, not the recolouring, so later instances still change their own
    // donkey. An instance without a donkeyMesh has returned above and leaves the flag untouched.
    if (!isPlayed) {
        ReactionSupport::Play(donkeySound);
        isPlayed = true;
    }
    if (auto* renderer = donkey->GetComponent<engine::MeshRenderer>()) renderer->color = zonkeyMaterial;
}

}  // namespace game
