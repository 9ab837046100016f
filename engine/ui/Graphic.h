#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiDrawCommand.h"

namespace engine {

// Base of the UI elements that draw (Image, Text). Drawn while live; takes pointer input when
// raycastTarget is set. The drawn colour is colour x tint (a button's state tint).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    [[nodiscard]] Color tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    // Fills the element's part of a draw command; the UI has set rect, colour, clip and source,
    // `pixelsPerUnit` is the element's screen scale.
    virtual void FillDrawCommand(UiDrawCommand& command, float pixelsPerUnit) const = 0;

protected:
    template <class T, class Builder>
    static void ReflectGraphic(Builder& type) {
        type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    Color tint_ = Color::White();
};

}  // namespace engine
