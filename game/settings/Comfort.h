#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// The player's comfort settings as the effects use them: camera shake and head-bob strength
// (0 skips the effect altogether instead of playing it at no strength), "reduce scare intensity"
// (no full-screen scare overlays) and the flash limit (flashes stay under 3 per second whatever
// the settings). A static holder over GameSettings.
class Comfort {
public:
    Comfort() = delete;

    // At most one flash in this many seconds of real time: under 3 a second.
    static constexpr double kMinFlashInterval = 0.4;

    // 0..1; 0 means no shake.
    [[nodiscard]] static float CameraShakeScale();
    // Shakes CAMERA's rotation by STRENGTH (degrees per axis) times the player's camera-shake
    // setting for SECONDS; false, without touching the camera, when the setting is 0.
    static bool ShakeCamera(engine::GameObject& camera, const glm::vec3& strength, float seconds);
    // 0..1; 0 means no head-bob (the animator stays off).
    [[nodiscard]] static float HeadBobScale();
    // False with "reduce scare intensity": skip full-screen scare overlays (hit flashes, jump scares).
    [[nodiscard]] static bool ScareOverlaysAllowed();
    // True when a flash may start at NOW (real seconds), and then counts it: a flash asked for
    // sooner than kMinFlashInterval after the last one is refused.
    static bool TryFlash(double now);
    static void ResetFlashes();
};

}  // namespace game
