#pragma once

#include "game/levels/cinematics/Cinematic.h"

#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// A start cinematic that looks at the rider's father and back: the camera's focus point moves to
// camLookDad at lookToDadTimeDelay (over lookToDadTime), back to where it was at resetPosTimeDelay
// (over resetPosTime, with sonDialogue), and resetPosTime + 4 s after that the HUD's objective
// button, item bar and hint module come back and the object switches itself off.
class HorseRidingStartCinematic final : public Cinematic {
public:
    static void Reflect(engine::TypeBuilder<HorseRidingStartCinematic>& type);

    static constexpr float kEndAfterResetSeconds = 4.0f;

    engine::Handle<engine::GameObject> camFocusPoint;
    engine::Handle<engine::GameObject> camLookDad;
    float lookToDadTimeDelay = 0.0f;
    float lookToDadTime = 0.0f;
    float resetPosTimeDelay = 0.0f;
    float resetPosTime = 0.0f;
    engine::Handle<engine::AudioSource> sonDialogue;

    void Start() override;

    void LookToDad();
    void ResetFocus();
    void EndCinematic();

private:
    glm::vec3 focusStart_{0.0f};
};

}  // namespace game
