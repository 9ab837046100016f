/*
 * Copies the image's sprite and fill settings into a draw command, and keeps the fill amount
 * within 0 to 1 both on writing and on reading.
 */
#include "engine/ui/Image.h"

#include "engine/core/MathUtil.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiReflection.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& type) {
    ReflectGraphic<Image>(type);
    type.Field("sprite", &Image::sprite)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise);
}

// A loaded value was not clamped on its way in, so reads clamp too.
float Image::fillAmount() const { return math::Clamp01(fillAmount_); }

void Image::SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

void Image::FillDrawCommand(UiDrawCommand& command, float) const {
    command.kind = UiDrawCommand::Kind::Image;
    command.sprite = sprite.name;
    command.texture = sprite.texture;
    command.fillMethod = fillMethod;
    // Without a fill method the stored amount is ignored: 0.3 with FillMethod::None still goes out
    // as 1.
    command.fillAmount = fillMethod == FillMethod::None ? 1.0f : fillAmount();
    command.fillOrigin = fillOrigin;
    command.fillClockwise = fillClockwise;
}

}  // namespace engine
