#pragma once

#include "game/environment/mMaterialColor.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class TimeOfDaySky;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The day-night tint: setTime (bound to a slider of the scene) stores the hour, hands it to the
// sky and colours every shared material of generalMaterialData. With v = hour / 24, a material
// takes start -> peak by v while v <= 0.6 and peak -> end by v above it (the fraction is v itself
// in both halves, clamped to 0..1).
class DayNightCycle final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DayNightCycle>& type);

    std::vector<mMaterialColor> generalMaterialData;
    float DayNightSlider = 0.0f;  // hour of the day, 0-24
    engine::Handle<engine::TimeOfDaySky> skyManager;

    void setTime(float time);
    // Pushes DayNightSlider to the sky and returns v = DayNightSlider / 24.
    float Timeline();

    // The tint of RECORD at V (what setTime writes).
    [[nodiscard]] static engine::Color TintAt(const mMaterialColor& record, float v);

private:
    void ApplyTint();
};

}  // namespace game
