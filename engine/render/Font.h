#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Vertical metrics at one pixel size, in pixels: ascent above the baseline (positive),
// descent below it (positive), and the distance between baselines of consecutive lines.
struct FontLineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

// One glyph's coverage bitmap (8-bit, rows top first). Its top-left pixel sits at
// (pen x + offsetX, baseline + offsetY) with y growing downward; empty for blank glyphs.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::vector<std::uint8_t> pixels;
};

// A TrueType font (or one face of a collection) read with stb_truetype. Needs no GL, so text
// can be measured headless. The pixel size is the em size in pixels.
class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    Font();
    ~Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a .ttf, or face `faceIndex` of a .ttc. Logs one error naming the file and returns
    // false when the file is missing or not a font; the font is then unloaded.
    [[nodiscard]] bool Load(const std::string& path, int faceIndex = 0);
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] const std::string& Path() const { return path_; }

    [[nodiscard]] FontLineMetrics LineMetrics(float pixelSize) const;
    // Horizontal advance of one code point; a code point the font lacks advances like its
    // missing-glyph box, and a no-break space like a space.
    [[nodiscard]] float Advance(char32_t codepoint, float pixelSize) const;
    [[nodiscard]] float Kerning(char32_t left, char32_t right, float pixelSize) const;
    [[nodiscard]] bool HasGlyph(char32_t codepoint) const;
    // False for an unloaded font; a blank glyph (space) gives true with an empty bitmap.
    bool Rasterize(char32_t codepoint, float pixelSize, GlyphBitmap& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
};

}  // namespace engine
