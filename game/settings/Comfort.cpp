/*
 * Turns stored settings into limits that effects ask for before they play; only the flash limit
 * keeps state here, the time of the last granted flash.
 */
#include "game/settings/Comfort.h"

#include "game/settings/GameSettings.h"

#include "engine/core/GameStatics.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Far enough in the past that the first request passes, even at time 0.
double gLastFlash = -1.0e9;

[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { Comfort::ResetFlashes(); });
    return true;
}();

}  // namespace

float Comfort::CameraShakeScale() { return GameSettings::Fraction(GameSettings::kCameraShake); }

bool Comfort::ShakeCamera(engine::GameObject& camera, const glm::vec3& strength, float seconds) {
    const float scale = CameraShakeScale();
    if (scale <= 0.0f) return false;
    engine::Tweens::ShakeRotation(camera, strength * scale, seconds);
    return true;
}

float Comfort::HeadBobScale() { return GameSettings::Fraction(GameSettings::kHeadBob); }

bool Comfort::ScareOverlaysAllowed() { return !GameSettings::IsOn(GameSettings::kReduceScare); }

bool Comfort::TryFlash(double now) {
    // A refused request leaves gLastFlash alone: after a flash at 10.0, one at 10.3 fails and one
    // at 10.5 passes.
    if (now - gLastFlash < kMinFlashInterval) return false;
    gLastFlash = now;
    return true;
}

void Comfort::ResetFlashes() { gLastFlash = -1.0e9; }

}  // namespace game
