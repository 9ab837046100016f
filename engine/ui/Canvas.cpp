/*
 * Works out how many screen pixels one canvas unit covers and builds from it the frame at the root
 * of a UI tree. The canvas is listed with the UiSystem only between OnEnable and OnDisable.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("followUiScale", &Canvas::followUiScale);
}

float Canvas::ScaleFactorFor(glm::vec2 screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Keeps zero and negative sizes away from the division and the logarithm below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending exponents treats doubling and halving as equal opposites: ratios 2 and 0.5 at match
    // 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

UiFrame Canvas::RootFrame(glm::vec2 screenSize) const {
    float s = ScaleFactorFor(screenSize);
    // The gameObject() test comes first so that engine() is not asked for on a canvas without an
    // object.
    if (followUiScale && gameObject())
        if (const UiSystem* ui = engine().GetModule<UiSystem>()) s *= ui->UiScale();
    UiFrame frame;
    // Dividing by the scale turns pixels into units: 1920x1080 at 1.5 gives 1280x720.
    frame.rect = Rect{0.0f, 0.0f, screenSize.x / s, screenSize.y / s};
    frame.pivotPoint = frame.rect.center();
    frame.scale = glm::vec2(s);
    return frame;
}

void Canvas::OnEnable() {
    if (UiSystem* ui = engine().GetModule<UiSystem>()) ui->RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = engine().GetModule<UiSystem>()) ui->UnregisterCanvas(*this);
}

}  // namespace engine
