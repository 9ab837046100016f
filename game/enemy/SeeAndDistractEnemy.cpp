/*
 * Lets an enemy notice the player at close range. An enemy entering the trigger starts a polling
 * coroutine; the first clear line of sight freezes the enemy and schedules DecideOnEnemy, which
 * either sends its patrol to the player or puts back what it was doing. The enemy's speed and
 * animation state are saved at the freeze and used by ResumeEnemy, so the freeze must come first.
 * An enemy that is already chasing is left alone.
 */
#include "game/enemy/SeeAndDistractEnemy.h"

#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
constexpr const char* kStateParameter = "State";

// Null both when the enemy has no animation controller and when that controller has no animator
// set.
engine::Animator* EnemyAnimator(const engine::GameObject& enemy) {
    auto* animation = enemy.GetComponent<EnemyAnimationController>();
    return animation ? animation->animatorController.Get() : nullptr;
}
}  // namespace

void SeeAndDistractEnemy::Reflect(engine::TypeBuilder<SeeAndDistractEnemy>& type) {
    // DecideOnEnemy is started by name, so its string here must match the one in FreezeEnemy.
    type.Field("playerController", &SeeAndDistractEnemy::playerController)
        .Field("neighbourController", &SeeAndDistractEnemy::neighbourController)
        .Field("enemyInRange", &SeeAndDistractEnemy::enemyInRange)
        .Field("tempNavAgentSpeed", &SeeAndDistractEnemy::tempNavAgentSpeed)
        .Field("enemyAnimationState", &SeeAndDistractEnemy::enemyAnimationState)
        .Method("ResetValues", &SeeAndDistractEnemy::ResetValues)
        .Method("StopDistractCode", &SeeAndDistractEnemy::StopDistractCode)
        .Method("DecideOnEnemy", &SeeAndDistractEnemy::DecideOnEnemy);
}

void SeeAndDistractEnemy::Awake() {
    if (!playerController.Get()) playerController = gameObject()->GetComponentInParent<PlayerController>();
}

void SeeAndDistractEnemy::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // Set before the watch starts, because both the watch and CanSeeEnemy treat a false flag as
    // out of range.
    enemyInRange = true;
    engine::GameObject* enemy = other.gameObject();
    if (!neighbourController.Get()) neighbourController = enemy->GetComponent<NeighbourController>();
    // The coroutine gets a handle, not a raw pointer, since the enemy may be gone by the time a
    // wait ends.
    StartCoroutine(WatchEnemy(engine::Handle<engine::GameObject>(enemy)));
}

void SeeAndDistractEnemy::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    enemyInRange = false;
    // A decision already scheduled still runs and, out of range, resumes the enemy.
    StopAllCoroutines();
}

engine::Task SeeAndDistractEnemy::WatchEnemy(engine::Handle<engine::GameObject> enemyHandle) {
    while (true) {
        // Waiting comes first, so an enemy is not tested at the moment it enters, and each failed
        // look costs one more wait.
        co_await engine::WaitSeconds(kWatchSeconds);
        engine::GameObject* enemy = enemyHandle.Get();
        if (!enemyInRange || !enemy) co_return;
        const auto* controller = enemy->GetComponent<NeighbourController>();
        if (controller && controller->isAlert) co_return;
        if (!CanSeeEnemy(enemy)) continue;
        FreezeEnemy(*enemy);
        // With the trigger off, no new watch starts while the decision is pending. In this class
        // only ResumeEnemy and ResetValues turn it on again, so it stays off after the enemy has
        // been sent to the player.
        if (engine::Collider* own = OwnTrigger()) own->SetEnabled(false);
        co_return;
    }
}

bool SeeAndDistractEnemy::CanSeeEnemy(const engine::GameObject* target) {
    if (!target) return false;
    const PlayerController* player = playerController.Get();
    const engine::GameObject* eye = player ? player->pointForMyRaycast.Get() : nullptr;
    // Without a player or an eye point, the ray starts from this object.
    const glm::vec3 origin = eye ? eye->transform().position() : transform().position();
    // The aim point is raised by kAimHeight above the enemy's position.
    const glm::vec3 aim = target->transform().position() + glm::vec3(0.0f, kAimHeight, 0.0f);
    // Only these two layers can stop the ray: something on "House" in front of the enemy blocks
    // the view, while objects on other layers do not.
    const std::uint32_t mask = engine::Layers::GetMask({"House", "Enemy"});
    const auto rayHit = engine::Physics::Raycast(*this, origin, aim - origin, kRayLength, mask);
    if (!rayHit) {
        // Clears the stored hit, so that a miss does not leave the previous one behind.
        hit = RayHit{};
        return false;
    }
    hit = RayHit{rayHit->collider->gameObject(), rayHit->point, rayHit->distance};
    // The first thing hit must itself carry the enemy tag. Even with a clear line, a hidden player
    // or an enemy out of range counts as not seen.
    return rayHit->collider->CompareTag(Constant::TAG::ENEMY) && !AlertComponent::hidePlayer && enemyInRange;
}

void SeeAndDistractEnemy::FreezeEnemy(engine::GameObject& enemy) {
    const auto* controller = enemy.GetComponent<NeighbourController>();
    if (controller && controller->isAlert) return;
    // Remembers which enemy was slowed, so that ResumeEnemy restores that one without searching by
    // tag.
    frozen_ = &enemy;
    auto* agent = enemy.GetComponent<engine::NavMeshAgent>();
    engine::Animator* animator = EnemyAnimator(enemy);
    // Speed and animation state have to be read before the lines below overwrite them with 0 and
    // IDLE.
    tempNavAgentSpeed = agent ? agent->speed() : 0.0f;
    // The raw animator integer is kept, and ResumeEnemy casts it back to Enemy_States, so the
    // parameter must use that enum's values.
    enemyAnimationState = animator ? animator->GetInteger(kStateParameter) : 0;
    if (agent) agent->SetSpeed(0.0f);
    if (auto* animation = enemy.GetComponent<EnemyAnimationController>()) animation->ChnageAnimationState(Enemy_States::IDLE);
    Invoke("DecideOnEnemy", kFreezeSeconds);
}

void SeeAndDistractEnemy::DecideOnEnemy() {
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    const engine::GameObject* player = nullptr;
    if (const PlayerController* controller = playerController.Get()) player = controller->gameObject();
    // Sight is tested a second time because the player had kFreezeSeconds to hide or move away.
    if (enemy && player && CanSeeEnemy(enemy) && enemyInRange) {
        if (auto* patrol = enemy->GetComponent<WayPointMovement>()) {
            patrol->StopEncounterCode();
            patrol->DistractWithTrack(player->transform().position());
            // Returns without ResumeEnemy: the patrol now directs the enemy, and the saved speed
            // and state are not applied.
            return;
        }
        engine::Log::Warning(Describe() + ": the enemy has no WayPointMovement to send to the player");
    }
    ResumeEnemy();
}

void SeeAndDistractEnemy::ResumeEnemy() {
    if (engine::GameObject* enemy = frozen_.Get()) {
        if (auto* agent = enemy->GetComponent<engine::NavMeshAgent>()) agent->SetSpeed(tempNavAgentSpeed);
        if (auto* animation = enemy->GetComponent<EnemyAnimationController>())
            animation->ChnageAnimationState(static_cast<Enemy_States>(enemyAnimationState));
    }
    // Done even if the frozen enemy no longer exists, so that noticing can start again.
    if (engine::Collider* own = OwnTrigger()) own->SetEnabled(true);
}

engine::Collider* SeeAndDistractEnemy::OwnTrigger() const {
    // The player's body may share the object: the noticing range is the trigger one.
    for (auto* collider : gameObject()->GetComponents<engine::Collider>())
        if (collider->isTrigger) return collider;
    return nullptr;
}

void SeeAndDistractEnemy::ResetValues() {
    // Makes the component ready to notice again without touching the enemy or any scheduled
    // decision.
    if (engine::Collider* own = OwnTrigger()) own->SetEnabled(true);
    enemyInRange = false;
}

void SeeAndDistractEnemy::StopDistractCode() {
    // Drops the scheduled decision as well as the watch, whereas OnTriggerExit stops only the
    // watch.
    CancelInvoke();
    StopAllCoroutines();
}

}  // namespace game
