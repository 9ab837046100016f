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
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kTapFinger = 3000;
constexpr int kLookFinger = 3001;
constexpr float kMaxDragPerFrame = 60.0f;     // pixels
constexpr float kLookLeash = 250.0f;          // re-press the pad when the finger strays this far
constexpr int kLookPressWaitFrames = 3;       // frames a press may take to reach the pad
constexpr float kWalkFacingTolerance = 30.0f; // degrees off the aim at which walking stops
constexpr double kWalkGiveUpSeconds = 15.0;
constexpr double kLookGiveUpSeconds = 10.0;
constexpr float kLearnMinDrag = 2.0f;          // pixels of drag a reading needs
constexpr float kDefaultDegreesPerPixel = 0.3f;
constexpr int kStalledFramesBeforeRelearn = 20;
constexpr float kMaxDegreesPerPixel = 20.0f;  // quicker readings are the game turning the view itself
constexpr int kPitchLimitFrames = 10;         // frames a tilting drag moves nothing before the limit counts
constexpr float kSameFloorTolerance = 1.0f;   // metres between the feet and a walk's goal floor
constexpr float kReEnterStep = 1.0f;          // metres stepped back
constexpr double kReEnterPhaseSeconds = 2.5;

template <class T>
T* FirstLive(Scene& scene) {
    for (T* c : scene.FindObjectsOfType<T>())
        if (c->IsLive()) return c;
    return nullptr;
}

// Maps angles above 180 to negative ones, so 350 becomes -10. Without this, a view crossing the
// horizon would seem to jump by almost 360 degrees and upset both the pitch error and the learned
// rate.
float SignedPitch(const glm::quat& rotation) {
    const float x = math::QuatToEuler(rotation).x;
    return x > 180.0f ? x - 360.0f : x;
}

// A learned degrees-per-pixel reading: half way toward the new one, between 0.02 and 5 in size.
float LearnRate(float current, float reading) {
    const float blended = 0.5f * current + 0.5f * reading;
    const float size = std::clamp(std::abs(blended), 0.02f, 5.0f);
    return std::copysign(size, blended == 0.0f ? current : blended);
}

// Height is ignored, so a target on a ledge directly above counts as distance 0.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

std::string Describe(const InputScriptAction& action) {
    std::string text = action.action;
    for (const auto& arg : action.args) text += " " + arg;
    return text;
}

}  // namespace

InputScriptRunner::InputScriptRunner(Engine& engine, std::vector<InputScriptAction> actions)
    : engine_(engine),
      input_(engine),
      actions_(std::move(actions)),
      done_(actions_.size(), false),
      finished_(actions_.size(), false),
      logAtStart_(actions_.size(), 0) {
    for (const auto& action : actions_)
        keepLog_ |= (action.action == "until" || action.action == "if") && !action.args.empty() && action.args[0] == "log";
}

// Text with a slash is looked up as a path, anything else as a name that must match exactly one
// object. On failure the result is null and error holds the reason; on success error is left
// alone.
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

// Only the first error is kept. StopBot lifts the look finger and centres the stick if the bot was
// walking, so nothing the bot held stays pressed.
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
    if (keepLog_) log_.insert(log_.end(), newLogLines.begin(), newLogLines.end());
    while (nextTimed_ < actions_.size() && actions_[nextTimed_].time && *actions_[nextTimed_].time <= realNow + 1e-9)
        Run(nextTimed_++, realNow);
    for (std::size_t i = 0; i < actions_.size() && !Failed(); ++i) {
        if (done_[i] || actions_[i].time || actions_[i].chained) continue;
        for (const auto& text : newLogLines)
            if (text.find(actions_[i].trigger) != std::string::npos) {
                Run(i, realNow);
                break;
            }
    }
    Advance(realNow);
    if (bot_ && !Failed()) StepBot(realNow, frameSeconds);
    Advance(realNow);
    input_.Step(frameSeconds);
}

void InputScriptRunner::Advance(double realNow) {
    for (bool changed = true; changed && !Failed();) {
        changed = false;
        for (std::size_t i = 0; i < actions_.size() && !Failed(); ++i) {
            const InputScriptAction& action = actions_[i];
            if (done_[i] || !action.chained) continue;
            bool ready = action.after == 0;
            for (std::size_t j = 0; j < actions_.size() && !ready; ++j)
                if (actions_[j].line == action.after) ready = finished_[j];
            if (!ready) continue;
            Run(i, realNow);
            changed = true;
        }
        for (std::size_t w = 0; w < waiting_.size() && !Failed();) {
            Waiting& entry = waiting_[w];
            bool over = false;
            if (entry.condition) {
                std::string error;
                over = entry.condition->Holds(engine_, log_, entry.logFrom, error);
                if (!error.empty()) return Fail(actions_[entry.action].line, error);
                if (over)
                    Log::Info("input: until met (line " + std::to_string(actions_[entry.action].line) + ")");
            } else {
                over = realNow + 1e-9 >= entry.until;
            }
            if (!over) {
                ++w;
                continue;
            }
            const std::size_t index = entry.action;
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(w));
            Finish(index);
            changed = true;
        }
    }
}

void InputScriptRunner::Finish(std::size_t index) {
    finished_[index] = true;
    // The kept log is needed only from the oldest line a pending or future "until log" may read.
    if (keepLog_) {
        bool needed = false;
        for (std::size_t i = 0; i < actions_.size() && !needed; ++i)
            needed = !finished_[i] && (actions_[i].action == "until" || actions_[i].action == "if") &&
                     actions_[i].args[0] == "log";
        if (!needed) {
            keepLog_ = false;
            log_.clear();
            log_.shrink_to_fit();
        }
    }
}

void InputScriptRunner::Run(std::size_t index, double realNow) {
    const InputScriptAction& action = actions_[index];
    done_[index] = true;
    logAtStart_[index] = log_.size();
    Log::Info("input: " + Describe(action) + " (line " + std::to_string(action.line) + ")");
    Scene& scene = engine_.scene();
    const auto& a = action.args;
    const auto& n = action.numbers;  // parsed and range-checked by the script parser
    std::string error;
    bool instant = true;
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
    } else if (action.action == "wait") {
        Waiting entry;
        entry.action = index;
        entry.until = realNow + n.at(0);
        waiting_.push_back(std::move(entry));
        instant = false;
    } else if (action.action == "if") {
        // Checked once, now: when it does not hold, every line up to the matching "end" is skipped.
        std::size_t logFrom = log_.size();
        for (std::size_t j = 0; j < actions_.size(); ++j)
            if (actions_[j].line == action.after) logFrom = logAtStart_[j];
        const bool holds = ScriptCondition(action).Holds(engine_, log_, logFrom, error);
        if (!error.empty()) return Fail(action.line, error);
        if (!holds) SkipBlock(index);
    } else if (action.action == "until") {
        Waiting entry;
        entry.action = index;
        entry.condition.emplace(action);
        // A chained condition also sees what was logged while the step before it ran.
        entry.logFrom = log_.size();
        if (action.chained)
            for (std::size_t j = 0; j < actions_.size(); ++j)
                if (actions_[j].line == action.after) entry.logFrom = logAtStart_[j];
        waiting_.push_back(std::move(entry));
        instant = false;
    } else if (action.action == "walkto" || action.action == "lookat" || action.action == "turn" ||
               action.action == "reenter") {
        StopBot();
        Bot bot;
        bot.action = index;
        bot.line = action.line;
        bot.startedAt = bot.phaseStartedAt = bot.lastProgressAt = realNow;
        GameObject* player = scene.FindWithTag("Player");
        const float feet = player ? player->transform().position().y : 0.0f;
        if (action.action == "turn") {
            bot.kind = Bot::Kind::Turn;
            bot.yaw = n.at(0);
        } else if (action.action == "reenter") {
            bot.kind = Bot::Kind::ReEnter;
            if (!player) return Fail(action.line, "needs an active object tagged Player");
            bot.point = player->transform().position();
        } else {
            bot.kind = action.action == "walkto" ? Bot::Kind::WalkTo : Bot::Kind::LookAt;
            if (n.size() == 3) {
                bot.point = glm::vec3(n[0], n[1], n[2]);
                bot.pointHasHeight = true;
            } else if (n.size() == 2) {
                bot.point = FloorPoint(n[0], n[1], feet);
            } else {
                GameObject* object = ResolveObject(engine_, a[0], error);
                if (!object) return Fail(action.line, error);
                bot.target = object;
            }
        }
        bot_ = bot;
        instant = false;
    }
    if (instant) Finish(index);
}

void InputScriptRunner::SkipBlock(std::size_t ifIndex) {
    // The block's lines follow the "if" in the file, with nested blocks inside it (the parser
    // checked that each "if" has its "end" and that only "then" lines stand between).
    std::vector<std::size_t> byLine;
    for (std::size_t j = 0; j < actions_.size(); ++j)
        if (actions_[j].line > actions_[ifIndex].line) byLine.push_back(j);
    std::sort(byLine.begin(), byLine.end(), [&](std::size_t a, std::size_t b) { return actions_[a].line < actions_[b].line; });
    int depth = 1;
    for (const std::size_t j : byLine) {
        if (actions_[j].action == "if") ++depth;
        if (actions_[j].action == "end") --depth;
        done_[j] = true;
        finished_[j] = true;
        if (depth == 0) {
            Log::Info("input: if does not hold, skipped to the end on line " + std::to_string(actions_[j].line) + " (line " +
                      std::to_string(actions_[ifIndex].line) + ")");
            return;
        }
    }
}

glm::vec3 InputScriptRunner::FloorPoint(float x, float z, float nearHeight) const {
    if (auto* navigation = engine_.GetModule<NavigationSystem>(); navigation && navigation->HasMesh()) {
        if (auto point = navigation->NearestPoint({x, nearHeight, z}); point && FlatDistance(*point, {x, 0.0f, z}) < 0.5f)
            return {x, point->y, z};
        if (auto point = navigation->NearestPoint({x, 0.0f, z}); point && FlatDistance(*point, {x, 0.0f, z}) < 0.5f)
            return {x, point->y, z};
    }
    return {x, 0.0f, z};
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
    if (lookFinger_ >= 0 && !pad->IsHeld()) {
        // The input system takes one change of a finger per frame, so a press pushed with the
        // release before it reaches the pad a frame later: it is waited for a few frames. A pad
        // that still does not hold the finger let it go (hidden and shown again by a popup or a
        // cut-in) or never got the press.
        if (lookPressFrames_ < kLookPressWaitFrames) {
            ++lookPressFrames_;
            lastDrag_ = glm::vec2(0.0f);
            return;
        }
        ReleaseLook();
    }
    if (lookFinger_ >= 0 && glm::length(lookPoint_ + drag - lookOrigin_) > kLookLeash) ReleaseLook();
    if (lookFinger_ < 0) {
        lookOrigin_ = LookPressPoint(*pad);
        lookPoint_ = lookOrigin_;
        lookFinger_ = kLookFinger;
        lookPressFrames_ = 0;
        input->PushPointerDown(lookFinger_, lookPoint_.x, lookPoint_.y);
        lastDrag_ = glm::vec2(0.0f);  // a press frame turns nothing
        return;
    }
    lookPressFrames_ = kLookPressWaitFrames;  // held: a later let-go is seen at once
    lookPoint_ += drag;
    input->PushPointerMove(lookFinger_, lookPoint_.x, lookPoint_.y);
    lastDrag_ = drag;
}

// A point of the pad where a press reaches the pad: its centre unless a button or panel lies over
// it there (a level's own world button often does), else the first free one of a few others.
glm::vec2 InputScriptRunner::LookPressPoint(TouchPad& pad) const {
    auto* rect = pad.gameObject()->GetComponent<RectTransform>();
    if (!rect) return {engine_.screen().width * 0.75f, engine_.screen().height * 0.5f};
    const Rect area = rect->ScreenRect();
    const auto* ui = engine_.GetModule<UiSystem>();
    static constexpr glm::vec2 kCandidates[] = {{0.5f, 0.5f},  {0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.5f},
                                                {0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}};
    for (const glm::vec2& fraction : kCandidates) {
        const glm::vec2 point = area.min() + fraction * area.size();
        if (!ui) return point;
        for (GameObject* hit = ui->Raycast(point); hit; hit = hit->parent())
            if (hit == pad.gameObject()) return point;
    }
    return area.center();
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
    if (bot_) Finish(bot_->action);
    bot_.reset();
    haveLastView_ = false;
    pitchAtLimitFrames_ = 0;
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
        const bool lookStuck = bot.kind != Bot::Kind::WalkTo && realNow - bot.startedAt > kLookGiveUpSeconds;
        if (walkStuck || lookStuck) {
            Log::Warning("input: " + std::string(walkStuck ? "walkto" : "lookat") + " gave up without a main camera (line " +
                         std::to_string(bot.line) + ")");
            return StopBot();
        }
        return;
    }
    const glm::vec3 position = player->transform().position();
    if (bot.kind == Bot::Kind::ReEnter) return StepReEnter(bot, realNow, position);

    glm::vec3 goal = position;
    if (bot.kind == Bot::Kind::Turn) {
        // A heading only.
    } else if (bot.point) {
        goal = *bot.point;
    } else if (GameObject* target = bot.target.Get()) {
        goal = target->transform().position();
        if (auto* collider = target->GetComponent<Collider>()) goal = collider->WorldBounds().Center();
    } else {
        return Fail(bot.line, "the target object is gone");
    }

    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const float pitch = SignedPitch(camera->transform().rotation());

    // Learn how far a pixel of drag turns the view from what the last drag did. Frames in which
    // the game turned the view itself (a cut-in, a tool's turn) can teach nonsense, so a reading
    // moves the estimate only part way and within sane bounds; drags that turn nothing for a
    // while start the learning afresh (with the finger pressed anew).
    if (haveLastView_) {
        const float dyaw = math::DeltaAngle(lastYaw_, yaw);
        const float dpitch = pitch - lastPitch_;
        if (std::abs(lastDrag_.x) >= kLearnMinDrag && std::abs(dyaw) > 0.02f) {
            yawPerPixel_ = LearnRate(yawPerPixel_, dyaw / lastDrag_.x);
            quickestRate_ = std::max(quickestRate_, std::min(std::abs(dyaw / lastDrag_.x), kMaxDegreesPerPixel));
        }
        if (std::abs(lastDrag_.y) >= kLearnMinDrag && std::abs(dpitch) > 0.02f) {
            pitchPerPixel_ = LearnRate(pitchPerPixel_, dpitch / lastDrag_.y);
            quickestRate_ = std::max(quickestRate_, std::min(std::abs(dpitch / lastDrag_.y), kMaxDegreesPerPixel));
        }
        // Drags up or down that move the view no more: it rests at the game's pitch limit (a frame
        // that pressed the pad anew, dragging nothing, neither adds nor breaks the count).
        if (std::abs(lastDrag_.y) >= 0.1f) pitchAtLimitFrames_ = std::abs(dpitch) < 0.01f ? pitchAtLimitFrames_ + 1 : 0;
        const bool dragged = std::abs(lastDrag_.x) >= 1.0f || std::abs(lastDrag_.y) >= 1.0f;
        const bool turned = std::abs(dyaw) > 0.01f || std::abs(dpitch) > 0.01f;
        stalledFrames_ = dragged && !turned ? stalledFrames_ + 1 : 0;
        if (stalledFrames_ > kStalledFramesBeforeRelearn) {
            stalledFrames_ = 0;
            yawPerPixel_ = std::copysign(kDefaultDegreesPerPixel, yawPerPixel_);
            pitchPerPixel_ = std::copysign(kDefaultDegreesPerPixel, pitchPerPixel_);
            ReleaseLook();
        }
    }

    // Walking: along the navigation path to the goal on its floor; the remaining path length is
    // the measure of progress (a way down a stair may first lead away from a point below).
    glm::vec3 aim = goal;
    float remaining = glm::length(goal - position);
    if (bot.kind == Bot::Kind::WalkTo) {
        auto* navigation = engine_.GetModule<NavigationSystem>();
        NavPath path;
        if (navigation && navigation->HasMesh() && navigation->CalculatePath(position, goal, path) &&
            !path.corners.empty()) {
            bool aimed = false;
            remaining = 0.0f;
            glm::vec3 from = position;
            for (std::size_t i = 1; i < path.corners.size(); ++i) {
                remaining += glm::length(path.corners[i] - from);
                from = path.corners[i];
                if (!aimed && FlatDistance(path.corners[i], position) > 0.35f) {
                    aim = path.corners[i];
                    aimed = true;
                }
            }
            // A partial path ends short of the goal: what is left counts too.
            remaining += glm::length(goal - path.corners.back());
        }
    }
    const float desiredYaw = bot.kind == Bot::Kind::Turn
                                 ? bot.yaw
                                 : glm::degrees(std::atan2(aim.x - position.x, aim.z - position.z));
    const float yawError = math::DeltaAngle(yaw, desiredYaw);
    float desiredPitch = 0.0f;
    if (bot.kind == Bot::Kind::LookAt)
        desiredPitch = -glm::degrees(std::atan2(goal.y - eye.y, std::max(0.01f, FlatDistance(goal, eye))));
    const float pitchError = desiredPitch - pitch;

    // A drag is sized by the learned response, but never beyond what the quickest response seen so
    // far would turn in one frame (a probe's worth before any reading): a rate learned low (a view
    // resting against its pitch limit turns little) must not swing the view over the top.
    const auto sized = [&](float error, float rate) {
        const float pixels = std::clamp(0.6f * error / rate, -kMaxDragPerFrame, kMaxDragPerFrame);
        const float most = quickestRate_ > 0.0f ? std::abs(error) / quickestRate_ : kLearnMinDrag;
        return std::clamp(pixels, -most, most);
    };
    glm::vec2 drag(0.0f);
    if (std::abs(yawError) > 0.5f) drag.x = sized(yawError, yawPerPixel_);
    if (std::abs(pitchError) > 0.5f) drag.y = sized(pitchError, pitchPerPixel_);
    HoldLook(drag);
    lastYaw_ = yaw;
    lastPitch_ = pitch;
    haveLastView_ = true;

    const std::string where = bot.kind == Bot::Kind::Turn ? "heading " + std::to_string(bot.yaw)
                              : bot.point ? (bot.pointHasHeight ? "(" + std::to_string(goal.x) + ", " + std::to_string(goal.y) + ", " +
                                                                      std::to_string(goal.z) + ")"
                                                                : "(" + std::to_string(goal.x) + ", " + std::to_string(goal.z) + ")")
                                          : bot.target.Get()->name();
    const std::string line = " (line " + std::to_string(bot.line) + ")";
    if (bot.kind == Bot::Kind::WalkTo) {
        const float distance = FlatDistance(position, goal);
        // The feet must be on the goal's floor (an object, or a point given with its height): a place
        // straight above or below is not reached. A point given across the floor lies on the floor
        // nearest the player's height when the walk began, which a stair in between may change.
        float floorY = goal.y;
        if (!bot.point) {
            auto* navigation = engine_.GetModule<NavigationSystem>();
            auto onMesh = navigation && navigation->HasMesh() ? navigation->NearestPoint(goal) : std::nullopt;
            floorY = onMesh ? onMesh->y : position.y;
        }
        const bool checksFloor = !bot.point || bot.pointHasHeight;
        const bool sameFloor = !checksFloor || std::abs(position.y - floorY) < kSameFloorTolerance;
        const float arriveRadius = bot.point ? 0.5f : 1.0f;
        if (distance < arriveRadius && sameFloor) {
            Log::Info("input: walkto reached " + where + line);
            return StopBot();
        }
        StepWalk(yawError);
        if (bot_ && remaining < bot.bestDistance - 0.05f) {
            bot.bestDistance = remaining;
            bot.lastProgressAt = realNow;
        } else if (bot_ && realNow - bot.lastProgressAt > kWalkGiveUpSeconds) {
            Log::Warning("input: walkto gave up " + std::to_string(distance) + " m from " + where + ", standing at (" +
                         std::to_string(position.x) + ", " + std::to_string(position.y) + ", " + std::to_string(position.z) +
                         ")" + line);
            return StopBot();
        }
        return;
    }
    const bool level = bot.kind == Bot::Kind::Turn;
    if (std::abs(yawError) < 2.0f && std::abs(pitchError) < 2.0f) {
        Log::Info(std::string("input: ") + (level ? "turn" : "lookat") + " reached " + where + line);
        return StopBot();
    }
    // An object higher or lower than the view can tilt: faced across, as far up or down as it goes.
    if (std::abs(yawError) < 2.0f && pitchAtLimitFrames_ >= kPitchLimitFrames) {
        Log::Info(std::string("input: ") + (level ? "turn" : "lookat") + " reached " + where + " as far as the view tilts" + line);
        return StopBot();
    }
    if (realNow - bot.startedAt > kLookGiveUpSeconds) {
        Log::Warning(std::string("input: ") + (level ? "turn" : "lookat") + " gave up on " + where + ", " +
                     std::to_string(yawError) + " degrees off across and " + std::to_string(pitchError) + " up or down" + line);
        return StopBot();
    }
    (void)frameSeconds;
}

void InputScriptRunner::StepWalk(float yawError) {
    Joystick* stick = FirstLive<Joystick>(engine_.scene());
    if (!stick) {
        // The controls are hidden for a while (a popup, a cut-in): lift the finger (the hidden
        // stick let it go) and hold on, as a person would; a stick hidden too long ends the
        // walk through the no-progress rule.
        input_.ReleaseStick();
        walking_ = false;
        return;
    }
    const bool shouldWalk = std::abs(yawError) < kWalkFacingTolerance;
    if (shouldWalk != walking_) {
        input_.HoldStick(*stick, 0.0f, shouldWalk ? 1.0f : 0.0f);
        walking_ = shouldWalk;
    }
}

// Steps back along the view for a metre, then forward to where it started, without turning: a
// zone switched on or grown around the player meets it again, and the view stays where it was.
void InputScriptRunner::StepReEnter(Bot& bot, double realNow, const glm::vec3& position) {
    const std::string line = " (line " + std::to_string(bot.line) + ")";
    Joystick* stick = FirstLive<Joystick>(engine_.scene());
    if (!stick) {
        input_.ReleaseStick();
        walking_ = false;
        if (realNow - bot.phaseStartedAt > kWalkGiveUpSeconds) {
            Log::Warning("input: reenter gave up, no movement stick" + line);
            StopBot();
        }
        return;
    }
    const float distance = FlatDistance(position, *bot.point);
    if (!bot.returning) {
        if (distance >= kReEnterStep || realNow - bot.phaseStartedAt > kReEnterPhaseSeconds) {
            bot.returning = true;
            bot.phaseStartedAt = realNow;
            bot.bestDistance = distance;
            input_.HoldStick(*stick, 0.0f, 1.0f);
        } else {
            input_.HoldStick(*stick, 0.0f, -1.0f);
        }
        walking_ = true;
        return;
    }
    // Forward until back at the start or no nearer than last frame.
    if (distance < 0.1f || distance > bot.bestDistance + 0.01f || realNow - bot.phaseStartedAt > kReEnterPhaseSeconds) {
        Log::Info("input: reenter done" + line);
        return StopBot();
    }
    bot.bestDistance = std::min(bot.bestDistance, distance);
    input_.HoldStick(*stick, 0.0f, 1.0f);
    walking_ = true;
}

}  // namespace engine
