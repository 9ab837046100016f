#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeBuilder.h"

#include <vector>

namespace engine {

class Camera;
class Light;
class RenderSettings;

// A sky that takes an hour of the day (0-24). At start and on every SetHour it colours the sky
// (the background colour of skyCameras), the ambient light and fog of `settings` and the colour
// of the `sun` light from four keys: night (hours 0 and 24), dawn (6), day (12) and dusk (18),
// blended linearly between neighbouring keys. Unset references are skipped.
class TimeOfDaySky final : public Component {
public:
    static void Reflect(TypeBuilder<TimeOfDaySky>& type);

    float hour = 23.0f;
    std::vector<Handle<Camera>> skyCameras;
    Handle<RenderSettings> settings;
    Handle<Light> sun;
    Color nightSky{0.02f, 0.025f, 0.06f, 1.0f};
    Color dawnSky{0.42f, 0.3f, 0.36f, 1.0f};
    Color daySky{0.45f, 0.62f, 0.85f, 1.0f};
    Color duskSky{0.5f, 0.25f, 0.18f, 1.0f};
    Color nightAmbient{0.12f, 0.13f, 0.22f, 1.0f};
    Color dawnAmbient{0.4f, 0.34f, 0.38f, 1.0f};
    Color dayAmbient{0.62f, 0.64f, 0.68f, 1.0f};
    Color duskAmbient{0.45f, 0.32f, 0.28f, 1.0f};
    Color nightSun{0.35f, 0.42f, 0.7f, 1.0f};
    Color dawnSun{1.0f, 0.66f, 0.45f, 1.0f};
    Color daySun{1.0f, 0.97f, 0.9f, 1.0f};
    Color duskSun{1.0f, 0.5f, 0.3f, 1.0f};

    void Start() override;

    // Wraps HOUR into 0..24 (24 stays 24) and re-colours.
    void SetHour(float value);
    // Writes the colours of the current hour.
    void Apply();

    [[nodiscard]] Color SkyColorAt(float atHour) const;
    [[nodiscard]] Color AmbientAt(float atHour) const;
    [[nodiscard]] Color SunColorAt(float atHour) const;
};

}  // namespace engine
