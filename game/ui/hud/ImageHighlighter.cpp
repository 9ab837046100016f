/*
 * Recomputes the alpha each frame from a base colour captured at start, so the pulse never builds
 * on its own last result.
 */
#include "game/ui/hud/ImageHighlighter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

void ImageHighlighter::Reflect(engine::TypeBuilder<ImageHighlighter>& type) {
    type.Field("temp", &ImageHighlighter::temp)
        .Field("shouldAnimate", &ImageHighlighter::shouldAnimate)
        .Field("magnitude", &ImageHighlighter::magnitude)
        .Field("speed", &ImageHighlighter::speed)
        .Field("limit", &ImageHighlighter::limit);
}

void ImageHighlighter::Start() {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) temp = image->color;
}

void ImageHighlighter::Update() {
    if (!shouldAnimate) return;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    magnitude += engine().time().DeltaTime() * speed;
    engine::Color colour = temp;
    // Beyond limit the value runs back down: with limit 0.1, a magnitude of 0.07 gives alpha 0.07
    // and so does 0.13. The image's own starting alpha is overwritten.
    colour.a = engine::math::PingPong(magnitude, limit);
    image->color = colour;
}

}  // namespace game
