/*
 * Turns one seeded random stream into pointer and key events, pushed to the input system on each
 * call of BeforeFrame. Two fingers share a press, move and lift cycle, a third only taps, and at
 * most one key is down at a time. Positions, remaining hold times and the held key carry over
 * between calls, so a press gets its lift only if the calls go on. Since all draws share one
 * generator, adding or reordering a draw changes what follows for a given seed.
 */
#include "engine/runtime/RandomInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Distinct ids let the three fingers be down at once, with each lift matching its own press.
constexpr int kStickFinger = 4001;
constexpr int kLookFinger = 4002;
constexpr int kTapFinger = 4003;
constexpr std::array<const char*, 6> kHeldKeys = {"w", "a", "s", "d", "space", "left shift"};

}  // namespace

RandomInput::RandomInput(Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {
    stick_.id = kStickFinger;
    look_.id = kLookFinger;
    tap_.id = kTapFinger;
}

float RandomInput::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

// Scales a rate to the frame: 0.5 per second over a 0.02 s frame is a chance of 0.01.
bool RandomInput::Chance(float perSecond, float frameSeconds) { return Uniform(0.0f, 1.0f) < perSecond * frameSeconds; }

// A new velocity is drawn about twice a second, with SPEED bounding each axis on its own. The
// clamp stops at the last pixel and leaves the velocity alone, so a finger can rest against an
// edge until the next draw.
void RandomInput::MoveFinger(Finger& finger, float frameSeconds, float speed) {
    const glm::vec2 screen(static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height));
    if (Chance(2.0f, frameSeconds)) finger.velocity = glm::vec2(Uniform(-speed, speed), Uniform(-speed, speed));
    finger.at = glm::clamp(finger.at + finger.velocity * frameSeconds, glm::vec2(0.0f), screen - 1.0f);
}

void RandomInput::BeforeFrame(float frameSeconds) {
    auto* input = engine_.GetModule<InputSystem>();
    if (!input) return;
    const float w = static_cast<float>(engine_.screen().width);
    const float h = static_cast<float>(engine_.screen().height);

    // A tap lifts in the frame after it went down.
    if (tap_.held) {
        input->PushPointerUp(tap_.id, tap_.at.x, tap_.at.y);
        tap_.held = false;
    } else if (Chance(0.7f, frameSeconds)) {
        tap_.at = glm::vec2(Uniform(0.0f, w - 1.0f), Uniform(0.0f, h - 1.0f));
        input->PushPointerDown(tap_.id, tap_.at.x, tap_.at.y);
        tap_.held = true;
    }

    // The thumb on the stick's corner, the finger on the look side.
    for (Finger* finger : {&stick_, &look_}) {
        const bool isStick = finger == &stick_;
        if (finger->held) {
            finger->left -= frameSeconds;
            if (finger->left <= 0.0f) {
                input->PushPointerUp(finger->id, finger->at.x, finger->at.y);
                finger->held = false;
            } else {
                MoveFinger(*finger, frameSeconds, isStick ? 120.0f : 500.0f);
                input->PushPointerMove(finger->id, finger->at.x, finger->at.y);
            }
        } else if (Chance(isStick ? 0.5f : 0.6f, frameSeconds)) {
            finger->at = isStick ? glm::vec2(Uniform(0.03f, 0.3f) * w, Uniform(0.03f, 0.4f) * h)
                                 : glm::vec2(Uniform(0.5f, 0.97f) * w, Uniform(0.1f, 0.9f) * h);
            finger->velocity = glm::vec2(0.0f);
            finger->left = isStick ? Uniform(0.5f, 5.0f) : Uniform(0.2f, 2.0f);
            finger->held = true;
            input->PushPointerDown(finger->id, finger->at.x, finger->at.y);
        }
    }

    // Keys: one held for a while, or the back key pressed once.
    if (heldKey_) {
        keyLeft_ -= frameSeconds;
        if (keyLeft_ <= 0.0f) {
            input->PushKeyUp(heldKey_);
            heldKey_ = nullptr;
        }
    } else if (Chance(0.05f, frameSeconds)) {
        input->PushKeyDown("escape");
        heldKey_ = "escape";
        // Half a frame runs out on the next call at a steady rate: 0.008 s left minus 0.016 s is
        // below zero, so the key goes up.
        keyLeft_ = frameSeconds * 0.5f;
    } else if (Chance(0.2f, frameSeconds)) {
        // The distribution includes both ends, hence size() - 1.
        heldKey_ = kHeldKeys[std::uniform_int_distribution<std::size_t>(0, kHeldKeys.size() - 1)(random_)];
        keyLeft_ = Uniform(0.2f, 3.0f);
        input->PushKeyDown(heldKey_);
    }
}

}  // namespace engine
