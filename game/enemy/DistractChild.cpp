/*
 * Schedules two independent steps when enabled: one sends the enemy's patrol to a point, the other
 * moves the hint on and reveals a target. Each step runs on its own delay, so their order depends
 * on the two times set. With distractTime 3 and targetEnableTime 5, the enemy runs 2 s before the
 * target appears.
 */
#include "game/enemy/DistractChild.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kRunSpeed = 2.0f;
constexpr int kHintAfterTarget = 1;
}  // namespace

void DistractChild::Reflect(engine::TypeBuilder<DistractChild>& type) {
    type.Field("childDistractedPosition", &DistractChild::childDistractedPosition)
        .Field("target", &DistractChild::target)
        .Field("distractTime", &DistractChild::distractTime)
        .Field("targetEnableTime", &DistractChild::targetEnableTime)
        .Method("DistractPlayer", &DistractChild::DistractPlayer)
        .Method("EnableTarget", &DistractChild::EnableTarget);
}

// A step whose object is unset is never scheduled. The enemy is looked up again on each enabling.
void DistractChild::OnEnable() {
    child = scene().FindWithTag(Constant::TAG::ENEMY);
    if (childDistractedPosition.Get()) Invoke("DistractPlayer", distractTime);
    if (target.Get()) Invoke("EnableTarget", targetEnableTime);
}

void DistractChild::DistractPlayer() {
    // The point is checked again because it may have gone during the delay.
    const engine::GameObject* point = childDistractedPosition.Get();
    if (!point) return;
    // The enemy may have been hidden when this was enabled.
    if (!child.Get()) child = scene().FindWithTag(Constant::TAG::ENEMY);
    engine::GameObject* enemy = child.Get();
    WayPointMovement* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    if (!patrol) {
        engine::Log::Warning(Describe() + ": no enemy patrol (object tagged Enemy) to distract");
        return;
    }
    // The position is read now, not when the call was scheduled, so a point moved during the delay
    // counts at its new place.
    patrol->Distract(point->transform().position(), Enemy_States::Run, kRunSpeed);
}

// The hint is changed before the target shows; a missing HUD or hint manager skips the hint alone.
void DistractChild::EnableTarget() {
    if (HUD* hud = ReactionSupport::Hud(*this)) {
        if (HintManager* hints = hud->hintmanager.Get()) hints->hintIndex = kHintAfterTarget;
    }
    ReactionSupport::SetShown(target, true);
}

}  // namespace game
