/*
 * Builds sprites either from a name or from a run-time texture, filling in only what each source
 * provides.
 */
#include "engine/ui/Sprite.h"

namespace engine {

Sprite Sprite::Named(std::string name) {
    Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    Sprite sprite;
    if (texture) {
        sprite.rect = Rect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        if (texture->IsAsset()) sprite.name = texture->assetName();
    }
    // Moved last, because the size and name above are read through this pointer.
    sprite.texture = std::move(texture);
    sprite.pivot = glm::vec2(0.5f);
    return sprite;
}

}  // namespace engine
