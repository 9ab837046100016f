#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawCommand.h"

namespace engine {

template <class T>
class TypeBuilder;

// A sprite (or plain colour) stretched over the element's rectangle, optionally filled only in
// part (fillMethod, fillAmount 0..1, fillOrigin, fillClockwise; see UiDrawCommand).
class Image final : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& type);

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;

    [[nodiscard]] float fillAmount() const;
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void FillDrawCommand(UiDrawCommand& command, float pixelsPerUnit) const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
