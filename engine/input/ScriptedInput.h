#pragma once

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Joystick;
class TouchPad;

// Input a script gives the way a person would: through the InputSystem's pointer and key
// events, so the UI routes them like real touches. It is frame-driven: call Step once before
// each Engine::Frame; the events it pushes are seen in that frame. Each action uses its own
// finger id (from kFirstFingerId up), so several run at once (stick and look pad together).
class ScriptedInput {
public:
    static constexpr int kFirstFingerId = 1000;

    explicit ScriptedInput(Engine& engine);

    // Holds the stick deflected by (x, y) (fractions of its radius, y up): presses at its centre
    // and moves to centre + (x, y) x radius; later calls move the same finger; (0, 0) releases.
    void HoldStick(Joystick& stick, float x, float y);
    // Lifts the stick's finger, if one is down (for a stick that was hidden, which let it go).
    void ReleaseStick();
    // Presses the pad's centre, drags by (dx, dy) screen pixels spread evenly over `seconds` of
    // real time, then releases.
    void Look(TouchPad& pad, float dx, float dy, float seconds);
    // Presses the centre of the object's rectangle, releases one frame later.
    void Tap(GameObject& uiObject);
    // Down this frame, up the next.
    void Key(const std::string& name);

    // Pushes this frame's events; `realSeconds` is the frame about to run.
    void Step(float realSeconds);
    // Some action (other than a held stick) is still under way.
    [[nodiscard]] bool Busy() const;
    [[nodiscard]] bool HoldingStick() const { return stickFinger_ >= 0; }

private:
    enum class Kind { Look, Tap, Key };
    struct Action {
        Kind kind = Kind::Tap;
        int finger = 0;
        int frame = 0;          // frames stepped so far
        glm::vec2 start{0.0f};  // press point (screen pixels)
        glm::vec2 drag{0.0f};
        float seconds = 0.0f;
        float elapsed = 0.0f;
        std::string key;
        bool moved = false;  // a look reached its full drag
        bool done = false;
    };
    void StepAction(Action& action, float realSeconds);
    class InputSystem* Input() const;

    Engine& engine_;
    std::vector<Action> actions_;
    Handle<Joystick> stick_;
    int stickFinger_ = -1;
    int nextFinger_ = kFirstFingerId;
};

}  // namespace engine
