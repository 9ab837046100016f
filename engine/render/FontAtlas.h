#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <unordered_map>

namespace engine {

class Font;

// Where one rasterised glyph sits in the atlas texture. uv is (u0, v0, u1, v1): v0 at the
// glyph's top row. Blank glyphs have width 0 and need no quad.
struct AtlasGlyph {
    int width = 0;
    int height = 0;
    int offsetX = 0;   // from the pen position
    int offsetY = 0;   // from the baseline, y down
    glm::vec4 uv{0.0f};
};

// A dynamic glyph cache: glyphs are rasterised from the font on first use and packed in
// shelves into one single-channel GL texture. When it is full, Find returns null and the
// caller draws what it has, calls Reset and asks again. Needs a current GL context.
class FontAtlas {
public:
    static constexpr int kSize = 2048;

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    [[nodiscard]] bool Initialize(const Font& font);
    void Release();
    // The glyph of `codepoint` at a whole pixel size, or null when the atlas is full.
    [[nodiscard]] const AtlasGlyph* Find(char32_t codepoint, int pixelSize);
    // Forgets every glyph; uvs handed out before are no longer valid.
    void Reset();
    [[nodiscard]] unsigned int Texture() const { return texture_; }
    [[nodiscard]] std::size_t GlyphCount() const { return glyphs_.size(); }
    [[nodiscard]] int ResetCount() const { return resets_; }

private:
    static std::uint64_t Key(char32_t codepoint, int pixelSize) {
        return (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    }

    const Font* font_ = nullptr;
    unsigned int texture_ = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int resets_ = 0;
};

}  // namespace engine
