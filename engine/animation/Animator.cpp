/*
 * Runs a state machine of clips on one object. Awake registers the component with the
 * AnimatorSystem and loads its controller once; AnimateFrame then tests the transitions, advances
 * the state's time and writes the resulting offsets through pose_. The parameter calls look a name
 * up in the controller and use the slot with the same index in parameters_, which the transition
 * conditions read. Restart resets playback and bumps generation_, and that counter is how a frame
 * in progress learns that an event callback has restarted the animator.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "a float";
        case AnimatorParameterType::Int: return "an int";
        case AnimatorParameterType::Bool: return "a bool";
        case AnimatorParameterType::Trigger: return "a trigger";
    }
    return "unknown";
}

// A side without an offset counts as zero, so a state that lacks a curve fades to or from the base
// pose: (2, 0, 0) to nothing at weight 0.25 gives (1.5, 0, 0). With neither side the result stays
// empty.
std::optional<glm::vec3> Blend(const std::optional<glm::vec3>& from, const std::optional<glm::vec3>& to, float weight) {
    if (!from && !to) return std::nullopt;
    return glm::mix(from.value_or(glm::vec3(0.0f)), to.value_or(glm::vec3(0.0f)), weight);
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.PathField("controller", &Animator::controllerName_)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("weight", &Animator::weight)
        .Field("updateMode", &Animator::updateMode)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetController", &Animator::SetController);
}

void Animator::Awake() {
    if (!registered_) {
        registered_ = true;
        if (auto* system = engine().GetModule<AnimatorSystem>()) {
            system->Register(*this);
        } else {
            Log::Warning(Describe() + ": the engine has no AnimatorSystem module; the animator stays still");
        }
    }
    EnsureController();
}

void Animator::OnActivatedInHierarchy() { Restart(); }

// controllerTried_ is set before loading, so a name that fails to load is tried once and not again
// on every parameter call. SetController is the way to make another attempt.
void Animator::EnsureController() {
    if (controllerTried_) return;
    controllerTried_ = true;
    controller_ = Load(controllerName_);
    Restart();
}

// Returns a pointer that this class keeps but never frees. An empty name gives null without a log
// line; an asset without states is refused because Restart needs a default state to enter.
const AnimatorController* Animator::Load(const std::string& assetName) {
    if (assetName.empty()) return nullptr;
    auto* system = engine().GetModule<AnimatorSystem>();
    if (!system) return nullptr;
    const AnimatorController* asset = system->library().Get(assetName);
    if (asset && !asset->HasStateMachine()) {
        Log::Error(Describe() + ": " + asset->label() + " has no states to play");
        return nullptr;
    }
    return asset;
}

bool Animator::SetController(const std::string& assetName) {
    controllerTried_ = true;
    controllerName_ = assetName;
    controller_ = Load(assetName);
    Restart();
    return controller_ != nullptr;
}

void Animator::Restart() {
    ++generation_;
    state_ = -1;
    stateTime_ = 0.0;
    fadeRemaining_ = 0.0f;
    // With no last offsets, a transition on the first frame after a restart fades from zero and
    // not from the pose held before.
    lastPosition_.reset();
    lastRotation_.reset();
    parameters_.clear();
    if (!controller_) return;
    // Values are pushed in the controller's order: index i must mean the same parameter in both
    // lists, since Parameter and ConditionsHold index them side by side.
    for (const AnimatorParameter& p : controller_->parameters()) {
        ParameterValue value;
        value.number = p.defaultFloat;
        value.integer = p.defaultInt;
        value.flag = p.defaultBool;
        parameters_.push_back(value);
    }
    state_ = controller_->defaultState();
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(text);
}

// Finds the value slot for a name and type, or warns and returns null, which setters treat as
// nothing to do and getters as zero or false. It loads the controller first if that has not been
// tried, which is why the const getters cast. The pointer is into parameters_ and lasts only until
// the next Restart.
Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* operation) {
    EnsureController();
    const std::string text(name);
    if (!controller_) {
        WarnOnce("\n", Describe() + ": no animation controller is playing; " + operation + "(\"" + text + "\") is ignored");
        return nullptr;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce(text, Describe() + ": controller '" + controllerName_ + "' has no parameter '" + text + "'");
        return nullptr;
    }
    const AnimatorParameterType actual = controller_->parameters()[index].type;
    if (actual != type) {
        WarnOnce(text, Describe() + ": parameter '" + text + "' of controller '" + controllerName_ + "' is " + ParameterTypeName(actual) +
                           ", not " + ParameterTypeName(type) + " (" + operation + ")");
        return nullptr;
    }
    return &parameters_[index];
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Int, "SetInteger")) p->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* p = const_cast<Animator*>(this)->Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return p ? p->integer : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Bool, "SetBool")) p->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* p = const_cast<Animator*>(this)->Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return p && p->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Float, "SetFloat")) p->number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* p = const_cast<Animator*>(this)->Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return p ? p->number : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger")) p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->flag = false;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    if (!controller_ || state_ < 0) return kNone;
    return controller_->states()[state_].name;
}

// The state check keeps an empty stateName from matching the empty name returned when nothing
// plays.
bool Animator::IsInState(std::string_view stateName) const { return controller_ && state_ >= 0 && CurrentStateName() == stateName; }

void Animator::AnimateFrame() {
    if (!IsLive() || !controller_ || state_ < 0) return;
    const float clock = updateMode == AnimatorUpdateMode::UnscaledTime ? time().UnscaledDeltaTime() : time().DeltaTime();
    const float step = clock * std::max(speed, 0.0f);
    if (step > 0.0f) {
        // Taken before any callback can run. BeginState leaves the number alone, so an ordinary
        // transition does not end the frame early.
        const uint64_t generation = generation_;
        EvaluateTransitions();
        AdvanceState(step);
        // An animation event may have hidden, disabled or restarted the animator.
        if (generation != generation_ || !IsLive() || !controller_ || state_ < 0) return;
    }
    WritePose();
}

// An empty list holds, which suits a transition that waits on its exit time alone. Int and float
// values are widened to double to match the threshold; a double holds every int exactly, so Equals
// and NotEqual are exact for ints.
bool Animator::ConditionsHold(std::size_t index) const {
    const AnimatorTransition& transition = controller_->transitions()[index];
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue& v = parameters_[c.parameter];
        const bool isInt = controller_->parameters()[c.parameter].type == AnimatorParameterType::Int;
        const double value = isInt ? static_cast<double>(v.integer) : static_cast<double>(v.number);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::Equals: holds = value == c.threshold; break;
            case ConditionMode::NotEqual: holds = value != c.threshold; break;
            case ConditionMode::Greater: holds = value > c.threshold; break;
            case ConditionMode::Less: holds = value < c.threshold; break;
            case ConditionMode::IsTrue:
            case ConditionMode::TriggerSet: holds = v.flag; break;
            case ConditionMode::IsFalse: holds = !v.flag; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::EvaluateTransitions() {
    const std::vector<AnimatorTransition>& transitions = controller_->transitions();
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? kAnyState : state_;
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            if (t.from != from) continue;
            // The self check covers only the AnyState pass; a transition whose named source is
            // also its target restarts that state when it fires.
            if (from == kAnyState && t.to == state_ && !t.canTransitionToSelf) continue;
            // exitTime counts passes, like stateTime_: with 1.5, a 2 second clip at speed 1 has to
            // play for 3 seconds. The time tested is the one reached by the previous frame, since
            // AdvanceState runs later.
            if (t.hasExitTime && stateTime_ < t.exitTime) continue;
            if (!ConditionsHold(i)) continue;
            // Triggers are cleared only once every condition holds, so a failed test leaves them
            // armed for a later frame.
            for (const AnimatorCondition& c : t.conditions)
                if (c.mode == ConditionMode::TriggerSet) parameters_[c.parameter].flag = false;
            BeginState(t.to, t.duration);
            return;
        }
    }
}

// The fade starts from the last offsets, held fixed; the old state does not play on. Interrupting
// a fade therefore continues from the mix reached so far instead of jumping.
void Animator::BeginState(int state, float fadeSeconds) {
    fadeFromPosition_ = lastPosition_;
    fadeFromRotation_ = lastRotation_;
    fadeDuration_ = fadeSeconds;
    fadeRemaining_ = fadeSeconds;
    state_ = state;
    stateTime_ = 0.0;
}

void Animator::AdvanceState(float step) {
    const AnimatorState& state = controller_->states()[state_];
    const AnimationClip* clip = state.clip >= 0 ? &controller_->clips()[state.clip] : nullptr;
    const double length = clip ? clip->length : 1.0;
    const double previous = stateTime_;
    // Converts the step to passes: 0.1 s at state speed 2 on a 0.5 s clip adds 0.4. The fade below
    // uses the step alone, so the state's own speed does not shorten it.
    stateTime_ += static_cast<double>(step) * state.speed / length;
    fadeRemaining_ = std::max(0.0f, fadeRemaining_ - step);
    if (!clip) return;

    if (applyRootMotion) {
        const glm::vec3 move = AnimationClip::Accumulated(clip->position, stateTime_, state.loop) -
                               AnimationClip::Accumulated(clip->position, previous, state.loop);
        const glm::vec3 turn = AnimationClip::Accumulated(clip->rotation, stateTime_, state.loop) -
                               AnimationClip::Accumulated(clip->rotation, previous, state.loop);
        // The move is applied before the turn, so it follows the axes the object had at the start
        // of the step.
        if (move != glm::vec3(0.0f)) transform().Translate(move, Space::Self);
        if (turn != glm::vec3(0.0f)) transform().Rotate(turn, Space::Self);
    }

    std::vector<const AnimationEvent*> due;
    // The range is half open: with steps 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 is called in
    // the second step only.
    clip->EventsBetween(previous, stateTime_, state.loop, due);
    const uint64_t generation = generation_;
    for (const AnimationEvent* event : due) {
        if (!SendAnimationEvent(*gameObject(), event->method)) {
            WarnOnce("event:" + event->method, Describe() + ": no component has a parameterless method '" + event->method +
                                                   "' for the event of clip '" + clip->name + "'");
        }
        // The remaining events of this step are dropped once a handler has restarted or stopped
        // the animator.
        if (generation != generation_ || !IsLive()) return;
    }
}

void Animator::WritePose() {
    const AnimatorState& state = controller_->states()[state_];
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;
    if (state.clip >= 0) {
        const AnimationClip& clip = controller_->clips()[state.clip];
        const float phase = AnimationClip::Phase(stateTime_, state.loop);
        if (!clip.position.Empty()) position = clip.position.Evaluate(phase);
        if (!clip.rotation.Empty()) rotation = clip.rotation.Evaluate(phase);
    }
    if (fadeRemaining_ > 0.0f && fadeDuration_ > 0.0f) {
        // This local hides the member of the same name inside the block; after the block, weight
        // is the member again. With a 0.4 s fade and 0.3 s left it is 0.25, a quarter of the way
        // to the new state.
        const float weight = 1.0f - fadeRemaining_ / fadeDuration_;
        position = Blend(fadeFromPosition_, position, weight);
        rotation = Blend(fadeFromRotation_, rotation, weight);
    }
    // Stored before the member weight is applied: BeginState fades from these, and scaled values
    // would be scaled a second time.
    lastPosition_ = position;
    lastRotation_ = rotation;
    if (weight != 1.0f) {
        if (position) *position *= weight;
        if (rotation) *rotation *= weight;
    }
    // The curves have already moved the transform in AdvanceState, so no offsets are passed here,
    // or the motion would count twice.
    if (applyRootMotion) {
        pose_.Write(transform(), std::nullopt, std::nullopt);
    } else {
        pose_.Write(transform(), position, rotation);
    }
}

}  // namespace engine
