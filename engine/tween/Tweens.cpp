/*
 * Turns each call of the game-facing tween functions into a TweenSettings value and queues it on
 * the target's engine. Make fills in what the calls share, Queue finds the TweenSystem through the
 * target's scene and hands the settings over. Nothing moves here: the target is first read and
 * written in a later pass of the system.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

#include <string>
#include <utility>

namespace engine {
namespace {

// Looks the module up on every call, so nothing is cached per target. The operation name serves
// only the error message.
TweenSystem* SystemOf(const GameObject& target, const char* operation) {
    TweenSystem* system = target.scene().engine().GetModule<TweenSystem>();
    if (!system) Log::Error(std::string("Tweens::") + operation + " on " + target.Path() + ": the engine has no TweenSystem module");
    return system;
}

// An empty handle comes back when the module is absent, so callers get a result in either case.
TweenHandle Queue(GameObject& target, const char* operation, TweenSettings settings, std::function<void(float)> onValue = {}) {
    TweenSystem* system = SystemOf(target, operation);
    if (!system) return {};
    return system->Add(target, settings, std::move(onValue));
}

// The fields not set here keep their defaults, and the returned builder can still change them
// before the tween starts.
TweenSettings Make(TweenOp op, const glm::vec3& to, float seconds) {
    TweenSettings settings;
    settings.op = op;
    settings.to = to;
    settings.timeOrSpeed = seconds;
    return settings;
}

}  // namespace

TweenHandle Tweens::MoveTo(GameObject& target, const glm::vec3& worldPosition, float seconds) {
    return Queue(target, "MoveTo", Make(TweenOp::MoveWorld, worldPosition, seconds));
}

TweenHandle Tweens::MoveTo(GameObject& target, const GameObject& destination, float seconds) {
    TweenSettings settings = Make(TweenOp::MoveToObject, glm::vec3(0.0f), seconds);
    // The cast is needed because the handle takes a non-const object; the tween only reads the
    // destination's position. If the object is gone when the tween starts, the move is dropped
    // with a warning.
    settings.toObject = Handle<GameObject>(const_cast<GameObject*>(&destination));
    return Queue(target, "MoveTo", settings);
}

TweenHandle Tweens::MoveToLocal(GameObject& target, const glm::vec3& localPosition, float seconds) {
    return Queue(target, "MoveToLocal", Make(TweenOp::MoveLocal, localPosition, seconds));
}

TweenHandle Tweens::MoveToY(GameObject& target, float worldY, float seconds) {
    // Only y is used. The fixed zeros keep two equal calls identical, so the second is dropped
    // while the first runs.
    return Queue(target, "MoveToY", Make(TweenOp::MoveWorldY, glm::vec3(0.0f, worldY, 0.0f), seconds));
}

TweenHandle Tweens::RotateTo(GameObject& target, const glm::vec3& worldEulerDegrees, float seconds) {
    return Queue(target, "RotateTo", Make(TweenOp::RotateWorld, worldEulerDegrees, seconds));
}

TweenHandle Tweens::RotateToLocal(GameObject& target, const glm::vec3& localEulerDegrees, float seconds) {
    return Queue(target, "RotateToLocal", Make(TweenOp::RotateLocal, localEulerDegrees, seconds));
}

// The amount stays in turns here; Start multiplies it by 360.
TweenHandle Tweens::RotateBy(GameObject& target, const glm::vec3& turns, float seconds) {
    return Queue(target, "RotateBy", Make(TweenOp::RotateBy, turns, seconds));
}

TweenHandle Tweens::ScaleTo(GameObject& target, const glm::vec3& localScale, float seconds) {
    return Queue(target, "ScaleTo", Make(TweenOp::ScaleTo, localScale, seconds));
}

TweenHandle Tweens::ShakePosition(GameObject& target, const glm::vec3& amount, float seconds) {
    return Queue(target, "ShakePosition", Make(TweenOp::ShakePosition, amount, seconds));
}

TweenHandle Tweens::ShakeRotation(GameObject& target, const glm::vec3& amountDegrees, float seconds) {
    return Queue(target, "ShakeRotation", Make(TweenOp::ShakeRotation, amountDegrees, seconds));
}

TweenHandle Tweens::ShakeScale(GameObject& target, const glm::vec3& amount, float seconds) {
    return Queue(target, "ShakeScale", Make(TweenOp::ShakeScale, amount, seconds));
}

// The callback travels beside the settings because std::function has no equality, which the
// comparison of settings needs. The owner's transform is not touched.
TweenHandle Tweens::Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> onValue) {
    TweenSettings settings = Make(TweenOp::Value, glm::vec3(0.0f), seconds);
    settings.valueFrom = from;
    settings.valueTo = to;
    return Queue(owner, "Value", settings, std::move(onValue));
}

void Tweens::Kill(GameObject& target) {
    if (TweenSystem* system = SystemOf(target, "Kill")) system->Kill(target);
}

int Tweens::Count(const GameObject& target) {
    TweenSystem* system = SystemOf(target, "Count");
    return system ? system->CountFor(target) : 0;
}

}  // namespace engine
