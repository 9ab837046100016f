/*
 * Carries queued tweens through their life, from waiting for a delay to the last write and the
 * completion call. Add only stores a state; Advance then lets Start fix the start, change and end
 * values with the duration, and Step turns elapsed time into a progress for WriteProgress or
 * finishes through WriteEnd and DeliverCompletion. Ending a tween just sets its finished flag,
 * which the loops and counts skip. Entries leave the list at the end of a pass or after a scene
 * load, so code called during a pass may add or kill tweens while Advance is walking the list.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

std::string Subject(const GameObject& target) { return "tween on " + target.Path(); }

bool IsShake(TweenOp op) {
    return op == TweenOp::ShakePosition || op == TweenOp::ShakeRotation || op == TweenOp::ShakeScale;
}

// Signed change per axis, not the target angle: from 350 to 10 degrees gives +20 rather than -340.
glm::vec3 ShorterWay(const glm::vec3& from, const glm::vec3& to) {
    return {math::DeltaAngle(from.x, to.x), math::DeltaAngle(from.y, to.y), math::DeltaAngle(from.z, to.z)};
}

// Axes without an amount draw nothing, so unused axes do not shift the generator's sequence.
glm::vec3 RandomOffset(const glm::vec3& amount) {
    glm::vec3 offset(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // The sign of an amount does not matter: -2 and 2 both draw from -2 to 2, and the lower
        // bound stays below the upper one.
        const float a = std::abs(amount[axis]);
        if (a > 0.0f) offset[axis] = Random::Range(-a, a);
    }
    return offset;
}

// Reads the position afresh on each write, so x and z changes made by other code between passes
// survive.
void SetWorldY(Transform& transform, float y) {
    glm::vec3 p = transform.position();
    p.y = y;
    transform.SetPosition(p);
}

// Inactive targets and templates (outside the live scene) hold their tweens.
bool Runs(const GameObject& target) { return target.activeInHierarchy() && !target.isDetached(); }

// fmod keeps the sign and drops whole turns: 810 degrees becomes 90, and -3600 becomes zero.
glm::vec3 WrapTurns(const glm::vec3& degrees) {
    return {std::fmod(degrees.x, 360.0f), std::fmod(degrees.y, 360.0f), std::fmod(degrees.z, 360.0f)};
}

}  // namespace

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

void TweenSystem::OnAdded(Engine& engine) { engine_ = &engine; }

// Does nothing until OnAdded has supplied the engine, since the frame times come from its clock.
void TweenSystem::OnAfterUpdate() {
    if (!engine_) return;
    Advance(engine_->time().DeltaTime(), engine_->time().UnscaledDeltaTime());
}

void TweenSystem::OnSceneLoaded() {
    // The old scene's objects are gone: drop their tweens now rather than at the next pass.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->finished || !t->target.Get(); });
}

// Reads nothing from the target but its identity; start values are taken later, in Start. The list
// owns the state and the returned handle only observes it, so dropping the handle does not stop
// the tween.
TweenHandle TweenSystem::Add(GameObject& target, const TweenSettings& settings, std::function<void(float)> onValue) {
    auto state = std::make_shared<TweenState>();
    state->id = nextId_++;
    state->target = Handle<GameObject>(&target);
    state->settings = settings;
    state->onValue = std::move(onValue);
    tweens_.push_back(state);
    return TweenHandle(state);
}

// Marks the tweens instead of erasing them, so a completion call may use it in the middle of a
// pass. Waiting tweens are ended as well as running ones.
void TweenSystem::Kill(const GameObject& target) {
    const ObjectId id = target.Id();
    for (auto& tween : tweens_)
        if (tween->target.Id() == id) tween->finished = true;
}

int TweenSystem::CountFor(const GameObject& target) const {
    const ObjectId id = target.Id();
    int count = 0;
    for (const auto& tween : tweens_)
        if (!tween->finished && tween->target.Id() == id) ++count;
    return count;
}

// Finished entries can linger until the end of a pass, so the size of the list would count too
// many.
std::size_t TweenSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const std::shared_ptr<TweenState>& t) { return !t->finished; }));
}

void TweenSystem::Advance(float scaledSeconds, float unscaledSeconds) {
    // Tweens made during this pass (by completion calls) wait for the next one.
    const std::size_t count = tweens_.size();

    // Starts first, so that of two same-kind tweens starting in one pass the older never writes.
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.finished || tween.started) continue;
        GameObject* target = tween.target.Get();
        if (!target) {
            tween.finished = true;
            continue;
        }
        if (!Runs(*target)) continue;
        // The delay runs on the same clock as the tween itself. With a delay of 0.5 and 0.48
        // already waited, a frame of 0.05 brings this to 0.53 and the tween starts.
        tween.waited += tween.settings.ignoreTimeScale ? unscaledSeconds : scaledSeconds;
        if (tween.waited >= tween.settings.delay) Start(tween, *target);
    }

    for (std::size_t i = 0; i < count; ++i) {
        // A local owner: a completion call may add tweens and grow the list.
        const std::shared_ptr<TweenState> tween = tweens_[i];
        // Also skips tweens that Start has just stopped or dropped, and those killed by a call
        // made earlier in this loop.
        if (tween->finished || !tween->started) continue;
        GameObject* target = tween->target.Get();
        if (!target) {
            tween->finished = true;
            continue;
        }
        if (!Runs(*target)) continue;
        if (tween->firstStep) {
            tween->firstStep = false;
            // This frame's time is already inside waited, so elapsed is set and not added to. A
            // wait of 0.53 against a delay of 0.5 leaves 0.03 seconds; without a delay the whole
            // frame counts.
            tween->elapsed = tween->waited - tween->settings.delay;
        } else {
            tween->elapsed += tween->settings.ignoreTimeScale ? unscaledSeconds : scaledSeconds;
        }
        Step(*tween, *target);
    }

    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->finished; });
}

// Resolves everything Step needs but writes nothing to the target. The early returns leave started
// false and finished true, so the second loop of Advance skips the tween and the end of the pass
// removes it, with no completion call.
void TweenSystem::Start(TweenState& tween, GameObject& target) {
    const TweenSettings& s = tween.settings;
    // Checked before the conflict search, so a move that cannot run does not stop one that is
    // running.
    if (s.op == TweenOp::MoveToObject && !s.toObject.Get()) {
        Log::Warning(Subject(target) + ": the destination object is gone; the move is dropped");
        tween.finished = true;
        return;
    }
    const TweenKind kind = KindOf(s.op);
    if (kind != TweenKind::Value) {
        const ObjectId id = target.Id();
        // Looks for an identical tween before ending any, so a dropped newcomer leaves the running
        // one untouched. Every setting is compared, so a different ease or delay alone makes the
        // newcomer a replacement.
        for (const auto& other : tweens_) {
            if (other.get() == &tween || other->finished || !other->started) continue;
            if (other->target.Id() != id || KindOf(other->settings.op) != kind) continue;
            if (other->settings == s) {
                tween.finished = true;  // an identical tween is already running
                return;
            }
        }
        for (const auto& other : tweens_) {
            if (other.get() == &tween || other->finished || !other->started) continue;
            if (other->target.Id() == id && KindOf(other->settings.op) == kind) other->finished = true;
        }
    }

    Transform& t = target.transform();
    float distance = 0.0f;
    switch (s.op) {
        case TweenOp::MoveWorld:
        case TweenOp::MoveToObject: {
            const glm::vec3 destination = s.op == TweenOp::MoveToObject ? s.toObject.Get()->transform().position() : s.to;
            tween.from = t.position();
            tween.end = destination;
            tween.delta = destination - tween.from;
            distance = glm::length(tween.delta);
            break;
        }
        case TweenOp::MoveLocal:
            tween.from = t.localPosition();
            tween.end = s.to;
            tween.delta = s.to - tween.from;
            distance = glm::length(tween.delta);
            break;
        case TweenOp::MoveWorldY:
            // Only y is filled in, which makes the distance for speed-based tweens purely
            // vertical.
            tween.from = glm::vec3(0.0f, t.position().y, 0.0f);
            tween.end = glm::vec3(0.0f, s.to.y, 0.0f);
            tween.delta = tween.end - tween.from;
            distance = std::abs(tween.delta.y);
            break;
        case TweenOp::RotateWorld:
        case TweenOp::RotateLocal: {
            const bool world = s.op == TweenOp::RotateWorld;
            // The quaternion is kept beside the Euler angles so that a return to the start
            // restores the exact rotation without a conversion through angles.
            tween.fromRotation = world ? t.rotation() : t.localRotation();
            tween.from = world ? t.eulerAngles() : t.localEulerAngles();
            // The end keeps the angles as requested, while the steps run along the shorter change.
            // From 350 to 10 they climb towards 370, and the last write sets 10.
            tween.end = s.to;
            tween.delta = ShorterWay(tween.from, s.to);
            // One length over all three axes: a change of (30, 40, 0) is 50 degrees, which at 25
            // degrees per second takes 2 seconds.
            distance = glm::length(tween.delta);
            break;
        }
        case TweenOp::RotateBy:
            tween.fromRotation = t.localRotation();
            // Turns become degrees here. The end value stays unset because WriteEnd works it out
            // from the start rotation and this change.
            tween.delta = s.to * 360.0f;
            distance = glm::length(tween.delta);
            break;
        case TweenOp::ScaleTo:
            tween.from = t.localScale();
            tween.end = s.to;
            tween.delta = s.to - tween.from;
            distance = glm::length(tween.delta);
            break;
        case TweenOp::ShakePosition:
            // Shakes set no change and no end value; they always finish on the start value. The
            // length of the amount stands in as the distance when the tween is speed-based.
            tween.from = t.localPosition();
            distance = glm::length(s.to);
            break;
        case TweenOp::ShakeRotation:
            tween.fromRotation = t.localRotation();
            tween.from = t.localEulerAngles();
            distance = glm::length(s.to);
            break;
        case TweenOp::ShakeScale:
            tween.from = t.localScale();
            distance = glm::length(s.to);
            break;
        case TweenOp::Value:
            tween.from = glm::vec3(s.valueFrom, 0.0f, 0.0f);
            tween.end = glm::vec3(s.valueTo, 0.0f, 0.0f);
            tween.delta = tween.end - tween.from;
            distance = std::abs(tween.delta.x);
            break;
    }

    // The duration covers one way only; a ping-pong cycle takes twice as long. A negative time
    // counts as zero, and a speed-based tween already at its target also gets zero, so both end in
    // their first step unless they loop endlessly.
    if (!s.speedBased) {
        tween.duration = std::max(0.0f, s.timeOrSpeed);
    } else if (s.timeOrSpeed > 0.0f) {
        tween.duration = distance / s.timeOrSpeed;
    } else {
        Log::Warning(Subject(target) + ": speed " + std::to_string(s.timeOrSpeed) + " is not positive; the tween ends at once");
        tween.duration = 0.0f;
    }
    tween.started = true;
    tween.firstStep = true;
}

// Derives the progress from total elapsed time, so a long frame may skip whole cycles without
// drifting. Ping-pong with 2 seconds one way and 3 loops has a cycle of 4 and ends at 12.
void TweenSystem::Step(TweenState& tween, GameObject& target) {
    const TweenSettings& s = tween.settings;
    const bool shake = IsShake(s.op);
    const bool looping = s.loopType != LoopType::None;
    // A shake already returns to its start value, so ping-pong adds no way back: each cycle begins
    // again at the full amount.
    const bool pingPong = s.loopType == LoopType::PingPong && !shake;
    const double oneWay = tween.duration;
    const double cycle = pingPong ? 2.0 * oneWay : oneWay;
    const bool endless = looping && s.loops < 0;
    // A loop count of zero still plays one cycle, and without a loop type the count is ignored.
    const int cycles = looping ? std::max(1, s.loops) : 1;

    if (!endless && tween.elapsed >= cycle * cycles) {
        WriteEnd(tween, target, pingPong || shake);
        // Set before the completion call, so the receiver no longer finds this tween in the
        // counts.
        tween.finished = true;
        DeliverCompletion(tween, target);
        return;
    }
    // Has to come before the fmod and the divisions below, which give no usable number for a zero
    // length.
    if (cycle <= 0.0) {
        // An endless loop of zero length: it rests on its end value.
        WriteEnd(tween, target, pingPong || shake);
        return;
    }
    const double phase = std::fmod(tween.elapsed, cycle);
    double progress = phase / oneWay;
    // The way back mirrors the way out: with 2 seconds one way, elapsed 7 gives phase 3 and
    // progress (4 - 3) / 2 = 0.5.
    if (pingPong && phase > oneWay) progress = (cycle - phase) / oneWay;
    WriteProgress(tween, target, static_cast<float>(progress));
}

// Computes each value from the stored start and not from the last written one, so rounding does
// not build up over frames. Other code's writes to the same property are overwritten at the next
// step.
void TweenSystem::WriteProgress(TweenState& tween, GameObject& target, float progress) {
    const TweenSettings& s = tween.settings;
    Transform& t = target.transform();
    const float f = EaseValue(s.ease, progress);
    // Shakes fall off linearly whatever the ease.
    const glm::vec3 shakeAmount = s.to * (1.0f - std::clamp(progress, 0.0f, 1.0f));
    switch (s.op) {
        case TweenOp::MoveWorld:
        case TweenOp::MoveToObject:
            t.SetPosition(tween.from + tween.delta * f);
            break;
        case TweenOp::MoveLocal:
            t.SetLocalPosition(tween.from + tween.delta * f);
            break;
        case TweenOp::MoveWorldY:
            SetWorldY(t, tween.from.y + tween.delta.y * f);
            break;
        case TweenOp::RotateWorld:
            t.SetEulerAngles(tween.from + tween.delta * f);
            break;
        case TweenOp::RotateLocal:
            t.SetLocalEulerAngles(tween.from + tween.delta * f);
            break;
        case TweenOp::RotateBy:
            // Multiplying on the right turns about the object's own axes. The angle itself grows
            // with progress, so several turns play out in full; a blend between two rotations
            // would see whole turns as no movement.
            t.SetLocalRotation(tween.fromRotation * math::EulerToQuat(tween.delta * f));
            break;
        case TweenOp::ScaleTo:
            t.SetLocalScale(tween.from + tween.delta * f);
            break;
        case TweenOp::ShakePosition:
            t.SetLocalPosition(tween.from + RandomOffset(shakeAmount));
            break;
        case TweenOp::ShakeRotation:
            t.SetLocalEulerAngles(tween.from + RandomOffset(shakeAmount));
            break;
        case TweenOp::ShakeScale:
            t.SetLocalScale(tween.from + RandomOffset(shakeAmount));
            break;
        case TweenOp::Value:
            if (tween.onValue) tween.onValue(tween.from.x + tween.delta.x * f);
            break;
    }
}

// Writes the stored values instead of start plus change, which could miss the end by a rounding
// error. Shakes must come with atStart true, because their end value is never set.
void TweenSystem::WriteEnd(TweenState& tween, GameObject& target, bool atStart) {
    const TweenSettings& s = tween.settings;
    Transform& t = target.transform();
    switch (s.op) {
        case TweenOp::MoveWorld:
        case TweenOp::MoveToObject:
            t.SetPosition(atStart ? tween.from : tween.end);
            break;
        case TweenOp::MoveLocal:
        case TweenOp::ShakePosition:
            t.SetLocalPosition(atStart ? tween.from : tween.end);
            break;
        case TweenOp::MoveWorldY:
            SetWorldY(t, atStart ? tween.from.y : tween.end.y);
            break;
        case TweenOp::RotateWorld:
            if (atStart) {
                t.SetRotation(tween.fromRotation);
            } else {
                t.SetEulerAngles(tween.end);
            }
            break;
        case TweenOp::RotateLocal:
        case TweenOp::ShakeRotation:
            if (atStart) {
                t.SetLocalRotation(tween.fromRotation);
            } else {
                t.SetLocalEulerAngles(tween.end);
            }
            break;
        case TweenOp::RotateBy:
            // Whole turns land back on the start rotation exactly.
            t.SetLocalRotation(atStart ? tween.fromRotation : tween.fromRotation * math::EulerToQuat(WrapTurns(tween.delta)));
            break;
        case TweenOp::ScaleTo:
        case TweenOp::ShakeScale:
            t.SetLocalScale(atStart ? tween.from : tween.end);
            break;
        case TweenOp::Value:
            if (tween.onValue) tween.onValue(atStart ? tween.from.x : tween.end.x);
            break;
    }
}

// Finds the method by name through the type information and calls it on every component of the
// receiver that has it, not just the first. Advance holds its own pointer to the tween, so the
// settings stay valid while the calls run.
void TweenSystem::DeliverCompletion(const TweenState& tween, GameObject& target) {
    const TweenSettings& s = tween.settings;
    if (s.onComplete.empty()) return;
    GameObject* receiver = &target;
    // An id that was never set means the tweened object itself; an id whose object has gone is
    // reported instead of falling back to it.
    if (!s.onCompleteTarget.Id().IsEmpty()) {
        receiver = s.onCompleteTarget.Get();
        if (!receiver) {
            Log::Warning(Subject(target) + ": the receiver of completion call '" + s.onComplete + "' is gone");
            return;
        }
    }
    // A snapshot: the call may add or remove components.
    std::vector<Handle<Component>> components;
    for (const auto& component : receiver->components()) components.emplace_back(component.get());
    bool delivered = false;
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        // An earlier call in this loop may have destroyed the component.
        if (!component) continue;
        const TypeInfo* type = component->Type();
        const MethodInfo* method = type ? type->FindMethod(s.onComplete) : nullptr;
        if (!method || method->arg != ArgKind::None) continue;
        delivered = true;
        method->call(*component, MethodArg{});
    }
    // True only when no method was called, so nothing here has had a chance to destroy the
    // receiver named in the message.
    if (!delivered) {
        Log::Warning(Subject(target) + ": no component of " + receiver->Path() + " has a parameterless method '" +
                     s.onComplete + "' for the completion call");
    }
}

}  // namespace engine
