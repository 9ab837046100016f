/*
 * Walks a guard along its route as a chain of timed steps. Start passes the route to Init, which
 * queues a step through Move; MoveAfter waits and calls MoveToNextPosition, which switches on one
 * marker's trigger and sends the agent there. Contact with that trigger reaches OnTriggerEnter,
 * which switches it off and queues the next step with the marker's own wait. nextLocation ties the
 * halves together: the leg advances it, and an arrival counts only for the marker it names.
 */
#include "game/enemy/WayPointMovementNPC.h"

#include "game/core/Constant.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/WayPointNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <sstream>
#include <string>

namespace game {

namespace {
constexpr float kLegTurnSeconds = 0.2f;
constexpr float kArrivalTurnSeconds = 1.0f;
}  // namespace

void WayPointMovementNPC::Reflect(engine::TypeBuilder<WayPointMovementNPC>& type) {
    type.Field("isDeactive", &WayPointMovementNPC::isDeactive)
        .Field("isLoop", &WayPointMovementNPC::isLoop)
        .Field("NPC_Obj", &WayPointMovementNPC::NPC_Obj)
        .Field("wayPointsData", &WayPointMovementNPC::wayPointsData)
        .Field("nextLocation", &WayPointMovementNPC::nextLocation)
        .Field("currentLocation", &WayPointMovementNPC::currentLocation)
        .Field("NavAgent", &WayPointMovementNPC::NavAgent)
        .Field("npc_animationcontroller", &WayPointMovementNPC::npc_animationcontroller)
        .Field("npc_controller", &WayPointMovementNPC::npc_controller)
        .Field("isDistracted", &WayPointMovementNPC::isDistracted)
        .Field("distract_wayPoint", &WayPointMovementNPC::distract_wayPoint)
        .Method("MoveToNextPosition", &WayPointMovementNPC::MoveToNextPosition)
        .Method("redowayPointsMovementWithWait", &WayPointMovementNPC::redowayPointsMovementWithWait)
        .Method("Deactivate", &WayPointMovementNPC::Deactivate);
}

void WayPointMovementNPC::Awake() {
    NavAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    npc_animationcontroller = gameObject()->GetComponent<Animation_Controller>();
    npc_controller = gameObject()->GetComponent<NPC_Controller>();
}

// The patrol started here loops whatever isLoop held before. Init gets this object's own vector,
// so its copy is a self-assignment, which std::vector leaves unchanged.
void WayPointMovementNPC::Start() {
    Init(wayPointsData, true, kStartDelaySeconds);
}

void WayPointMovementNPC::Init(const std::vector<engine::Handle<WayPointNPC>>& pWayPointsData, bool pIsloop,
                               float startDelay) {
    wayPointsData = pWayPointsData;
    isLoop = pIsloop;
    // nextLocation is not reset, so a new route goes on from the stored index: with 1 stored, the
    // first leg of a four-marker route leads to entry 2.
    if (!wayPointsData.empty()) Move(startDelay);
}

void WayPointMovementNPC::Move(float waitTime) { StartCoroutine(MoveAfter(waitTime)); }

engine::Task WayPointMovementNPC::MoveAfter(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // The flag is read only when a wait ends. With a wait of 3 s, clearing it 1 s after a check
    // starts the leg 2 s later.
    if (isDeactive) {
        Move(waitTime);
        co_return;
    }
    MoveToNextPosition();
}

void WayPointMovementNPC::MoveToNextPosition() {
    const int count = static_cast<int>(wayPointsData.size());
    // Returning here queues no further step, so the patrol rests until Move or MoveToNextPosition
    // is called again.
    if (count == 0 || Stunned()) return;
    // With three markers, index 2 wraps to -1, so currentLocation becomes -1 and the leg leads to
    // 0. Without the loop the index stays 2 and the guard stays put.
    if (nextLocation >= count - 1) {
        if (!isLoop) return;
        nextLocation = -1;
    }
    currentLocation = nextLocation;
    nextLocation = currentLocation + 1;
    WayPointNPC* marker = MarkerAt(nextLocation);
    if (!marker) return;
    if (auto* box = marker->boxCollider()) box->SetEnabled(true);
    engine::NavMeshAgent* agent = NavAgent.Get();
    if (agent) agent->SetSpeed(marker->Navmesh_speed);
    SetState(*marker, false);
    TurnModelToLocalZero();
    if (agent && agent->enabled()) agent->SetDestination(marker->transform().position());
}

void WayPointMovementNPC::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::WAY_POINT)) return;
    // Contacts with other tagged markers are ignored; before the first leg the index is -1 and
    // MarkerAt gives null.
    WayPointNPC* marker = MarkerAt(nextLocation);
    if (!marker || marker->gameObject() != other.gameObject()) return;
    if (auto* box = marker->boxCollider()) box->SetEnabled(false);
    SetState(*marker, true);
    if (engine::GameObject* model = NPC_Obj.Get())
        engine::Tweens::RotateTo(*model, marker->transform().eulerAngles(), kArrivalTurnSeconds);
    // A route of one marker ends here, since its next leg would lead to the same place.
    if (wayPointsData.size() > 1) Move(marker->waitTime);
}

void WayPointMovementNPC::Distract(const glm::vec3& pointForDistraction) {
    if (const NPC_Controller* controller = npc_controller.Get(); controller && (controller->isAlert || controller->stunned))
        return;
    WayPointNPC* spare = distract_wayPoint.Get();
    if (!spare) {
        engine::Log::Warning(Describe() + ": distract_wayPoint is not set");
        return;
    }
    spare->transform().SetPosition(pointForDistraction);
    engine::NavMeshAgent* agent = NavAgent.Get();
    if (agent) agent->SetDestination(spare->transform().position());
    // MoveToNextPosition adds one before walking, so a guard distracted on its way to marker 2
    // stores 1 and later heads for 2 again.
    if (nextLocation > 0) --nextLocation;
    if (agent) agent->SetSpeed(spare->Navmesh_speed);
    SetState(*spare, false);
    isDistracted = true;
    TurnModelToLocalZero();
}

void WayPointMovementNPC::redowayPointsMovementWithWait(float t) {
    isDistracted = false;
    std::ostringstream text;
    text << "Value to time is " << t;
    engine::Log::Info(text.str());
    Move(t);
}

void WayPointMovementNPC::Deactivate() { isDeactive = true; }

// An index out of range gives null without a warning, because -1 is normal before the first leg;
// only an empty slot inside the route is logged.
WayPointNPC* WayPointMovementNPC::MarkerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(wayPointsData.size())) return nullptr;
    WayPointNPC* marker = wayPointsData[static_cast<std::size_t>(index)].Get();
    if (!marker) engine::Log::Warning(Describe() + ": route entry " + std::to_string(index) + " of wayPointsData is missing");
    return marker;
}

bool WayPointMovementNPC::Stunned() const {
    const NPC_Controller* controller = npc_controller.Get();
    return controller && controller->stunned;
}

void WayPointMovementNPC::SetState(const WayPointNPC& marker, bool onReach) {
    if (Animation_Controller* animation = npc_animationcontroller.Get())
        animation->ChangeAnimationState(onReach ? marker.Animation_OnReach_WayPoint : marker.Animation_toReach_WayPoint);
}

// Local zero lines the model up with its parent again, undoing the world rotation it was given on
// arrival at a marker.
void WayPointMovementNPC::TurnModelToLocalZero() {
    if (engine::GameObject* model = NPC_Obj.Get()) engine::Tweens::RotateToLocal(*model, glm::vec3(0.0f), kLegTurnSeconds);
}

}  // namespace game
