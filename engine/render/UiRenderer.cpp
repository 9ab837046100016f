/*
 * Draws a UiDrawList over the current framebuffer as batches of textured triangles. Draw sets the
 * GL state and sends each command to DrawQuad or DrawText, which call Bind to choose texture and
 * scissor and then Emit to append vertices. Bind flushes the pending vertices when texture or
 * scissor changes or the batch is full, so the order of commands is kept. Both origins are
 * converted to y-up pixels before any vertex is made. Initialize must have succeeded before Draw,
 * and the font passed to it must outlive its use here, as only a pointer is kept.
 */
#include "engine/render/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Build adds the #version line, so none stands here. Positions arrive in drawable pixels with y up
// and are mapped to -1..1: on a screen 1920 wide, x = 480 becomes 480 / 1920 * 2 - 1 = -0.5. The
// attribute locations must match the glVertexAttribPointer calls in Initialize.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_fill;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_fill;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_fill = a_fill;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// v_fill holds the mode, the filled share, the start angle in radians and the direction (1
// clockwise, -1 counter-clockwise). In text mode only the red channel counts, as coverage. For a
// radial fill of 0.25 from 0 clockwise, a point straight right of the centre has an angle of a
// quarter turn, just on the limit, and larger angles are discarded. Counter-clockwise, the same
// point wraps to three quarters and is dropped.
constexpr const char* kFragmentShader = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_fill;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    vec4 sampled = texture(u_texture, v_uv);
    vec4 color = v_color;
    if (v_fill.x > 0.5 && v_fill.x < 1.5) {
        color.a *= sampled.r;
    } else {
        color *= sampled;
        if (v_fill.x > 1.5) {
            // Angle clockwise from 12 o'clock (local y is up), measured from the fill start.
            vec2 d = v_local - vec2(0.5);
            float angle = (atan(d.x, d.y) - v_fill.z) * v_fill.w;
            angle = mod(angle, 6.28318531);
            if (angle > v_fill.y * 6.28318531) {
                discard;
            }
        }
    }
    if (color.a <= 0.0) {
        discard;
    }
    fragColor = color;
}
)";

// These go to the shader as floats, which tells them apart at 0.5 and 1.5; a new mode needs a
// matching branch there.
constexpr float kModeImage = 0.0f;
constexpr float kModeText = 1.0f;
constexpr float kModeRadial = 2.0f;
// Six vertices per quad, so 4096 quads. Bind tests this before vertices are added, and a bold
// glyph adds two quads after one test, so a batch can end slightly above it.
constexpr std::size_t kMaxBatchVertices = 6 * 4096;

// Counter-clockwise with y up: at 90 degrees an offset of (1, 0) from the pivot becomes (0, 1).
glm::vec2 Rotate(glm::vec2 point, glm::vec2 pivot, float cosA, float sinA) {
    const glm::vec2 d = point - pivot;
    return pivot + glm::vec2(d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA);
}

}  // namespace

UiRenderer::~UiRenderer() {
    Release();
}

bool UiRenderer::Initialize(const Font& font, bool gles) {
    // Frees the GL objects of an earlier Initialize, whose ids would otherwise be overwritten and
    // leak.
    Release();
    font_ = &font;
    if (!program_.Build("ui", kVertexShader, kFragmentShader, gles)) {
        return false;
    }
    if (!atlas_.Initialize(font)) {
        return false;
    }
    // glUniform1i writes to the program in use, so Use has to come first. The sampler stays on
    // unit 0, the unit that Draw activates.
    program_.Use();
    glUniform1i(program_.Uniform("u_texture"), 0);
    screenUniform_ = program_.Uniform("u_screen");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the pointers below along with the buffer bound at that moment, so
    // both binds must come before them. It does not record the GL_ARRAY_BUFFER binding itself,
    // which is why Draw binds vbo_ again for glBufferData.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, fill)));
    glBindVertexArray(0);

    // A single white texel lets untextured quads use the same shader path: multiplying by 1 leaves
    // their colour as it is.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Ids are zeroed after deletion, so calling this twice, or before Initialize, deletes nothing a
// second time.
void UiRenderer::Release() {
    if (vbo_ != 0) {
        glDeleteBuffers(1, &vbo_);
        vbo_ = 0;
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
        vao_ = 0;
    }
    if (white_ != 0) {
        glDeleteTextures(1, &white_);
        white_ = 0;
    }
    atlas_.Release();
    program_.Release();
    font_ = nullptr;
}

// Returns the number of glDrawArrays calls made. Blending stays on and the depth test and face
// culling stay off afterwards, so later passes must set what they need.
int UiRenderer::Draw(const UiDrawList& list, glm::ivec2 screen, const TextureLookup& lookup) {
    drawCalls_ = 0;
    if (list.Empty() || program_.Id() == 0 || screen.x <= 0 || screen.y <= 0) {
        return 0;
    }
    screen_ = screen;
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE as its source factor so that an opaque target stays opaque: 0.5 drawn over
    // 1 gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    program_.Use();
    glUniform2f(screenUniform_, static_cast<float>(screen.x), static_cast<float>(screen.y));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The cached state starts afresh for each Draw; since vertices_ is empty, the first Bind that
    // differs flushes nothing.
    boundTexture_ = white_;
    boundScissor_ = glm::ivec4(0);
    vertices_.clear();

    for (const UiCommand& command : list.Commands()) {
        if (const auto* quad = std::get_if<UiQuad>(&command)) {
            DrawQuad(*quad, lookup);
        } else if (const auto* text = std::get_if<UiText>(&command)) {
            DrawText(*text);
        }
    }
    // The last batch is still pending, because Bind only flushes when a later command forces it.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Depth writes have to be back on, as a later glClear of the depth buffer obeys this mask too.
    glDepthMask(GL_TRUE);
    return drawCalls_;
}

// Moves y from the top edge to the bottom edge: on a screen 600 high, y = 10 with height 50
// becomes 600 - 10 - 50 = 540. It reads screen_, so it is only meaningful once Draw has set it.
glm::vec4 UiRenderer::ToBottomLeft(glm::vec4 rect, UiOrigin origin) const {
    if (origin == UiOrigin::TopLeft) {
        rect.y = static_cast<float>(screen_.y) - rect.y - rect.w;
    }
    return rect;
}

// All zeros means no clipping. Real clips are rounded outwards and are at least 1 wide, which lets
// Flush tell the two apart by z > 0. An x of 10.4 with width 20.2 gives 10 to 31, so 21 pixels.
glm::ivec4 UiRenderer::ScissorFor(glm::vec4 clip, UiOrigin origin) const {
    if (clip.z <= 0.0f || clip.w <= 0.0f) {
        return glm::ivec4(0);
    }
    const glm::vec4 r = ToBottomLeft(clip, origin);
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.z));
    const int y1 = static_cast<int>(std::ceil(r.y + r.w));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// Must run before the Emit it is meant for. The flush comes before the new values are stored,
// because the pending vertices belong to the old texture and scissor.
void UiRenderer::Bind(unsigned int texture, glm::ivec4 scissor) {
    if (texture != boundTexture_ || scissor != boundScissor_ || vertices_.size() >= kMaxBatchVertices) {
        Flush();
    }
    boundTexture_ = texture;
    boundScissor_ = scissor;
}

void UiRenderer::Flush() {
    if (vertices_.empty()) {
        return;
    }
    if (boundScissor_.z > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(boundScissor_.x, boundScissor_.y, boundScissor_.z, boundScissor_.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

void UiRenderer::Emit(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec2 locals[4],
                      glm::vec4 color, glm::vec4 fill) {
    // Corners run bottom-left, bottom-right, top-right, top-left; the two triangles share the
    // diagonal from 0 to 2.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int index : kOrder) {
        Vertex v{};
        v.position[0] = corners[index].x;
        v.position[1] = corners[index].y;
        v.uv[0] = uvs[index].x;
        v.uv[1] = uvs[index].y;
        v.color[0] = color.r;
        v.color[1] = color.g;
        v.color[2] = color.b;
        v.color[3] = color.a;
        v.local[0] = locals[index].x;
        v.local[1] = locals[index].y;
        v.fill[0] = fill.x;
        v.fill[1] = fill.y;
        v.fill[2] = fill.z;
        v.fill[3] = fill.w;
        vertices_.push_back(v);
    }
}

void UiRenderer::DrawQuad(const UiQuad& quad, const TextureLookup& lookup) {
    const glm::vec4 color = glm::clamp(quad.color, 0.0f, 1.0f);
    const float amount = glm::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (color.a <= 0.0f || quad.rect.z == 0.0f || quad.rect.w == 0.0f) {
        return;
    }
    if (quad.fill != UiQuad::Fill::None && amount <= 0.0f) {
        return;
    }
    unsigned int texture = white_;
    if (quad.texture != 0) {
        // An unset lookup is treated like an unknown id, and the quad is dropped.
        texture = lookup ? lookup(quad.texture) : 0;
        if (texture == 0) {
            return;  // the renderer has already reported the unknown id
        }
    }
    Bind(texture, ScissorFor(quad.clip, quad.origin));

    const glm::vec4 rect = ToBottomLeft(quad.rect, quad.origin);
    glm::vec2 pivot = quad.pivot;
    if (quad.origin == UiOrigin::TopLeft) {
        // The caller's pivot counts down from the top here, while the local frame has y up, so 0
        // (the top edge) becomes 1.
        pivot.y = 1.0f - pivot.y;
    }
    // Local frame 0..1 of the full rect (y up); a linear fill crops it before rotation.
    glm::vec2 lo(0.0f), hi(1.0f);
    // With fillFromEnd and an amount of 0.25, lo.x is 0.75 and only the right quarter remains. The
    // texture coordinates come from the same locals, so the image is cut off rather than squeezed.
    if (quad.fill == UiQuad::Fill::Horizontal) {
        if (quad.fillFromEnd) {
            lo.x = 1.0f - amount;
        } else {
            hi.x = amount;
        }
    } else if (quad.fill == UiQuad::Fill::Vertical) {
        if (quad.fillFromEnd) {
            lo.y = 1.0f - amount;
        } else {
            hi.y = amount;
        }
    }
    const glm::vec2 locals[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    const glm::vec2 origin(rect.x, rect.y);
    const glm::vec2 size(rect.z, rect.w);
    // Taken from the full rectangle, not the cropped one, so a rotated bar does not shift as its
    // fill changes.
    const glm::vec2 pivotPoint = origin + pivot * size;
    const float radians = glm::radians(quad.rotationDegrees);
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    glm::vec2 corners[4];
    glm::vec2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = Rotate(origin + locals[i] * size, pivotPoint, cosA, sinA);
        uvs[i] = glm::vec2(quad.uvRect.x, quad.uvRect.y) + locals[i] * glm::vec2(quad.uvRect.z, quad.uvRect.w);
    }
    glm::vec4 fill(kModeImage, 1.0f, 0.0f, 1.0f);
    // A full circle needs no angle test and is drawn as a plain image. The angle is measured in
    // the local 0..1 frame, so it turns with the quad and stretches with its proportions.
    if (quad.fill == UiQuad::Fill::Radial360 && amount < 1.0f) {
        fill = {kModeRadial, amount, glm::radians(quad.fillStartDegrees), quad.fillClockwise ? 1.0f : -1.0f};
    }
    Emit(corners, uvs, locals, color, fill);
}

void UiRenderer::DrawText(const UiText& text) {
    const glm::vec4 color = glm::clamp(text.color, 0.0f, 1.0f);
    if (text.text.empty() || color.a <= 0.0f || font_ == nullptr) {
        return;
    }
    const glm::vec4 rect = ToBottomLeft(text.rect, text.origin);
    const TextLayoutResult layout = TextLayout::Layout(*font_, text.text, text.style, {rect.z, rect.w});
    // The layout size is already whole, so the cast loses nothing, and the atlas is asked for the
    // size the layout measured.
    const int pixelSize = static_cast<int>(layout.pixelSize);
    const float boldShift = text.style.bold ? std::max(1.0f, std::round(layout.pixelSize * TextLayout::kBoldShift))
                                            : 0.0f;
    const glm::ivec4 scissor = ScissorFor(text.clip, text.origin);
    // Layout counts y down from the top of the box, so baselines are subtracted from this edge.
    const float top = rect.y + rect.w;
    const glm::vec2 locals[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const glm::vec4 fill(kModeText, 1.0f, 0.0f, 1.0f);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph* glyph = atlas_.Find(placed.codepoint, pixelSize);
        if (glyph == nullptr) {
            // Full atlas: draw what uses the old glyphs, then start it afresh.
            Flush();
            atlas_.Reset();
            // A second null means that even an empty atlas cannot supply the glyph; it is skipped
            // instead of resetting again. The others keep their places, since positions come from
            // the layout.
            glyph = atlas_.Find(placed.codepoint, pixelSize);
            if (glyph == nullptr) {
                continue;
            }
        }
        if (glyph->width == 0) {
            continue;
        }
        // Done for each glyph, after any Reset above, so a full batch or a changed texture is
        // noticed in the middle of a text.
        Bind(atlas_.Texture(), scissor);
        // Whole pixels keep glyphs sharp: the atlas holds them at exactly this size.
        const float left = std::round(rect.x + placed.x) + static_cast<float>(glyph->offsetX);
        // A negative offsetY lifts the glyph above its baseline: with top 150, baseline 20 and
        // offsetY -15, glyphTop is 145, and a height of 18 puts the bottom at 127.
        const float glyphTop = std::round(top - placed.baseline) - static_cast<float>(glyph->offsetY);
        const float bottom = glyphTop - static_cast<float>(glyph->height);
        // uv.y belongs to the glyph's top edge and uv.w to its bottom, so the bottom corners,
        // which come first, take uv.w.
        const glm::vec2 uvs[4] = {{glyph->uv.x, glyph->uv.w}, {glyph->uv.z, glyph->uv.w}, {glyph->uv.z, glyph->uv.y},
                                  {glyph->uv.x, glyph->uv.y}};
        // Faux bold draws the glyph a second time, shifted right.
        const int passes = boldShift > 0.0f ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const float x0 = left + (pass == 0 ? 0.0f : boldShift);
            const float x1 = x0 + static_cast<float>(glyph->width);
            const glm::vec2 corners[4] = {{x0, bottom}, {x1, bottom}, {x1, glyphTop}, {x0, glyphTop}};
            Emit(corners, uvs, locals, color, fill);
        }
    }
}

}  // namespace engine
