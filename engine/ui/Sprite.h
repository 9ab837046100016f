#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Texture2D.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {

// What an image shows: a sprite by name (an image file under content/ui/ that the renderer
// resolves) or a run-time texture. Empty = plain colour.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // texture pixels shown (the whole texture for run-time sprites)
    glm::vec2 pivot{0.5f};      // fraction of the rect

    [[nodiscard]] static Sprite Named(std::string name);
    // The whole texture with a centre pivot.
    [[nodiscard]] static Sprite FromTexture(std::shared_ptr<Texture2D> texture);
    [[nodiscard]] bool IsEmpty() const { return name.empty() && !texture; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.name == b.name && a.texture == b.texture; }
};

}  // namespace engine
