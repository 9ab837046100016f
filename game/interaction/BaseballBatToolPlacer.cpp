/*
 * Extends the base tool placement with a timed sequence. OnToolPlaced turns the view and schedules
 * two calls by name: ThrowBaseballBat releases the bat and pulls it away, then
 * DistractAllFloatingObjects gives the same bat to the flying objects' handler as their target.
 * Both read mObject when they run, not when they are scheduled.
 */
#include "game/interaction/BaseballBatToolPlacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constant.h"
#include "game/interaction/ViewTurn.h"
#include "game/levels/FlyingObjectsHandler.h"

namespace game {

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kThrowDelay = 1.0f;
constexpr float kDistractDelay = 2.0f;
// The minus sign turns the explosion's outward push into a pull toward its centre.
constexpr float kPullForce = -500.0f;
constexpr float kPullRadius = 10.0f;
constexpr const char* kFloatingTargetName = "targetForFloatingObjects";
}  // namespace

void BaseballBatToolPlacer::Reflect(engine::TypeBuilder<BaseballBatToolPlacer>& type) {
    type.Base<ToolPlacer>()
        .Field("pointForBaseballBatThrow", &BaseballBatToolPlacer::pointForBaseballBatThrow)
        .Field("targetForFloatingObjects", &BaseballBatToolPlacer::targetForFloatingObjects);
    type.Method("ThrowBaseballBat", &BaseballBatToolPlacer::ThrowBaseballBat)
        .Method("DistractAllFloatingObjects", &BaseballBatToolPlacer::DistractAllFloatingObjects);
}

void BaseballBatToolPlacer::Awake() {
    ToolPlacer::Awake();
    // Replaces any value the field had before; if the object is not found, the bat is thrown from
    // where it is.
    targetForFloatingObjects = scene().Find(kFloatingTargetName);
}

void BaseballBatToolPlacer::OnToolPlaced() {
    ToolPlacer::OnToolPlaced();
    engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    if (const engine::GameObject* point = pointForBaseballBatThrow.Get(); rig && point)
        TurnToward(*rig, rig->transform().position(), point->transform().position(), kTurnSeconds);
    // Both delays count from this call, not one after the other: the throw comes 0.5 s after the
    // view has finished turning, and the flying objects follow 1 s later.
    Invoke("ThrowBaseballBat", kThrowDelay);
    Invoke("DistractAllFloatingObjects", kDistractDelay);
}

void BaseballBatToolPlacer::ThrowBaseballBat() {
    engine::GameObject* bat = mObject.Get();
    if (!bat) return;
    if (const engine::GameObject* start = targetForFloatingObjects.Get()) bat->transform().SetPosition(start->transform().position());
    bat->SetParent(nullptr, true);
    auto* body = bat->GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Log::Warning(Describe() + ": the bat " + bat->Path() + " has no rigid body to throw");
        return;
    }
    const engine::GameObject* point = pointForBaseballBatThrow.Get();
    // Without a throw point the centre is the bat's own position, so there is no separate spot to
    // pull it toward.
    const glm::vec3 centre = point ? point->transform().position() : bat->transform().position();
    body->AddExplosionForce(kPullForce, centre, kPullRadius);
    body->SetUseGravity(true);
}

void BaseballBatToolPlacer::DistractAllFloatingObjects() {
    auto* handler = scene().FindObjectOfType<FlyingObjectsHandler>();
    if (!handler) {
        engine::Log::Warning(Describe() + ": no live FlyingObjectsHandler to send at the bat");
        return;
    }
    // With no bat the handler keeps the target it already has and still throws.
    if (engine::GameObject* bat = mObject.Get()) handler->pointToThrow = bat;
    handler->ThrowObjects();
}

}  // namespace game
