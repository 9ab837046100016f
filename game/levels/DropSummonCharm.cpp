/*
 * Runs a two-step reaction to a weapon hit. The trigger callback does the immediate part and keeps
 * a handle to the charm; Redirect picks that handle up after the delay. The object is inactive by
 * then, so the second step depends on the delayed call outliving the switch-off.
 */
#include "game/levels/DropSummonCharm.h"

#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/ReactionSupport.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/levels/LevelScriptSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void DropSummonCharm::Reflect(engine::TypeBuilder<DropSummonCharm>& type) {
    type.Field("Redirect_Pos", &DropSummonCharm::Redirect_Pos).Method("Redirect", &DropSummonCharm::Redirect);
}

void DropSummonCharm::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Weapon")) return;
    if (!gameObject()->activeInHierarchy()) return;  // a second weapon in the same step
    if (auto* animation = LevelScriptSupport::EnemyAnimation(*this)) animation->ChnageAnimationState(Enemy_States::Scared);
    // Kept for Redirect, so that the later step changes the same charm that was shown here.
    charm_ = LevelScriptSupport::ShowFirstChildOfTagged(*this, "SumCharm");
    gameObject()->SetActive(false);
    Invoke("Redirect", kRedirectSeconds);
}

void DropSummonCharm::Redirect() {
    if (WayPointMovement* patrol = ReactionSupport::EnemyPatrol(*this)) patrol->RedirectPath(Redirect_Pos);
    for (engine::GameObject* weapon : scene().FindGameObjectsWithTag("Weapon")) weapon->SetActive(false);
    engine::GameObject* charm = charm_.Get();
    // The charm may have gone or been hidden during the 2 s wait; its physics is then left alone.
    if (!charm || !charm->activeInHierarchy()) return;
    if (auto* body = charm->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
    if (auto* box = charm->GetComponent<engine::BoxCollider>()) box->SetTrigger(true);
}

}  // namespace game
