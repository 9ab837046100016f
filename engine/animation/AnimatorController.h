#pragma once

#include "engine/animation/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { Equals, NotEqual, Greater, Less, IsTrue, IsFalse, TriggerSet };

struct AnimatorCondition {
    int parameter = 0;  // index into parameters()
    ConditionMode mode = ConditionMode::Equals;
    double threshold = 0.0;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into clips(); -1: an empty state (1 s long, no pose)
    float speed = 1.0f;
    bool loop = false;
};

inline constexpr int kAnyState = -1;

struct AnimatorTransition {
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 0.0f;  // normalised time of the source state from which it may fire
    float duration = 0.0f;  // seconds of cross-fade from the old pose to the new
    bool canTransitionToSelf = false;  // only for "AnyState" transitions
};

// An animation asset (content/animation/<name>.json): clips, and optionally a state machine of
// parameters, states and transitions for an Animator. The Animation component uses the clips only.
//
// {
//   "comment": "any object may carry a comment",
//   "parameters": [ { "name": "State", "type": "int", "default": 0 } ],    int|float|bool|trigger
//   "clips": [ { "name": "Walk", "length": 0.8, "loop": true,
//                "position": { "interpolation": "smooth", "keys": [[0, [0, 0, 0]], [0.5, [0, 0.04, 0]], [1, [0, 0, 0]]] },
//                "rotation": { "keys": [[0, [0, 0, 0]], [1, [0, 0, 0]]] },       Euler degrees
//                "events": [ { "t": 0.5, "method": "playFootStepSound" } ] } ],
//   "defaultState": "Idle",                                                     default: the first state
//   "states": [ { "name": "Idle", "clip": "Idle", "speed": 1, "loop": true } ],  loop: default the clip's
//   "transitions": [ { "from": "AnyState", "to": "Walk", "duration": 0.1, "exitTime": 0.9,
//                      "canTransitionToSelf": false,
//                      "conditions": [ { "parameter": "State", "mode": "equals", "value": 1 } ] } ]
// }
// Key and event times are normalised clip time (0..1, keys ascending). Condition modes: int
// equals|notEqual|greater|less with an integer value; float greater|less; bool true|false;
// trigger set (the default). A transition needs conditions or an exit time. Unknown fields are
// errors.
class AnimatorController {
public:
    // Builds an asset from its JSON; on failure returns null and sets `error` to one line
    // "<fileLabel>: <field path>: <what is wrong>".
    [[nodiscard]] static std::unique_ptr<AnimatorController> Parse(const nlohmann::json& document, const std::string& fileLabel,
                                                                   std::string& error);

    [[nodiscard]] const std::string& label() const { return label_; }
    [[nodiscard]] const std::vector<AnimationClip>& clips() const { return clips_; }
    [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    [[nodiscard]] const std::vector<AnimatorState>& states() const { return states_; }
    [[nodiscard]] const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    [[nodiscard]] int defaultState() const { return defaultState_; }
    [[nodiscard]] bool HasStateMachine() const { return !states_.empty(); }

    // Index, or -1.
    [[nodiscard]] int FindClip(std::string_view name) const;
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;

private:
    class Reader;

    std::string label_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
