#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Animator;
class Image;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class Controller3DExample;
class SoundManager;

// The sprint button (press: onDown, release: onUp). Pressed with energy left it sets the camera
// animator's "Sprint", plays the running effect, enables the button's own looping run source and
// makes the player run straight ahead at speed 9; released, all of that stops and the speed is 3.
// The energy is the fill of eneryFiller: each physics step starts a sequence that, unless a timed
// sprint runs, 0.2 s later drains 0.007 while the player sprints or refills 0.005 (at 50 steps a
// second: 0.35 and 0.25 a second); a bar drained to exactly 0 stops the straight run (the speed
// stays 9 until release). With isSprintTutorial a press only restarts the tutorial animation of
// the first child. PlayerSprint toggles a timed sprint at runningSpeed for waitTime seconds.
class Sprint final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Reflect(engine::TypeBuilder<Sprint>& type);

    float waitTime = 5.0f;
    float runningSpeed = 10.0f;
    float walkingSpeed = 3.0f;
    bool onSprint = false;
    engine::Handle<Controller3DExample> controller;
    engine::Handle<engine::Image> eneryFiller;
    engine::Handle<SoundManager> soundObject;  // found when created
    engine::Handle<engine::Animator> cameraController;
    bool isSprintTutorial = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    void onDown();
    void onUp();
    void PlayerSprint();
    void DisableTutorial();

    // The bar's fill (0 without a bar).
    [[nodiscard]] float Energy() const;

private:
    engine::Task EnergyStep();
    void SetRunSound(bool on);
};

}  // namespace game
