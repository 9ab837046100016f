/*
 * Appends a textured rectangle, measured from the top-left corner, to the ordered list of UI
 * commands.
 */
#include "engine/render/UiDrawList.h"

namespace engine {

void UiDrawList::AddGuiTexture(glm::vec4 rect, TextureId texture, glm::vec4 color) {
    UiQuad quad;
    quad.rect = rect;
    quad.origin = UiOrigin::TopLeft;
    quad.texture = texture;
    quad.color = color;
    commands_.emplace_back(quad);
}

}  // namespace engine
