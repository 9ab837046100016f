#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 24.0f;     // rounded to a whole pixel size (at least 1) before use
    bool bold = false;           // faux bold: drawn twice, kBoldShift of the size apart
    float lineSpacing = 1.0f;    // multiplies the font's line height
    bool wrap = true;            // wrap at the box width (when the width is above 0)
    TextHAlign horizontal = TextHAlign::Left;
    TextVAlign vertical = TextVAlign::Top;
    // Above 0: the size shrinks a pixel at a time, down to this, until the text fits the box
    // (every line within its width, the lines within its height); below it the text overflows.
    float minPixelSize = 0.0f;
};

// One glyph placed in box space: origin at the box's top-left corner, y down; (x, baseline)
// is the pen position on the baseline.
struct PlacedGlyph {
    char32_t codepoint = 0;
    float x = 0.0f;
    float baseline = 0.0f;
};

struct TextLine {
    std::size_t firstGlyph = 0;  // into TextLayoutResult::glyphs
    std::size_t glyphCount = 0;
    float width = 0.0f;          // without trailing breakable spaces
    float baseline = 0.0f;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0.0f;          // widest line
    float height = 0.0f;         // line count x line height
    float lineHeight = 0.0f;
    float pixelSize = 0.0f;      // the whole pixel size used
};

// Lays out UTF-8 text in lines: "\n" breaks a line; wrapping breaks after spaces and between
// CJK characters, never at a no-break space (U+00A0, U+202F, U+2060), never before closing
// punctuation such as "，" or "。" nor after opening brackets; a word longer than the line
// is broken between characters. Spaces at a wrap point are dropped; "\r" is ignored.
// Invalid UTF-8 bytes read as U+FFFD.
class TextLayout {
public:
    static constexpr float kBoldShift = 1.0f / 24.0f;

    // Places the text in a box of `boxSize` pixels (a width of 0 or less never wraps), aligned
    // as the style says.
    [[nodiscard]] static TextLayoutResult Layout(const Font& font, std::string_view utf8, const TextStyle& style,
                                                 glm::vec2 boxSize);
    // True when every line is within the box's width and the lines' glyphs within its height
    // (the gap under the last line is not needed).
    [[nodiscard]] static bool Fits(const TextLayoutResult& layout, glm::vec2 boxSize);
    // Width and height of the text wrapped at `wrapWidth` (0 or less: no wrapping).
    [[nodiscard]] static glm::vec2 Measure(const Font& font, std::string_view utf8, float pixelSize,
                                           float wrapWidth = 0.0f, bool bold = false);
    // The text of each line as Layout breaks it (UTF-8, without the dropped spaces).
    [[nodiscard]] static std::vector<std::string> BreakLines(const Font& font, std::string_view utf8,
                                                             float pixelSize, float wrapWidth, bool bold = false);

    [[nodiscard]] static std::u32string DecodeUtf8(std::string_view utf8);
    [[nodiscard]] static std::string EncodeUtf8(std::u32string_view text);
    // True when a wrap may fall between `before` and `after`.
    [[nodiscard]] static bool CanBreakBetween(char32_t before, char32_t after);
    [[nodiscard]] static bool IsCjk(char32_t codepoint);

    [[nodiscard]] static float RoundedPixelSize(float pixelSize);
};

}  // namespace engine
