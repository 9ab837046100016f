/*
 * Recolours shared materials and sets the sky from one hour value, DayNightSlider. setTime stores
 * the hour before it calls ApplyTint, because ApplyTint reads the hour back from the field.
 * Timeline updates the sky alone and leaves the materials as they are.
 */
#include "game/environment/DayNightCycle.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/graphics/TimeOfDaySky.h"

#include <algorithm>

namespace game {
namespace {

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void DayNightCycle::Reflect(engine::TypeBuilder<DayNightCycle>& type) {
    type.Field("generalMaterialData", &DayNightCycle::generalMaterialData)
        .Field("DayNightSlider", &DayNightCycle::DayNightSlider)
        .Field("skyManager", &DayNightCycle::skyManager)
        .Method("setTime", &DayNightCycle::setTime);
}

void DayNightCycle::setTime(float time) {
    DayNightSlider = time;
    if (engine::TimeOfDaySky* sky = skyManager.Get()) sky->SetHour(time);
    ApplyTint();
}

float DayNightCycle::Timeline() {
    if (engine::TimeOfDaySky* sky = skyManager.Get()) sky->SetHour(DayNightSlider);
    return DayNightSlider / 24.0f;
}

// The raw v picks the segment and the clamped t is the blend fraction. Hour 12 gives v = 0.5,
// halfway from start to peak; hour 18 gives v = 0.75, three quarters of the way from peak to end.
engine::Color DayNightCycle::TintAt(const mMaterialColor& record, float v) {
    const float t = std::clamp(v, 0.0f, 1.0f);
    const mColorValues& c = record.colorValues;
    return v <= 0.6f ? Lerp(c.colorStartValue, c.colorPeakValue, t) : Lerp(c.colorPeakValue, c.colorEndValue, t);
}

void DayNightCycle::ApplyTint() {
    auto* materials = engine().GetModule<engine::SharedMaterials>();
    if (!materials) return;
    const float v = DayNightSlider / 24.0f;
    for (const mMaterialColor& record : generalMaterialData) {
        if (!record.Mat.empty()) materials->SetColor(record.Mat, TintAt(record, v));
    }
}

}  // namespace game
