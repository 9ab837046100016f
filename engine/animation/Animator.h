#pragma once

#include "engine/animation/PoseWriter.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;
enum class AnimatorParameterType;
template <class T>
class TypeBuilder;

// Which clock an Animator runs on: game time (frozen at time scale 0, faster above 1) or real
// time (interface animations that move while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an animation asset's state machine (see AnimatorController.h) on its object's local
// pose. The AnimatorSystem advances it in the animate phase, after the timers: it evaluates the
// transitions (the "AnyState" ones first, then the current state's, in file order; at most one
// per frame; a transition consumes the triggers it tests), advances the current state by frame
// time x speed x state speed, calls the clip's animation events on the components of its object,
// and writes base pose + clip offset (PoseWriter: script writes to the local pose become the new
// base). A frame whose advance is 0 (speed 0, or time scale 0 on game time) evaluates nothing
// and keeps writing the frozen pose.
//
// Disabling pauses it in its pose with its state and parameters kept (parameter writes while
// disabled are kept); hiding and showing its object restarts it in the default state with
// default parameters (so writes made while hidden are lost); it writes nothing while not live.
// Root motion: the clip's position and rotation curves move the object each frame by their
// change (along and about its own axes) instead of being applied as an offset. Unknown parameter
// names and type mismatches warn once per name.
class Animator final : public Component {
public:
    float speed = 1.0f;  // multiplies every state's speed; 0 freezes, negative counts as 0
    bool applyRootMotion = false;
    // Scales the clip offsets written to the pose (not root motion): 0.5 plays a gentler copy.
    float weight = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static void Reflect(TypeBuilder<Animator>& type);

    void Awake() override;
    void OnActivatedInHierarchy() override;

    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    // Armed until a transition that tests it fires.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Replaces the asset by name (content/animation/<name>.json) and restarts in its default
    // state with its default parameters. False (nothing plays) when it cannot be loaded or has
    // no states; the library has logged why.
    bool SetController(const std::string& assetName);
    [[nodiscard]] const std::string& controllerName() const { return controllerName_; }
    [[nodiscard]] const AnimatorController* controller() const { return controller_; }

    // "" without a controller.
    [[nodiscard]] const std::string& CurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view stateName) const;
    // Time in the current state in passes of its clip: 0.5 half way through the first pass,
    // 2.25 a quarter into the third; a clip that does not loop holds its end pose from 1 on.
    [[nodiscard]] float NormalizedTime() const { return static_cast<float>(stateTime_); }
    [[nodiscard]] bool IsInTransition() const { return fadeRemaining_ > 0.0f; }

    // Engine side: one frame of the animate phase (AnimatorSystem).
    void AnimateFrame();

private:
    struct ParameterValue {
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };

    void EnsureController();
    const AnimatorController* Load(const std::string& assetName);
    void Restart();
    ParameterValue* Parameter(std::string_view name, AnimatorParameterType type, const char* operation);
    void WarnOnce(const std::string& key, const std::string& text) const;
    void EvaluateTransitions();
    [[nodiscard]] bool ConditionsHold(std::size_t transition) const;
    void BeginState(int state, float fadeSeconds);
    void AdvanceState(float step);
    void WritePose();

    std::string controllerName_;
    const AnimatorController* controller_ = nullptr;
    bool controllerTried_ = false;
    bool registered_ = false;
    std::vector<ParameterValue> parameters_;
    int state_ = -1;
    double stateTime_ = 0.0;
    uint64_t generation_ = 0;  // bumped by every restart, so a frame notices one made by an event

    // Cross-fade: the offsets written last, and the ones being faded from.
    std::optional<glm::vec3> lastPosition_;
    std::optional<glm::vec3> lastRotation_;
    std::optional<glm::vec3> fadeFromPosition_;
    std::optional<glm::vec3> fadeFromRotation_;
    float fadeDuration_ = 0.0f;
    float fadeRemaining_ = 0.0f;

    PoseWriter pose_;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
