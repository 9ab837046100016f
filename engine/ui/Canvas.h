#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace engine {

template <class T>
class TypeBuilder;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A screen-space overlay: the root of a UI tree, drawn over the 3D view. Its rectangle is the
// whole screen in canvas units (screen pixels / scale factor). Canvases draw in increasing
// sortOrder (ties in creation order); a canvas inside another canvas is an ordinary element.
class Canvas final : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                         // ConstantPixelSize
    glm::vec2 referenceResolution{1280.0f, 720.0f};   // ScaleWithScreenSize
    // ScaleWithScreenSize: 0 scales by the width ratio, 1 by the height ratio, between blends
    // them logarithmically.
    float matchWidthOrHeight = 0.0f;
    // The player's interface size (UiSystem::UiScale) multiplies the scale factor.
    bool followUiScale = true;

    // Screen pixels per canvas unit for a screen of that size, before the player's interface size.
    [[nodiscard]] float ScaleFactorFor(glm::vec2 screenSize) const;
    [[nodiscard]] UiFrame RootFrame(glm::vec2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
