#pragma once

namespace engine {

// Ease curves of tweens: progress 0..1 in, eased progress out. Every curve gives exactly 0 at 0
// and exactly 1 at 1; "back" and "elastic" overshoot in between. Registered for scene files as
// the enum "Ease" with the value names below.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    OutBack,
    OutElastic,
    InBounce,
    OutBounce,
};

// The default when a tween names no curve.
inline constexpr Ease kDefaultEase = Ease::OutExpo;

// Eased progress; t is clamped to 0..1.
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine
