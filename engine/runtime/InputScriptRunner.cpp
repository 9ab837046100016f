#include "engine/runtime/InputScriptRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchPad.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kTapFinger = 3000;
constexpr int kLookFinger = 3001;
constexpr float kMaxDragPerFrame = 60.0f;     // pixels
constexpr float kLookLeash = 250.0f;          // re-press the pad when the finger strays this far
constexpr float kWalkFacingTolerance = 30.0f; // degrees off the aim at which walking stops
constexpr double kWalkGiveUpSeconds = 15.0;
constexpr double kLookGiveUpSeconds = 10.0;

template <class T>
T* FirstLive(Scene& scene) {
    for (T* c : scene.FindObjectsOfType<T>())
        if (c->IsLive()) return c;
    return nullptr;
}

float SignedPitch(const glm::quat& rotation) {
    const float x = math::QuatToEuler(rotation).x;
    return x > 180.0f ? x - 360.0f : x;
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

std::string Describe(const InputScriptAction& action) {
    std::string text = action.action;
    for (const auto& arg : action.args) text += " " + arg;
    return text;
}

}  // namespace

InputScriptRunner::InputScriptRunner(Engine& engine, std::vector<InputScriptAction> actions)
    : engine_(engine), input_(engine), actions_(std::move(actions)), done_(actions_.size(), false) {}

GameObject* InputScriptRunner::ResolveObject(Engine& engine, const std::string& text, std::string& error) {
    Scene& scene = engine.scene();
    if (text.find('/') != std::string::npos) {
        GameObject* found = scene.FindByPath(text);
        if (!found) error = "no object at path '" + text + "'";
        return found;
    }
    const auto matches = scene.FindAllByName(text, true);
    if (matches.empty()) {
        error = "no object named '" + text + "'";
        return nullptr;
    }
    if (matches.size() > 1) {
        error = std::to_string(matches.size()) + " objects are named '" + text + "' (" + matches[0]->Path() + ", " +
                matches[1]->Path() + (matches.size() > 2 ? ", ..." : "") + "); give a path";
        return nullptr;
    }
    return matches.front();
}

void InputScriptRunner::Fail(int line, const std::string& what) {
    if (!error_.empty()) return;
    error_ = "line " + std::to_string(line) + ": " + what;
    Log::Error("input script " + error_);
    StopBot();
}

void InputScriptRunner::BeforeFrame(double realNow, float frameSeconds, const std::vector<std::string>& newLogLines) {
    auto* input = engine_.GetModule<InputSystem>();
    if (pendingTapRelease_ >= 0 && input) {
        input->PushPointerUp(pendingTapRelease_, pendingTapPoint_.x, pendingTapPoint_.y);
        pendingTapRelease_ = -1;
    }
    if (Failed()) {
        input_.Step(frameSeconds);
        return;
    }
    while (nextTimed_ < actions_.size() && actions_[nextTimed_].time && *actions_[nextTimed_].time <= realNow + 1e-9) {
        done_[nextTimed_] = true;
        Run(actions_[nextTimed_++], realNow);
    }
    for (std::size_t i = 0; i < actions_.size() && !Failed(); ++i) {
        if (done_[i] || actions_[i].time) continue;
        for (const auto& text : newLogLines)
            if (text.find(actions_[i].trigger) != std::string::npos) {
                done_[i] = true;
                Run(actions_[i], realNow);
                break;
            }
    }
    if (bot_ && !Failed()) StepBot(realNow, frameSeconds);
    input_.Step(frameSeconds);
}

void InputScriptRunner::Run(const InputScriptAction& action, double realNow) {
    Log::Info("input: " + Describe(action) + " (line " + std::to_string(action.line) + ")");
    Scene& scene = engine_.scene();
    const auto& a = action.args;
    const auto& n = action.numbers;  // parsed and range-checked by the script parser
    std::string error;
    if (action.action == "stick") {
        Joystick* stick = FirstLive<Joystick>(scene);
        if (!stick) return Fail(action.line, "no movement stick is showing");
        input_.HoldStick(*stick, n.at(0), n.at(1));
    } else if (action.action == "look") {
        TouchPad* pad = FirstLive<TouchPad>(scene);
        if (!pad) return Fail(action.line, "no look pad is showing");
        input_.Look(*pad, n.at(0), n.at(1), n.at(2));
    } else if (action.action == "tap") {
        GameObject* object = ResolveObject(engine_, a[0], error);
        if (!object) return Fail(action.line, error);
        input_.Tap(*object);
    } else if (action.action == "tapat") {
        const glm::vec2 point(n.at(0) * static_cast<float>(engine_.screen().width),
                              n.at(1) * static_cast<float>(engine_.screen().height));
        TapScreen(point);
    } else if (action.action == "key") {
        input_.Key(a[0]);
    } else if (action.action == "click") {
        GameObject* object = ResolveObject(engine_, a[0], error);
        if (!object) return Fail(action.line, error);
        Camera* camera = Camera::Main(scene);
        if (!camera) return Fail(action.line, "click needs a main camera");
        glm::vec3 point = object->transform().position();
        if (auto* collider = object->GetComponent<Collider>()) point = collider->WorldBounds().Center();
        const glm::vec3 screen = camera->WorldToScreenPoint(point, engine_.screen());
        if (screen.z <= 0.0f) return Fail(action.line, "'" + a[0] + "' is behind the camera");
        TapScreen(glm::vec2(screen));
    } else if (action.action == "walkto" || action.action == "lookat") {
        StopBot();
        Bot bot;
        bot.kind = action.action == "walkto" ? Bot::Kind::WalkTo : Bot::Kind::LookAt;
        bot.line = action.line;
        bot.startedAt = bot.lastProgressAt = realNow;
        if (n.size() == 2) {
            bot.point = glm::vec3(n[0], 0.0f, n[1]);
        } else {
            GameObject* object = ResolveObject(engine_, a[0], error);
            if (!object) return Fail(action.line, error);
            bot.target = object;
        }
        bot_ = bot;
    }
}

void InputScriptRunner::TapScreen(const glm::vec2& point) {
    auto* input = engine_.GetModule<InputSystem>();
    if (!input) return;
    input->PushPointerDown(kTapFinger, point.x, point.y);
    pendingTapRelease_ = kTapFinger;
    pendingTapPoint_ = point;
}

void InputScriptRunner::HoldLook(const glm::vec2& drag) {
    auto* input = engine_.GetModule<InputSystem>();
    TouchPad* pad = FirstLive<TouchPad>(engine_.scene());
    if (!input || !pad) {
        lastDrag_ = glm::vec2(0.0f);
        return;
    }
    if (lookFinger_ >= 0 && glm::length(lookPoint_ + drag - lookOrigin_) > kLookLeash) ReleaseLook();
    if (lookFinger_ < 0) {
        auto* rect = pad->gameObject()->GetComponent<RectTransform>();
        lookOrigin_ = rect ? rect->ScreenRect().center() : glm::vec2(engine_.screen().width * 0.75f, engine_.screen().height * 0.5f);
        lookPoint_ = lookOrigin_;
        lookFinger_ = kLookFinger;
        input->PushPointerDown(lookFinger_, lookPoint_.x, lookPoint_.y);
        lastDrag_ = glm::vec2(0.0f);  // a press frame turns nothing
        return;
    }
    lookPoint_ += drag;
    input->PushPointerMove(lookFinger_, lookPoint_.x, lookPoint_.y);
    lastDrag_ = drag;
}

void InputScriptRunner::ReleaseLook() {
    if (lookFinger_ < 0) return;
    if (auto* input = engine_.GetModule<InputSystem>()) input->PushPointerUp(lookFinger_, lookPoint_.x, lookPoint_.y);
    lookFinger_ = -1;
}

void InputScriptRunner::StopBot() {
    if (walking_) {
        if (Joystick* stick = FirstLive<Joystick>(engine_.scene())) input_.HoldStick(*stick, 0.0f, 0.0f);
        walking_ = false;
    }
    ReleaseLook();
    bot_.reset();
    haveLastView_ = false;
}

void InputScriptRunner::StepBot(double realNow, float frameSeconds) {
    Bot& bot = *bot_;
    Scene& scene = engine_.scene();
    GameObject* player = scene.FindWithTag("Player");
    Camera* camera = Camera::Main(scene);
    if (!player) return Fail(bot.line, "needs an active object tagged Player and a main camera");
    if (!camera) {
        // A cut-in has replaced the player's view for a while: lift the fingers and hold on, as a
        // person would; a view gone too long ends the bot through its give-up rules.
        input_.ReleaseStick();
        walking_ = false;
        ReleaseLook();
        haveLastView_ = false;
        const bool walkStuck = bot.kind == Bot::Kind::WalkTo && realNow - bot.lastProgressAt > kWalkGiveUpSeconds;
        const bool lookStuck = bot.kind == Bot::Kind::LookAt && realNow - bot.startedAt > kLookGiveUpSeconds;
        if (walkStuck || lookStuck) {
            Log::Warning("input: " + std::string(walkStuck ? "walkto" : "lookat") + " gave up without a main camera (line " +
                         std::to_string(bot.line) + ")");
            return StopBot();
        }
        return;
    }
    glm::vec3 goal;
    if (bot.point) {
        goal = *bot.point;
    } else if (GameObject* target = bot.target.Get()) {
        goal = target->transform().position();
        if (auto* collider = target->GetComponent<Collider>()) goal = collider->WorldBounds().Center();
    } else {
        return Fail(bot.line, "the target object is gone");
    }

    const glm::vec3 position = player->transform().position();
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const float pitch = SignedPitch(camera->transform().rotation());

    // Learn how far a pixel of drag turns the view from what the last drag did.
    if (haveLastView_) {
        const float dyaw = math::DeltaAngle(lastYaw_, yaw);
        const float dpitch = pitch - lastPitch_;
        if (std::abs(lastDrag_.x) > 1.0f && std::abs(dyaw) > 0.02f)
            yawPerPixel_ = std::clamp(0.5f * yawPerPixel_ + 0.5f * (dyaw / lastDrag_.x), -20.0f, 20.0f);
        if (std::abs(lastDrag_.y) > 1.0f && std::abs(dpitch) > 0.02f)
            pitchPerPixel_ = std::clamp(0.5f * pitchPerPixel_ + 0.5f * (dpitch / lastDrag_.y), -20.0f, 20.0f);
        if (std::abs(yawPerPixel_) < 0.005f) yawPerPixel_ = 0.3f;
        if (std::abs(pitchPerPixel_) < 0.005f) pitchPerPixel_ = -0.3f;
    }

    glm::vec3 aim = goal;
    if (bot.kind == Bot::Kind::WalkTo) {
        auto* navigation = engine_.GetModule<NavigationSystem>();
        NavPath path;
        if (navigation && navigation->HasMesh() && navigation->CalculatePath(position, goal, path)) {
            for (std::size_t i = 1; i < path.corners.size(); ++i)
                if (FlatDistance(path.corners[i], position) > 0.35f) {
                    aim = path.corners[i];
                    break;
                }
        }
    }
    const float desiredYaw = glm::degrees(std::atan2(aim.x - position.x, aim.z - position.z));
    const float yawError = math::DeltaAngle(yaw, desiredYaw);
    float desiredPitch = 0.0f;
    if (bot.kind == Bot::Kind::LookAt)
        desiredPitch = -glm::degrees(std::atan2(goal.y - eye.y, std::max(0.01f, FlatDistance(goal, eye))));
    const float pitchError = desiredPitch - pitch;

    glm::vec2 drag(0.0f);
    if (std::abs(yawError) > 0.5f) drag.x = std::clamp(0.6f * yawError / yawPerPixel_, -kMaxDragPerFrame, kMaxDragPerFrame);
    if (std::abs(pitchError) > 0.5f) drag.y = std::clamp(0.6f * pitchError / pitchPerPixel_, -kMaxDragPerFrame, kMaxDragPerFrame);
    HoldLook(drag);
    lastYaw_ = yaw;
    lastPitch_ = pitch;
    haveLastView_ = true;

    const std::string where = bot.point ? "(" + std::to_string(goal.x) + ", " + std::to_string(goal.z) + ")"
                                        : bot.target.Get()->name();
    if (bot.kind == Bot::Kind::WalkTo) {
        const float distance = FlatDistance(position, goal);
        const float arriveRadius = bot.point ? 0.5f : 1.0f;
        if (distance < arriveRadius) {
            Log::Info("input: walkto reached " + where + " (line " + std::to_string(bot.line) + ")");
            return StopBot();
        }
        if (distance < bot.bestDistance - 0.05f) {
            bot.bestDistance = distance;
            bot.lastProgressAt = realNow;
        } else if (realNow - bot.lastProgressAt > kWalkGiveUpSeconds) {
            Log::Warning("input: walkto gave up " + std::to_string(distance) + " m from " + where + " (line " +
                         std::to_string(bot.line) + ")");
            return StopBot();
        }
        Joystick* stick = FirstLive<Joystick>(scene);
        if (!stick) {
            // The controls are hidden for a while (a popup, a cut-in): lift the finger (the hidden
            // stick let it go) and hold on, as a person would; a stick hidden too long ends the
            // walk through the no-progress rule above.
            input_.ReleaseStick();
            walking_ = false;
            return;
        }
        const bool shouldWalk = std::abs(yawError) < kWalkFacingTolerance;
        if (shouldWalk != walking_) {
            input_.HoldStick(*stick, 0.0f, shouldWalk ? 1.0f : 0.0f);
            walking_ = shouldWalk;
        }
    } else {
        if (std::abs(yawError) < 2.0f && std::abs(pitchError) < 2.0f) {
            Log::Info("input: lookat reached " + where + " (line " + std::to_string(bot.line) + ")");
            return StopBot();
        }
        if (realNow - bot.startedAt > kLookGiveUpSeconds) {
            Log::Warning("input: lookat gave up on " + where + " (line " + std::to_string(bot.line) + ")");
            return StopBot();
        }
    }
    (void)frameSeconds;
}

}  // namespace engine
