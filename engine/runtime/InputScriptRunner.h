#pragma once

#include "engine/core/Handle.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/ScriptCondition.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class TouchPad;

// Plays an input script against a running engine the way a person would: through the movement
// stick, the look pad, taps on UI objects and on the screen, and keys. The bot actions (walkto,
// lookat, turn, reenter) steer the player object (tag "Player") by driving the same stick and
// look pad, aiming along the navigation mesh on any floor and watching the main camera to learn
// how far a drag turns the view. "then" actions run one after another: each once the one before
// it has finished (a bot action arrived or gave up, a wait ran out, an until's condition held).
// Call BeforeFrame once before every Engine::Frame.
class InputScriptRunner {
public:
    InputScriptRunner(Engine& engine, std::vector<InputScriptAction> actions);

    // `realNow` is the unscaled time since the run started; `newLogLines` the lines logged since
    // the previous call (for "on" actions).
    void BeforeFrame(double realNow, float frameSeconds, const std::vector<std::string>& newLogLines);

    // A script error at run time (an OBJECT that matches nothing or several objects, no stick in
    // the scene): "line N: ...". The runner logs it and stops acting.
    [[nodiscard]] bool Failed() const { return !error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    // A bot action is still steering.
    [[nodiscard]] bool Steering() const { return bot_.has_value(); }

    // OBJECT of a script: an object path, or a unique object name (active or not).
    [[nodiscard]] static GameObject* ResolveObject(Engine& engine, const std::string& text, std::string& error);

private:
    struct Bot {
        enum class Kind { WalkTo, LookAt, Turn, ReEnter } kind = Kind::WalkTo;
        std::size_t action = 0;  // index of the action that started it
        int line = 0;
        std::optional<glm::vec3> point;  // fixed target (walkto: on the floor it names)
        bool pointHasHeight = false;     // walkto X Y Z
        Handle<GameObject> target;       // or a moving one
        float yaw = 0.0f;                // turn
        bool returning = false;          // reenter: on the way back
        double startedAt = 0.0;
        double phaseStartedAt = 0.0;
        double lastProgressAt = 0.0;
        float bestDistance = 1e9f;
    };
    // A "wait" or "until" under way.
    struct Waiting {
        std::size_t action = 0;
        double until = 0.0;                      // wait: when it ends
        std::optional<ScriptCondition> condition;  // until
        std::size_t logFrom = 0;                 // until log: first line to look at
    };

    void Run(std::size_t index, double realNow);
    void Finish(std::size_t index);
    // Marks the lines of the "if" block at IFINDEX, up to its "end", as run and finished.
    void SkipBlock(std::size_t ifIndex);
    // Starts every "then" action whose predecessor has finished, and ends waits whose time or
    // condition has come, until nothing more changes this frame.
    void Advance(double realNow);
    void Fail(int line, const std::string& what);
    void StepBot(double realNow, float frameSeconds);
    void StepWalk(float yawError);
    void StepReEnter(Bot& bot, double realNow, const glm::vec3& position);
    void StopBot();
    [[nodiscard]] glm::vec3 FloorPoint(float x, float z, float nearHeight) const;
    void TapScreen(const glm::vec2& point);
    void HoldLook(const glm::vec2& drag);
    void ReleaseLook();
    [[nodiscard]] glm::vec2 LookPressPoint(TouchPad& pad) const;

    Engine& engine_;
    ScriptedInput input_;
    std::vector<InputScriptAction> actions_;
    std::vector<bool> done_;      // started
    std::vector<bool> finished_;  // and finished
    std::vector<std::size_t> logAtStart_;  // log lines kept when each action started
    std::vector<Waiting> waiting_;
    std::vector<std::string> log_;  // every line, kept only when an "until log" needs it
    bool keepLog_ = false;
    std::size_t nextTimed_ = 0;
    std::string error_;
    std::optional<Bot> bot_;

    // Screen taps (click) and the bot's look finger, pushed straight to the input system.
    int pendingTapRelease_ = -1;
    glm::vec2 pendingTapPoint_{0.0f};
    int lookFinger_ = -1;
    glm::vec2 lookPoint_{0.0f};
    glm::vec2 lookOrigin_{0.0f};
    int lookPressFrames_ = 0;  // frames the pad has not yet held the finger since it was pressed
    // Learned view response: degrees of yaw / pitch per pixel of drag (signed).
    float yawPerPixel_ = 0.3f;
    float pitchPerPixel_ = -0.3f;
    glm::vec2 lastDrag_{0.0f};
    float lastYaw_ = 0.0f;
    float lastPitch_ = 0.0f;
    bool haveLastView_ = false;
    float quickestRate_ = 0.0f;   // degrees per pixel: the quickest response seen (0: none yet)
    int pitchAtLimitFrames_ = 0;  // frames in a row a tilting drag has moved nothing
    int stalledFrames_ = 0;
    bool walking_ = false;
};

}  // namespace engine
