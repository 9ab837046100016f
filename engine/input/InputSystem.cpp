/*
 * Collects input events in a queue and turns them into state that stays fixed between samples. The
 * Push calls and ReleaseAll append to queue_; Sample drains it, passing key and pointer events
 * through ApplyKey and ApplyPointer, and then works out the motion values. The queries read the
 * result: held_ carries over from frame to frame, while down_, up_, frameEvents_ and wheel_ start
 * afresh at each sample. Key names are lower-cased on entry, so the sets can be compared by exact
 * text.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace engine {

// Sample takes its frame number from this engine.
void InputSystem::OnAdded(Engine& engine) { engine_ = &engine; }

void InputSystem::OnInput() { Sample(); }

std::string InputSystem::NormaliseKey(std::string_view name) {
    std::string key(name);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// The value slot depends on the kind: a position for pointer events, a relative motion for
// MouseMotion, and a single number in x for Wheel and PadAxis. One queue serves all devices, so
// the order between them is kept.
void InputSystem::PushPointerDown(int id, float x, float y) { queue_.push_back({Kind::PointerDown, id, {x, y}, {}}); }
void InputSystem::PushPointerMove(int id, float x, float y) { queue_.push_back({Kind::PointerMove, id, {x, y}, {}}); }
void InputSystem::PushPointerUp(int id, float x, float y) { queue_.push_back({Kind::PointerUp, id, {x, y}, {}}); }
void InputSystem::PushMouseMotion(float dx, float dy) { queue_.push_back({Kind::MouseMotion, kMousePointer, {dx, dy}, {}}); }
void InputSystem::PushKeyDown(std::string_view name) { queue_.push_back({Kind::KeyDown, 0, {}, NormaliseKey(name)}); }
void InputSystem::PushKeyUp(std::string_view name) { queue_.push_back({Kind::KeyUp, 0, {}, NormaliseKey(name)}); }
void InputSystem::PushWheel(float amount) { queue_.push_back({Kind::Wheel, 0, {amount, 0.0f}, {}}); }
void InputSystem::PushGamepadAxis(std::string_view axis, float value) {
    queue_.push_back({Kind::PadAxis, 0, {value, 0.0f}, NormaliseKey(axis)});
}

void InputSystem::SetActionKeys(std::string_view action, std::vector<std::string> keys) {
    // Keys are normalised here once, because the action queries look them up in held_, down_ and
    // up_ directly. Action names keep their case.
    for (std::string& key : keys) key = NormaliseKey(key);
    actions_[std::string(action)] = std::move(keys);
}

const std::vector<std::string>& InputSystem::ActionKeys(std::string_view action) const {
    static const std::vector<std::string> kNone;
    auto it = actions_.find(std::string(action));
    // Both branches are lvalues of the same type, so the returned reference points at lasting
    // storage and not at a temporary copy.
    return it == actions_.end() ? kNone : it->second;
}

bool InputSystem::GetAction(std::string_view action) const {
    for (const std::string& key : ActionKeys(action))
        if (held_.count(key)) return true;
    return false;
}

bool InputSystem::GetActionDown(std::string_view action) const {
    // Judged key by key: with two keys bound, pressing the second while the first is held counts
    // as a new press.
    for (const std::string& key : ActionKeys(action))
        if (down_.count(key)) return true;
    return false;
}

bool InputSystem::GetActionUp(std::string_view action) const {
    for (const std::string& key : ActionKeys(action))
        if (up_.count(key)) return true;
    return false;
}

bool InputSystem::BackKeyDown() const {
    return down_.count("escape") || down_.count("pad start") || down_.count("pad b") || GetActionDown(kPauseAction);
}

float InputSystem::GetGamepadAxis(std::string_view axis) const {
    auto it = padAxes_.find(std::string(axis));
    if (it == padAxes_.end()) return 0.0f;
    // Clamping first keeps the result within -1..1. Subtracting the dead zone makes the reading
    // grow from 0 without a jump: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
    const float v = std::clamp(it->second, -1.0f, 1.0f);
    const float magnitude = std::abs(v);
    if (magnitude < kStickDeadZone) return 0.0f;
    return (v < 0.0f ? -1.0f : 1.0f) * (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone);
}

void InputSystem::ReleaseAll() {
    // Releases go through the queue instead of clearing held_, so the next sample reports them in
    // up_ and as Up events like ordinary ones.
    for (const std::string& key : held_) queue_.push_back({Kind::KeyUp, 0, {}, key});
    for (const Pointer& p : pointers_)
        if (p.held) queue_.push_back({Kind::PointerUp, p.id, p.position, {}});
}

InputSystem::Pointer* InputSystem::FindPointerMutable(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// The result points into pointers_, which Sample erases from and appends to, so don't keep it
// across a sample.
const InputSystem::Pointer* InputSystem::FindPointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void InputSystem::ApplyPointer(const Queued& event) {
    Pointer* p = FindPointerMutable(event.id);
    if (!p) {
        pointers_.push_back(Pointer{event.id, event.value, {0.0f, 0.0f}, false, false, false});
        // Taken again after the append, since push_back may move the vector's storage.
        p = &pointers_.back();
    }
    if (event.id == kMousePointer) mousePresent_ = true;
    p->position = event.value;
    switch (event.kind) {
    case Kind::PointerDown:
        p->held = true;
        p->wentDown = true;
        // Sample drops a press on a pointer already held, so an id enters this list once per
        // touch.
        if (p->isTouch()) touchOrder_.push_back(p->id);
        frameEvents_.push_back({PointerPhase::Down, p->id, p->position});
        if (p->id < kVirtualPointerBase) lastDevice_ = InputDevice::Pointer;
        break;
    case Kind::PointerUp:
        p->held = false;
        p->wentUp = true;
        std::erase(touchOrder_, p->id);
        frameEvents_.push_back({PointerPhase::Up, p->id, p->position});
        break;
    default:
        // A move without a press, such as a hovering mouse, updates the position but adds no
        // event.
        if (p->held) frameEvents_.push_back({PointerPhase::Move, p->id, p->position});
        break;
    }
}

void InputSystem::ApplyKey(const Queued& event) {
    if (event.kind == Kind::KeyDown) {
        lastDevice_ = event.key.rfind("pad ", 0) == 0 ? InputDevice::Gamepad : InputDevice::Keyboard;
        if (held_.insert(event.key).second) down_.insert(event.key);  // repeats are not new presses
        return;
    }
    // A release for a key that is not held leaves no trace in up_.
    if (held_.erase(event.key) > 0) up_.insert(event.key);
}

void InputSystem::Sample() {
    // Without an engine the number advances on each call, so each call takes a new sample.
    const long long frame = engine_ ? engine_->time().FrameCount() : sampledFrame_ + 1;
    // A second pass in the same frame would clear the presses and events before later readers saw
    // them.
    if (frame == sampledFrame_) return;
    sampledFrame_ = frame;
    ++sampleCount_;

    down_.clear();
    up_.clear();
    frameEvents_.clear();
    wheel_ = 0.0f;
    glm::vec2 mouseMotion{0.0f};
    // A lifted touch stays listed for the frame of its release and goes here, one sample later.
    // The mouse entry remains.
    std::erase_if(pointers_, [](const Pointer& p) { return p.isTouch() && !p.held; });
    std::unordered_map<int, glm::vec2> before;
    for (Pointer& p : pointers_) {
        p.wentDown = p.wentUp = false;
        // Start positions must be saved before the queue is applied, as ApplyPointer overwrites
        // them.
        before[p.id] = p.position;
    }

    // A second change of the same key or pointer within one batch waits for the next frame, so
    // a quick press is still seen down for a whole frame.
    std::vector<Queued> carry;
    std::unordered_set<int> blockedPointers;
    std::unordered_set<std::string> blockedKeys;
    for (Queued& event : queue_) {
        switch (event.kind) {
        case Kind::Wheel:
            wheel_ += event.value.x;
            lastDevice_ = InputDevice::Keyboard;  // the desktop's wheel, like its keys
            break;
        case Kind::MouseMotion:
            mouseMotion += event.value;
            mousePresent_ = true;
            break;
        case Kind::PadAxis:
            // An axis keeps its last value until another event replaces it. The device check below
            // uses the raw value, before the dead zone.
            padAxes_[event.key] = event.value.x;
            if (std::abs(event.value.x) > 0.5f) lastDevice_ = InputDevice::Gamepad;
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            // Down, up, down in one batch takes three frames: the first press applies now and the
            // rest are carried; next frame the release applies and the second press conflicts with
            // it; the frame after, that press applies.
            const bool conflict = event.kind == Kind::KeyDown ? up_.count(event.key) > 0 : down_.count(event.key) > 0;
            if (blockedKeys.count(event.key) || conflict) {
                // Blocking the key makes its later events wait too, which keeps their order. The
                // name must be copied before the move below empties it.
                blockedKeys.insert(event.key);
                carry.push_back(std::move(event));
                break;
            }
            ApplyKey(event);
            break;
        }
        default: {
            // Looked up afresh for each event, because applying an earlier one may have
            // reallocated pointers_.
            const Pointer* p = FindPointer(event.id);
            bool conflict = false;
            bool ignore = false;
            if (event.kind == Kind::PointerDown) {
                conflict = p && p->wentUp;
                ignore = p && p->held;  // already down: a duplicate press
            } else if (event.kind == Kind::PointerUp) {
                conflict = p && p->wentDown;
                ignore = !p || !p->held;
            }
            // Tested before ignore: in down, up, down the last press finds the pointer still held,
            // yet must be carried and not dropped as a duplicate.
            if (blockedPointers.count(event.id) || conflict) {
                blockedPointers.insert(event.id);
                carry.push_back(std::move(event));
                break;
            }
            if (ignore) break;
            ApplyPointer(event);
            break;
        }
        }
    }
    // Carried events come first in the queue, ahead of whatever is pushed before the next sample.
    queue_ = std::move(carry);

    for (Pointer& p : pointers_) {
        auto it = before.find(p.id);
        p.delta = it != before.end() && !(p.isTouch() && p.wentDown) ? p.position - it->second : glm::vec2(0.0f);
    }

    primaryMotion_ = glm::vec2(0.0f);
    const Pointer* primary = PrimaryPointer();
    if (primary) {
        // Motion counts only while the same pointer stays primary. If a finger at x 100 lifts and
        // another at x 500 takes over, this frame reads 0 instead of a jump of 400.
        if (primary->id == lastPrimaryId_ && before.count(primary->id) && !(primary->isTouch() && primary->wentDown))
            primaryMotion_ = primary->position - lastPrimaryPosition_;
        lastPrimaryId_ = primary->id;
        lastPrimaryPosition_ = primary->position;
    } else {
        lastPrimaryId_ = -1;
    }
    // Captured mouse motion is left out while a touch is primary; mouseLookMotion_ receives it
    // regardless.
    if (!primary || !primary->isTouch()) primaryMotion_ += mouseMotion;
    mouseLookMotion_ = mouseMotion;
}

const InputSystem::Pointer* InputSystem::PrimaryPointer() const {
    // A finger in touchOrder_ is held, and held touches are not erased from pointers_, so this
    // lookup finds it.
    if (!touchOrder_.empty()) return FindPointer(touchOrder_.front());
    // A finger lifted this frame still reports its last motion.
    for (const Pointer& p : pointers_)
        if (p.isTouch() && p.wentUp) return &p;
    return mousePresent_ ? FindPointer(kMousePointer) : nullptr;
}

bool InputSystem::PrimaryPointerHeld() const {
    if (!touchOrder_.empty()) return true;
    const Pointer* mouse = FindPointer(kMousePointer);
    return mouse && mouse->held;
}

bool InputSystem::AnyTouchHeld() const { return !touchOrder_.empty(); }

bool InputSystem::GetKey(std::string_view name) const { return held_.count(NormaliseKey(name)) > 0; }
bool InputSystem::GetKeyDown(std::string_view name) const { return down_.count(NormaliseKey(name)) > 0; }
bool InputSystem::GetKeyUp(std::string_view name) const { return up_.count(NormaliseKey(name)) > 0; }

float InputSystem::KeyAxis(const char* negA, const char* negB, const char* posA, const char* posB) const {
    float value = 0.0f;
    // Two keys for the same direction count once, and opposite directions cancel to 0.
    if (held_.count(posA) || held_.count(posB)) value += 1.0f;
    if (held_.count(negA) || held_.count(negB)) value -= 1.0f;
    return value;
}

float InputSystem::MoveAxis(const char* negative, const char* positive, const char* negA, const char* negB,
                             const char* posA, const char* posB, const char* stick) const {
    float keys = 0.0f;
    // Binding either action, even to an empty list, turns off the default keys for both
    // directions.
    if (actions_.count(negative) || actions_.count(positive)) {
        keys = (GetAction(positive) ? 1.0f : 0.0f) - (GetAction(negative) ? 1.0f : 0.0f);
    } else {
        keys = KeyAxis(negA, negB, posA, posB);
    }
    // Keys and stick add up: a key at -1 with the stick at 0.5 gives -0.5, and 1 with 0.5 is cut
    // to 1.
    return std::clamp(keys + GetGamepadAxis(stick), -1.0f, 1.0f);
}

float InputSystem::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return MoveAxis(kMoveLeft, kMoveRight, "a", "left", "d", "right", "pad leftx");
    if (name == "Vertical") return MoveAxis(kMoveBack, kMoveForward, "s", "down", "w", "up", "pad lefty");
    if (name == "Mouse X") return primaryMotion_.x * pointerAxisScale_;
    if (name == "Mouse Y") return primaryMotion_.y * pointerAxisScale_;
    if (name == "Mouse ScrollWheel") return wheel_;
    // insert reports true for a new name only, which limits the warning to one per name. The set
    // is mutable so that this const query can record it.
    if (warnedAxes_.insert(std::string(name)).second) Log::Warning("input: unknown axis '" + std::string(name) + "' reads 0");
    return 0.0f;
}

}  // namespace engine
