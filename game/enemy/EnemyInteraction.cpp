/*
 * Sends the enemy to this object and reacts when it gets there. Enabling finds the patrol by tag
 * and redirects it to the WayPoint on this same object; the trigger later reports the arrival and
 * calls the virtual OnInteraction. The two halves are independent, so with disableRedirection set
 * an enemy that enters the trigger still sets off the reaction.
 */
#include "game/enemy/EnemyInteraction.h"

#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void EnemyInteraction::Reflect(engine::TypeBuilder<EnemyInteraction>& type) {
    type.Field("soundMgr", &EnemyInteraction::soundMgr)
        .Field("disableRedirection", &EnemyInteraction::disableRedirection)
        .Field("reactionCam", &EnemyInteraction::reactionCam);
}

void EnemyInteraction::Awake() { soundMgr = scene().FindObjectOfType<SoundManager>(); }

void EnemyInteraction::OnEnable() {
    if (disableRedirection) return;
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    WayPointMovement* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    if (!patrol) {
        engine::Log::Warning(Describe() + ": no enemy patrol (object tagged Enemy) to redirect");
        return;
    }
    WayPoint* own = gameObject()->GetComponent<WayPoint>();
    if (!own) {
        engine::Log::Warning(Describe() + ": no WayPoint on this object to send the enemy to");
        return;
    }
    patrol->RedirectPath(engine::Handle<WayPoint>(own));
}

void EnemyInteraction::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // Shown first, so an override of OnInteraction runs after the view has been activated.
    if (engine::GameObject* cam = reactionCam.Get()) cam->SetActive(true);
    OnInteraction();
}

}  // namespace game
