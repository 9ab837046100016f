/*
 * Turns the player's stay in a trigger sphere into an alert. Entering stores the player in
 * `_target`, sets `targetInLineOFSight` and starts locateTarget, which polls canSeePlayer while
 * the flag is set; leaving or a sighting clears it. NeighbourController also calls canSeePlayer in
 * its chase passes, and sets the flag and restarts the polling when it gives up.
 */
#include "game/enemy/LineOfSight.h"

#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float kPollSeconds = 0.4f;
constexpr float kAimHeight = 1.0f;
constexpr float kRayLength = 100.0f;
constexpr float kMomTurnSeconds = 0.5f;

}  // namespace

void LineOfSight::Reflect(engine::TypeBuilder<LineOfSight>& type) {
    type.Field("isMom", &LineOfSight::isMom)
        .Field("targetInLineOFSight", &LineOfSight::targetInLineOFSight)
        .Field("pointForRaycast", &LineOfSight::pointForRaycast)
        .Field("alertComp", &LineOfSight::alertComp)
        .Field("_target", &LineOfSight::_target)
        .Method("StartLocating", &LineOfSight::StartLocating);
}

void LineOfSight::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // The flag must be set before StartLocating, because locateTarget tests it first and would end
    // at once if it were false.
    targetInLineOFSight = true;
    _target = other.gameObject();
    StartLocating();
}

void LineOfSight::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // The running polls end at their next step.
    targetInLineOFSight = false;
    _target = nullptr;
}

bool LineOfSight::canSeePlayer(const engine::GameObject* target) {
    if (!target) return false;
    const engine::GameObject* eyes = pointForRaycast.Get();
    const glm::vec3 origin = eyes ? eyes->transform().position() : transform().position();
    // Raising the aim keeps the ray off the player's origin point. From eyes at (0, 1.6, 0) to a
    // player at (3, 0, 4) the aim is (3, 1, 4) and the direction (3, -0.6, 4).
    const glm::vec3 aim = target->transform().position() + glm::vec3(0.0f, kAimHeight, 0.0f);
    const std::uint32_t mask = engine::Layers::GetMask({"House", "Player"});
    const auto rayHit = engine::Physics::Raycast(*this, origin, aim - origin, kRayLength, mask);
    if (!rayHit) {
        hit = RayHit{};
        return false;
    }
    hit = RayHit{rayHit->collider->gameObject(), rayHit->point, rayHit->distance};
    // The nearest hit decides, so a "House" collider in between blocks the sight. `hit` is stored
    // before the hiding test and therefore also records a player who is hiding.
    return rayHit->collider->CompareTag(Constant::TAG::PLAYER) && !AlertComponent::hidePlayer;
}

engine::Task LineOfSight::locateTarget() {
    while (targetInLineOFSight) {
        co_await engine::WaitSeconds(kPollSeconds);
        engine::GameObject* target = _target.Get();
        if (!canSeePlayer(target)) continue;
        if (isMom) {
            engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
            const engine::GameObject* camera = scene().FindWithTag("MainCamera");
            const engine::GameObject* head = scene().FindWithTag("MomHead");
            if (rig && camera && head) {
                const glm::vec3 look = head->transform().position() - camera->transform().position();
                engine::Tweens::RotateTo(*rig, engine::math::QuatToEuler(engine::math::LookRotation(look)), kMomTurnSeconds);
            }
        }
        // Cleared before the alert goes out, so that this loop ends and a restart made later by
        // the chase is not overwritten.
        targetInLineOFSight = false;
        if (AlertComponent* alert = alertComp.Get()) alert->Alert(target);
    }
}

void LineOfSight::StartLocating() { StartCoroutine(locateTarget()); }

}  // namespace game
