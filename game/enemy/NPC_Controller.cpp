/*
 * Runs a guard through taps, a chase and a stun. Alert and Stunned each set a flag, take the
 * patrol route off its work and start a coroutine. The chase reads both flags at the top of each
 * pass, so clearing isAlert or setting stunned is how the rest of the class ends it. GiveUp hands
 * the guard back to its route, while Stun puts back the agent speed and animation state that
 * Stunned saved. Start must run first, because the route is reached through a handle filled there.
 */
#include "game/enemy/NPC_Controller.h"

#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/WayPointMovementNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"

#include <glm/geometric.hpp>
#include <string>

namespace game {

namespace {
constexpr float kTurnFactorPerSecond = 0.2f;
}

void NPC_Controller::Reflect(engine::TypeBuilder<NPC_Controller>& type) {
    // The string "DropPocketObject" registered below must stay the same as the one OnMouseDown
    // passes to Invoke, which finds the method by name.
    type.Field("wayPointMovement", &NPC_Controller::wayPointMovement)
        .Field("NavAgent", &NPC_Controller::NavAgent)
        .Field("distanceForPlayerCatch", &NPC_Controller::distanceForPlayerCatch)
        .Field("escapeRange", &NPC_Controller::escapeRange)
        .Field("npcAnimationController", &NPC_Controller::npcAnimationController)
        .Field("soundMgr", &NPC_Controller::soundMgr)
        .Field("isAlert", &NPC_Controller::isAlert)
        .Field("stunned", &NPC_Controller::stunned)
        .Field("PocketObject", &NPC_Controller::PocketObject)
        .Field("NPC_rehabilate_State", &NPC_Controller::NPC_rehabilate_State)
        .Field("NPC_rehabilate_NavAgentSpeed", &NPC_Controller::NPC_rehabilate_NavAgentSpeed)
        .Field("Target", &NPC_Controller::Target)
        .Method("Stunned", &NPC_Controller::Stunned)
        .Method("onLevelFailed", &NPC_Controller::onLevelFailed)
        .Method("DropPocketObject", &NPC_Controller::DropPocketObject);
}

void NPC_Controller::Start() {
    // Replaces any value the reflected field was given before start.
    wayPointMovement = gameObject()->GetComponent<WayPointMovementNPC>();
    soundMgr = scene().FindObjectOfType<SoundManager>();
}

void NPC_Controller::OnMouseDown() {
    // Taps count only while the guard is neither chasing nor stunned.
    if (isAlert || stunned) return;
    if (gameObject()->CompareTag(Constant::TAG::Penelope)) {
        const engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER);
        if (player) {
            // The player's position is read once, so the guards are all sent to where the player
            // stood at the tap and do not follow later moves.
            const glm::vec3 spot = player->transform().position();
            for (engine::GameObject* guard : scene().FindGameObjectsWithTag(Constant::TAG::NPC))
                if (auto* route = guard->GetComponent<WayPointMovementNPC>()) route->Distract(spot);
        } else {
            engine::Log::Warning(Describe() + ": no player (object tagged Player) to call the guards to");
        }
    }
    const engine::GameObject* pocket = PocketObject.Get();
    // The drop clears the item's parent, so an item without a parent counts as already dropped and
    // is not scheduled again.
    if (pocket && pocket->parent()) Invoke("DropPocketObject", kPocketDropSeconds);
}

void NPC_Controller::DropPocketObject() {
    engine::GameObject* pocket = PocketObject.Get();
    // The handle is read again here because three seconds have passed since the tap.
    if (!pocket) return;
    pocket->SetActive(true);
    pocket->SetParent(nullptr, true);
}

void NPC_Controller::Alert(engine::GameObject* pTarget) {
    if (isAlert || stunned) return;
    Target = pTarget;
    isAlert = true;
    // The route is disabled before the chase starts, so that patrol and chase do not both steer
    // the same agent.
    if (auto* route = wayPointMovement.Get()) route->SetEnabled(false);
    StartCoroutine(Chase());
}

engine::Task NPC_Controller::Chase() {
    while (true) {
        // Reached after a catch or once a stun has begun. Stun keeps the flag set for
        // kRecoverSeconds beyond its own time, far longer than the gap between passes, so a
        // running chase meets it.
        if (!isAlert || stunned) {
            co_await engine::WaitSeconds(kPassSeconds);
            co_return;
        }
        // Agent and target are fetched anew on each pass instead of being kept across the waits,
        // and each use below copes with either one being null.
        engine::NavMeshAgent* agent = Agent();
        engine::GameObject* target = Target.Get();
        if (agent) agent->SetSpeed(kChaseSpeed);
        SetState(ANIMATION_STATES::RUN);
        if (agent && agent->enabled() && target) agent->SetDestination(target->transform().position());
        // The limit is on the path still to walk, not the straight line. With the default 35, a
        // remaining 35 keeps the chase going and 36 ends it.
        if (agent && agent->isOnNavMesh() && agent->remainingDistance() > escapeRange) {
            co_await engine::WaitNextFrame();
            GiveUp();
            co_return;
        }
        if (target) {
            glm::vec3 direction = target->transform().position() - transform().position();
            // Dropping the height keeps the guard upright when the target stands higher or lower.
            direction.y = 0.0f;
            // A direction of almost no length gives no heading to turn to, so the rotation is left
            // alone when the guard is on top of the target.
            if (glm::length(direction) > 1e-4f) {
                const glm::quat facing = engine::math::LookRotation(direction);
                const float factor = kTurnFactorPerSecond * time().DeltaTime();
                transform().SetRotation(engine::math::Slerp(transform().rotation(), facing, factor));
            }
            // Height counts here, unlike in the turn above: with the default 1.25, a target
            // straight overhead by 1.3 is not caught. A catch only clears the flag, and the next
            // pass ends the loop.
            if (glm::distance(transform().position(), target->transform().position()) <= distanceForPlayerCatch) {
                isAlert = false;
                engine::Log::Info("You Caught.....");
            }
        }
        co_await engine::WaitSeconds(kPassSeconds);
    }
}

void NPC_Controller::GiveUp() {
    isAlert = false;
    Target = nullptr;
    if (auto* route = wayPointMovement.Get()) {
        route->SetEnabled(true);
        route->redowayPointsMovementWithWait(2.0f);
    }
    // Making the guard's own position the destination replaces the last chase point, which the
    // agent would otherwise keep walking to.
    if (engine::NavMeshAgent* agent = Agent(); agent && agent->enabled()) agent->SetDestination(transform().position());
}

void NPC_Controller::Stunned(float stunTime) {
    if (auto* route = wayPointMovement.Get()) route->isDeactive = true;
    engine::NavMeshAgent* agent = Agent();
    // Speed and animation state must be saved before the speed is set to 0 below, or Stun would
    // restore the 0.
    NPC_rehabilate_NavAgentSpeed = agent ? agent->speed() : 0.0f;
    if (const Animation_Controller* animation = npcAnimationController.Get()) NPC_rehabilate_State = animation->Curr_State;
    if (agent) agent->SetSpeed(0.0f);
    stunned = true;
    StartCoroutine(Stun(stunTime));
}

engine::Task NPC_Controller::Stun(float stunTime) {
    co_await engine::WaitSeconds(stunTime);
    // Recovery has two stages. After Stunned(3) the old animation state returns at 3 s, but speed,
    // taps and route wait until 7 s.
    SetState(NPC_rehabilate_State);
    co_await engine::WaitSeconds(kRecoverSeconds);
    const Animation_Controller* animation = npcAnimationController.Get();
    // -1 in the log means that there is no animation controller to read.
    const int current = animation ? static_cast<int>(animation->Curr_State) : -1;
    engine::Log::Info(std::to_string(static_cast<int>(NPC_rehabilate_State)) + " and " + std::to_string(current));
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(NPC_rehabilate_NavAgentSpeed);
    stunned = false;
    if (auto* route = wayPointMovement.Get()) route->isDeactive = false;
}

void NPC_Controller::SetState(ANIMATION_STATES state) {
    if (Animation_Controller* animation = npcAnimationController.Get()) animation->ChangeAnimationState(state);
}

engine::NavMeshAgent* NPC_Controller::Agent() const {
    // The assigned agent wins, and the one on this object is the fallback. The result can still be
    // null, so callers check it.
    if (engine::NavMeshAgent* agent = NavAgent.Get()) return agent;
    return gameObject()->GetComponent<engine::NavMeshAgent>();
}

}  // namespace game
