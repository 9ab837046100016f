/*
 * Colours cameras, ambient light, fog and a sun light from an hour of the day. Start and SetHour
 * both end in Apply, which asks the three colour getters for the current hour and writes the
 * results through the handles; the getters share one four-key blend. Writing hour directly changes
 * nothing on screen until Apply runs.
 */
#include "engine/graphics/TimeOfDaySky.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

Color Blend(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Keys at hours 0, 6, 12, 18 and 24 (night again).
Color Cycle(const std::array<Color, 4>& keys, float hour) {
    // The hour field can be set without SetHour, so values outside the day are held at its ends
    // here.
    const float clamped = hour < 0.0f ? 0.0f : (hour > 24.0f ? 24.0f : hour);
    // Hour 24 would give segment 4, past the last key; held in segment 3 it gets t = 1 and lands
    // on the night key.
    const int segment = clamped >= 24.0f ? 3 : static_cast<int>(clamped / 6.0f);
    // Hour 9 is in segment 1 with t = 0.5, halfway between dawn and day.
    const float t = (clamped - static_cast<float>(segment) * 6.0f) / 6.0f;
    return Blend(keys[static_cast<std::size_t>(segment)], keys[static_cast<std::size_t>((segment + 1) % 4)], t);
}

}  // namespace

void TimeOfDaySky::Reflect(TypeBuilder<TimeOfDaySky>& type) {
    type.Field("hour", &TimeOfDaySky::hour)
        .Field("skyCameras", &TimeOfDaySky::skyCameras)
        .Field("settings", &TimeOfDaySky::settings)
        .Field("sun", &TimeOfDaySky::sun)
        .Field("nightSky", &TimeOfDaySky::nightSky)
        .Field("dawnSky", &TimeOfDaySky::dawnSky)
        .Field("daySky", &TimeOfDaySky::daySky)
        .Field("duskSky", &TimeOfDaySky::duskSky)
        .Field("nightAmbient", &TimeOfDaySky::nightAmbient)
        .Field("dawnAmbient", &TimeOfDaySky::dawnAmbient)
        .Field("dayAmbient", &TimeOfDaySky::dayAmbient)
        .Field("duskAmbient", &TimeOfDaySky::duskAmbient)
        .Field("nightSun", &TimeOfDaySky::nightSun)
        .Field("dawnSun", &TimeOfDaySky::dawnSun)
        .Field("daySun", &TimeOfDaySky::daySun)
        .Field("duskSun", &TimeOfDaySky::duskSun)
        .Method("SetHour", &TimeOfDaySky::SetHour);
}

void TimeOfDaySky::Start() { Apply(); }

void TimeOfDaySky::SetHour(float value) {
    // NaN or infinity leaves the hour and the colours as they were.
    if (!std::isfinite(value)) return;
    // Rounding down also wraps negative hours: 30 becomes 6 and -1 becomes 23.
    hour = value == 24.0f ? 24.0f : value - 24.0f * std::floor(value / 24.0f);
    Apply();
}

Color TimeOfDaySky::SkyColorAt(float atHour) const { return Cycle({nightSky, dawnSky, daySky, duskSky}, atHour); }
Color TimeOfDaySky::AmbientAt(float atHour) const {
    return Cycle({nightAmbient, dawnAmbient, dayAmbient, duskAmbient}, atHour);
}
Color TimeOfDaySky::SunColorAt(float atHour) const { return Cycle({nightSun, dawnSun, daySun, duskSun}, atHour); }

void TimeOfDaySky::Apply() {
    const Color sky = SkyColorAt(hour);
    for (const auto& handle : skyCameras)
        if (Camera* camera = handle.Get()) camera->backgroundColor = sky;
    if (RenderSettings* render = settings.Get()) {
        render->ambient = AmbientAt(hour);
        // Fog shares the sky colour, so fogged surfaces fade into the camera background.
        render->fogColor = sky;
    }
    if (Light* light = sun.Get()) light->color = SunColorAt(hour);
}

}  // namespace engine
