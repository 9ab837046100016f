#pragma once

#include "engine/render/FontAtlas.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiDrawList.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace engine {

class Font;

// Draws a UiDrawList over the whole drawable in command order, batching consecutive quads
// that share a texture and clip. Used by Renderer; needs a current GL context.
class UiRenderer {
public:
    // Maps a TextureId to a GL texture name; 0 for an unknown id.
    using TextureLookup = std::function<unsigned int(TextureId)>;

    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    [[nodiscard]] bool Initialize(const Font& font, bool gles);
    void Release();
    // Returns the number of draw calls made.
    int Draw(const UiDrawList& list, glm::ivec2 screen, const TextureLookup& lookup);
    [[nodiscard]] const FontAtlas& Atlas() const { return atlas_; }

private:
    struct Vertex {
        float position[2];
        float uv[2];
        float color[4];
        float local[2];
        float fill[4];  // mode (0 image, 1 text coverage, 2 radial), amount, start radians, direction
    };

    void DrawQuad(const UiQuad& quad, const TextureLookup& lookup);
    void DrawText(const UiText& text);
    void Bind(unsigned int texture, glm::ivec4 scissor);
    void Emit(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec2 locals[4], glm::vec4 color,
              glm::vec4 fill);
    void Flush();
    [[nodiscard]] glm::vec4 ToBottomLeft(glm::vec4 rect, UiOrigin origin) const;
    [[nodiscard]] glm::ivec4 ScissorFor(glm::vec4 clip, UiOrigin origin) const;

    ShaderProgram program_;
    FontAtlas atlas_;
    const Font* font_ = nullptr;
    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    unsigned int white_ = 0;
    int screenUniform_ = -1;
    std::vector<Vertex> vertices_;
    unsigned int boundTexture_ = 0;
    glm::ivec4 boundScissor_{0};
    glm::ivec2 screen_{0};
    int drawCalls_ = 0;
};

}  // namespace engine
