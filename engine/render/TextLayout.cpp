/*
 * Turns UTF-8 text into positioned glyphs, lines and sizes. The bytes are decoded to code points
 * and split into index ranges, and each range is then measured and given pen positions. Layout,
 * Measure and BreakLines share the same decoding and splitting, so they agree on line breaks for
 * the same rounded size, boldness and wrap width. Nothing is kept between calls, and a range means
 * something only beside the decoded string it was cut from. When a minimum size is set, Layout
 * calls itself once per candidate size and lets Fits decide when to stop.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Floating sums of advances may land a hair above a width they exactly fill.
constexpr float kWidthTolerance = 0.01f;

// The ranges step around 0x2007, which IsNoBreak claims, so no code point is in both sets. These
// are also the characters that may hang past the wrap width and are trimmed where a line wraps.
bool IsBreakableSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x2006) || (c >= 0x2008 && c <= 0x200B);
}

bool IsNoBreak(char32_t c) {
    return c == 0x00A0 || c == 0x202F || c == 0x2060 || c == 0xFEFF || c == 0x2007;
}

// A character listed here starts a wrapped line only when a breakable space stands before it, or
// when the line had no allowed break and had to be cut between characters.
bool IsClosing(char32_t c) {
    switch (c) {
        case U')': case U']': case U'}': case U',': case U'.': case U'!': case U'?': case U':': case U';':
        case 0x2019: case 0x201D: case 0x2025: case 0x2026:
        case 0x3001: case 0x3002: case 0x3005: case 0x3009: case 0x300B: case 0x300D: case 0x300F:
        case 0x3011: case 0x3015: case 0x3017: case 0x3019: case 0x301B: case 0x30FB: case 0x30FC:
        case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
            return true;
        default:
            return false;
    }
}

bool IsOpening(char32_t c) {
    switch (c) {
        case U'(': case U'[': case U'{': case 0x2018: case 0x201C:
        case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016:
        case 0x3018: case 0x301A: case 0xFF08:
            return true;
        default:
            return false;
    }
}

// Half-open span of indices into the decoded text, not into the UTF-8 bytes. begin equal to end is
// an empty line, which still takes up height.
struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Width added by the second copy of bold text, in whole pixels and at least one: size 48 gives 2,
// while size 10 gives 0.42, which rounds to 0 and is raised to 1.
float BoldExtra(float size, bool bold) {
    return bold ? std::max(1.0f, std::round(size * TextLayout::kBoldShift)) : 0.0f;
}

// Kerning is added only from the second character of the line on. The first one has no neighbour
// on its own line, even if the text has a character before it, and at index 0 there is none to
// read.
float StepWidth(const Font& font, const std::u32string& text, std::size_t i, std::size_t lineBegin, float size) {
    float advance = font.Advance(text[i], size);
    if (i > lineBegin) {
        advance += font.Kerning(text[i - 1], text[i], size);
    }
    return advance;
}

// The bold extra is added once per line rather than per glyph, because the whole line is shifted
// as one. A range that is empty or holds only breakable spaces measures 0, without the extra.
float RangeWidth(const Font& font, const std::u32string& text, Range range, float size, float extra) {
    std::size_t end = range.end;
    while (end > range.begin && IsBreakableSpace(text[end - 1])) {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = range.begin; i < end; ++i) {
        width += StepWidth(font, text, i, range.begin, size);
    }
    return end > range.begin ? width + extra : 0.0f;
}

// Splits the text into line ranges: at every "\n", and where a line would pass wrapWidth.
std::vector<Range> BreakText(const Font& font, const std::u32string& text, float size, float wrapWidth, float extra) {
    std::vector<Range> lines;
    std::size_t paragraphBegin = 0;
    while (true) {
        std::size_t paragraphEnd = text.find(U'\n', paragraphBegin);
        if (paragraphEnd == std::u32string::npos) {
            paragraphEnd = text.size();
        }
        std::size_t start = paragraphBegin;
        // The body runs before the test so that an empty paragraph still yields one empty line:
        // "a\n\nb" gives three ranges.
        do {
            float x = 0.0f;
            std::size_t end = paragraphEnd;
            // Staying equal to start means that no allowed break has been seen on this line yet.
            std::size_t lastBreak = start;
            for (std::size_t i = start; i < paragraphEnd; ++i) {
                if (i > start && TextLayout::CanBreakBetween(text[i - 1], text[i])) {
                    lastBreak = i;
                }
                const float step = StepWidth(font, text, i, start, size);
                // Spaces hang past the edge instead of starting a line of their own.
                if (wrapWidth > 0.0f && i > start && !IsBreakableSpace(text[i]) &&
                    x + step + extra > wrapWidth + kWidthTolerance) {
                    // With advances of 10, no kerning and a wrap width of 35, "ab cd" overflows at
                    // "c" (30 + 10) and ends at index 3, the last break. "abcd" has no break, so
                    // it is cut at the overflowing character, also index 3. As i is past start
                    // here, each line takes at least one character and the loop moves on even when
                    // the width is narrower than a glyph.
                    end = lastBreak > start ? lastBreak : i;
                    break;
                }
                x += step;
            }
            if (end == paragraphEnd) {
                // The last line of a paragraph keeps its trailing spaces in the range; RangeWidth
                // leaves them out of the width.
                lines.push_back({start, end});
                break;
            }
            // Only the stored range is shortened. The next line starts from the untrimmed end, so
            // in "ab cd" above the line is {0, 2} and the next begins at 3.
            std::size_t trimmed = end;
            while (trimmed > start && IsBreakableSpace(text[trimmed - 1])) {
                --trimmed;
            }
            lines.push_back({start, trimmed});
            start = end;
            while (start < paragraphEnd && IsBreakableSpace(text[start])) {
                ++start;
            }
        } while (start < paragraphEnd);
        // Text that ends in "\n" comes round once more with an empty paragraph, so "a\n" gives two
        // lines, the second one empty.
        if (paragraphEnd == text.size()) {
            break;
        }
        paragraphBegin = paragraphEnd + 1;
    }
    return lines;
}

// Removing "\r" before the split turns "\r\n" into a single "\n", the one character BreakText
// looks for.
std::u32string Prepare(std::string_view utf8) {
    std::u32string text = TextLayout::DecodeUtf8(utf8);
    std::erase(text, U'\r');
    return text;
}

}  // namespace

float TextLayout::RoundedPixelSize(float pixelSize) {
    return std::max(1.0f, std::round(pixelSize));
}

bool TextLayout::Fits(const TextLayoutResult& layout, glm::vec2 boxSize) {
    constexpr float kSlack = 1.0f;
    for (const TextLine& line : layout.lines)
        if (line.width > boxSize.x + kSlack) return false;
    // Takes the gap under the last line off the height: two lines of 30 at size 24 need 60 - 6 =
    // 54. A layout without lines needs no height.
    const float needed = layout.lines.empty() ? 0.0f : layout.height - (layout.lineHeight - layout.pixelSize);
    return needed <= boxSize.y + kSlack;
}

TextLayoutResult TextLayout::Layout(const Font& font, std::string_view utf8, const TextStyle& style,
                                    glm::vec2 boxSize) {
    if (style.minPixelSize > 0.0f && boxSize.x > 0.0f && boxSize.y > 0.0f) {
        TextStyle step = style;
        // Clearing the minimum in the copy makes the nested call lay out at one fixed size instead
        // of entering this loop again.
        step.minPixelSize = 0.0f;
        const float smallest = RoundedPixelSize(style.minPixelSize);
        for (float size = RoundedPixelSize(style.pixelSize);; size -= 1.0f) {
            step.pixelSize = size;
            TextLayoutResult fitted = Layout(font, utf8, step, boxSize);
            // The smallest size is returned whether it fits or not, which also ends the loop. With
            // size 24 and minimum 20, at most five layouts are made; a minimum above the starting
            // size returns the first one.
            if (size <= smallest || Fits(fitted, boxSize)) return fitted;
        }
    }
    TextLayoutResult result;
    const float size = RoundedPixelSize(style.pixelSize);
    result.pixelSize = size;
    // The result then has no lines and zero height, but does carry the rounded size. Past this
    // point there is at least one line, even for text that was only "\r".
    if (utf8.empty() || !font.IsLoaded()) {
        return result;
    }
    const std::u32string text = Prepare(utf8);
    const float extra = BoldExtra(size, style.bold);
    const float wrapWidth = style.wrap ? boxSize.x : 0.0f;
    const std::vector<Range> ranges = BreakText(font, text, size, wrapWidth, extra);

    const FontLineMetrics metrics = font.LineMetrics(size);
    result.lineHeight = metrics.lineHeight * style.lineSpacing;
    result.height = result.lineHeight * static_cast<float>(ranges.size());
    // A block taller than the box gives a negative top: Middle spills equally above and below,
    // Bottom spills above.
    float top = 0.0f;
    if (style.vertical == TextVAlign::Middle) {
        top = (boxSize.y - result.height) * 0.5f;
    } else if (style.vertical == TextVAlign::Bottom) {
        top = boxSize.y - result.height;
    }
    for (std::size_t lineIndex = 0; lineIndex < ranges.size(); ++lineIndex) {
        const Range range = ranges[lineIndex];
        TextLine line;
        line.firstGlyph = result.glyphs.size();
        // Spaces inside the range get glyphs too, so the count equals the range's length.
        // Characters dropped between lines get none, so glyph indices and text indices drift
        // apart.
        line.glyphCount = range.end - range.begin;
        line.width = RangeWidth(font, text, range, size, extra);
        line.baseline = top + metrics.ascent + result.lineHeight * static_cast<float>(lineIndex);
        float x = 0.0f;
        if (style.horizontal == TextHAlign::Center) {
            x = (boxSize.x - line.width) * 0.5f;
        } else if (style.horizontal == TextHAlign::Right) {
            x = boxSize.x - line.width;
        }
        // Kerning and advance are summed in the same way as in StepWidth; a change to one must be
        // made to the other, or alignment and wrapping stop matching the drawn glyphs.
        for (std::size_t i = range.begin; i < range.end; ++i) {
            if (i > range.begin) {
                x += font.Kerning(text[i - 1], text[i], size);
            }
            result.glyphs.push_back({text[i], x, line.baseline});
            x += font.Advance(text[i], size);
        }
        result.width = std::max(result.width, line.width);
        result.lines.push_back(line);
    }
    return result;
}

// Uses default line spacing, so the height differs from that of a style that changes it.
glm::vec2 TextLayout::Measure(const Font& font, std::string_view utf8, float pixelSize, float wrapWidth,
                              bool bold) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    style.wrap = wrapWidth > 0.0f;
    const TextLayoutResult layout = Layout(font, utf8, style, {wrapWidth, 0.0f});
    return {layout.width, layout.height};
}

std::vector<std::string> TextLayout::BreakLines(const Font& font, std::string_view utf8, float pixelSize,
                                                float wrapWidth, bool bold) {
    std::vector<std::string> lines;
    if (utf8.empty() || !font.IsLoaded()) {
        return lines;
    }
    const float size = RoundedPixelSize(pixelSize);
    const std::u32string text = Prepare(utf8);
    for (const Range& range : BreakText(font, text, size, wrapWidth, BoldExtra(size, bold))) {
        // Encoding from the decoded text means that invalid input bytes come back as U+FFFD, not
        // as they were.
        lines.push_back(EncodeUtf8(std::u32string_view(text).substr(range.begin, range.end - range.begin)));
    }
    return lines;
}

// The lead byte gives the length and the top bits, and each following byte adds six more: E2 82 AC
// goes 0x2, 0x82, 0x20AC. On failure one replacement is written and only one byte is skipped, so
// decoding picks up again at the next valid lead byte.
std::u32string TextLayout::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text; E2 82 alone gives two replacements, one for
        // each byte.
        if (i + length > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length: C0 80 decodes to 0, below the two-byte minimum
        // of 0x80, and is refused.
        if (!valid || value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

std::string TextLayout::EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Substituting values that have no UTF-8 form keeps the output valid for arbitrary input.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = kReplacement;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool TextLayout::IsCjk(char32_t c) {
    // Starts at 0x3001 because 0x3000 counts as a breakable space.
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x303F) || (c >= 0x3040 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The order of the tests sets their priority. No-break characters win over spaces, a break is
// refused before a space so that it falls after the whole run, and a space allows a break even
// before closing punctuation. With no space, one CJK side is enough, while two Latin letters stay
// together.
bool TextLayout::CanBreakBetween(char32_t before, char32_t after) {
    if (IsNoBreak(before) || IsNoBreak(after)) {
        return false;
    }
    if (IsBreakableSpace(after)) {
        return false;
    }
    if (IsBreakableSpace(before)) {
        return true;
    }
    if (IsClosing(after) || IsOpening(before)) {
        return false;
    }
    return IsCjk(before) || IsCjk(after);
}

}  // namespace engine
