/*
 * Plays a fixed timeline that starts over whenever the object is enabled: a tween moves the fuse
 * while three calls, scheduled by name, show the water, show the next cinematic and switch off the
 * parent.
 */
#include "game/levels/cinematics/Starttubewell.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void Starttubewell::Reflect(engine::TypeBuilder<Starttubewell>& type) {
    type.Field("fuse", &Starttubewell::fuse)
        .Field("fuseDestPosition", &Starttubewell::fuseDestPosition)
        .Field("waterFall", &Starttubewell::waterFall)
        .Field("cinematic2", &Starttubewell::cinematic2)
        .Method("ShowWaterFall", &Starttubewell::ShowWaterFall)
        .Method("ShowSecondCinematic", &Starttubewell::ShowSecondCinematic)
        .Method("DisableParent", &Starttubewell::DisableParent);
}

void Starttubewell::OnEnable() {
    if (engine::GameObject* part = fuse.Get()) engine::Tweens::MoveTo(*part, fuseDestPosition, 1.0f);
    // This delay equals the tween's duration, so the water appears as the fuse arrives; change the
    // two together. The delays all count from OnEnable, which leaves 2 s between one step and the
    // next.
    Invoke("ShowWaterFall", 1.0f);
    Invoke("ShowSecondCinematic", 3.0f);
    Invoke("DisableParent", 5.0f);
}

void Starttubewell::ShowWaterFall() { ReactionSupport::SetShown(waterFall, true); }

void Starttubewell::ShowSecondCinematic() { ReactionSupport::SetShown(cinematic2, true); }

void Starttubewell::DisableParent() {
    // An object without a parent stays active.
    if (engine::GameObject* parent = gameObject()->parent()) parent->SetActive(false);
}

}  // namespace game
