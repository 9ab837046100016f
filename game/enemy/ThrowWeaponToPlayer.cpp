/*
 * Plays one of two endings for a wall of weapons, chosen by a single branch when the object is
 * enabled. OnEnable looks up the throw target and queues either LevelComplete or Attack by name,
 * so the names in Reflect and in the Invoke calls have to match. Attack relies on the target
 * stored by OnEnable and leaves the failure itself to the HUD.
 */
#include "game/enemy/ThrowWeaponToPlayer.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace game {

void ThrowWeaponToPlayer::Reflect(engine::TypeBuilder<ThrowWeaponToPlayer>& type) {
    type.Field("shouldAttackOnPlayer", &ThrowWeaponToPlayer::shouldAttackOnPlayer)
        .Field("weapons", &ThrowWeaponToPlayer::weapons)
        .Field("pointToThrow", &ThrowWeaponToPlayer::pointToThrow)
        .Method("Attack", &ThrowWeaponToPlayer::Attack)
        .Method("LevelComplete", &ThrowWeaponToPlayer::LevelComplete);
}

void ThrowWeaponToPlayer::OnEnable() {
    pointToThrow = scene().Find(kTargetName);
    if (!shouldAttackOnPlayer) {
        Invoke("LevelComplete", kWinSeconds);
        return;
    }
    engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    const engine::GameObject* first = weapons.empty() ? nullptr : weapons.front().Get();
    if (rig && first) {
        // The vector runs from the camera rig to the first weapon, so the rig ends up facing it.
        // The turn takes 0.5 s and is over 1.5 s before Attack runs.
        const glm::vec3 direction = first->transform().position() - rig->transform().position();
        const glm::vec3 facing = engine::math::QuatToEuler(engine::math::LookRotation(direction));
        engine::Tweens::RotateTo(*rig, facing, kTurnSeconds);
    }
    Invoke("Attack", kAttackSeconds);
}

void ThrowWeaponToPlayer::Attack() {
    const engine::GameObject* target = pointToThrow.Get();
    if (!target) engine::Log::Warning(Describe() + ": no object named targetForFloatingObjects to throw at");
    for (const auto& entry : weapons) {
        engine::GameObject* weapon = entry.Get();
        if (!weapon) continue;
        weapon->SetParent(nullptr, true);
        if (auto* collider = weapon->GetComponent<engine::Collider>()) {
            collider->SetEnabled(true);
            // A trigger only reports overlaps; as a solid collider the weapon can hit things once
            // it flies.
            collider->SetTrigger(false);
        }
        auto* body = weapon->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        // A kinematic body ignores forces, so this has to come before the explosion force.
        body->SetKinematic(false);
        // Without a target the weapons only come loose, and the HUD below still fails the level.
        if (target) body->AddExplosionForce(forceMagnitude, target->transform().position(), radius);
    }
    if (HUD* hud = ReactionSupport::Hud(*this)) {
        // The hit overlay is the HUD's own delayed call.
        hud->Invoke("ShowHitOverlay", kHitOverlaySeconds);
        hud->LevelFailed(kFailDelay);
    }
}

void ThrowWeaponToPlayer::LevelComplete() {
    if (HUD* hud = ReactionSupport::Hud(*this)) hud->ShowLevelWin();
}

}  // namespace game
