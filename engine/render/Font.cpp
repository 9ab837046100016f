/*
 * Reads one TrueType face into memory and answers measuring and rasterizing calls from it through
 * stb_truetype. Load must succeed first; until then metrics and advances are zero, and HasGlyph
 * and Rasterize return false. Each call derives its scale from the pixel size given, so one Font
 * serves many sizes.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

// libstb ships the compiled implementation, so only the declarations are included here.
#include <stb/stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

// The font info points into data rather than copying it, so both live and die together. On the
// heap their addresses stay put when the Font is moved.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

// Spaces that have no glyph of their own in many fonts are measured as a plain space.
char32_t GlyphSource(const stbtt_fontinfo& info, char32_t codepoint) {
    // The space is substituted just when the font lacks the character; a font with its own
    // no-break space keeps that width.
    if ((codepoint == kNoBreakSpace || codepoint == kNarrowNoBreakSpace) &&
        stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) == 0) {
        return U' ';
    }
    return codepoint;
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

bool Font::Load(const std::string& path, int faceIndex) {
    // The old face goes first and impl_ is set again only after both checks pass, so a failed load
    // leaves the font unloaded. The path is kept even then, for messages.
    impl_.reset();
    path_ = path;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("font " + path + ": cannot open the file");
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), faceIndex);
    if (offset < 0) {
        Log::Error("font " + path + ": no face " + std::to_string(faceIndex) + " in the file");
        return false;
    }
    if (stbtt_InitFont(&impl->info, impl->data.data(), offset) == 0) {
        Log::Error("font " + path + ": not a TrueType font");
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

bool Font::IsLoaded() const {
    return impl_ != nullptr;
}

FontLineMetrics Font::LineMetrics(float pixelSize) const {
    if (!impl_) {
        return {};
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    FontLineMetrics metrics;
    metrics.ascent = ascent * scale;
    // The font stores descent as a negative number, so it is negated here and subtracted below.
    // With 1000 units per em, ascent 800, descent -200, gap 100 and size 20, the scale is 0.02 and
    // the results are 16, 4 and 22.
    metrics.descent = -descent * scale;
    metrics.lineHeight = (ascent - descent + lineGap) * scale;
    return metrics;
}

float Font::Advance(char32_t codepoint, float pixelSize) const {
    if (!impl_) {
        return 0.0f;
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(GlyphSource(impl_->info, codepoint)), &advance,
                               &bearing);
    return advance * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
    if (!impl_) {
        return 0.0f;
    }
    const int kern = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right));
    return kern * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

bool Font::HasGlyph(char32_t codepoint) const {
    return impl_ && stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

bool Font::Rasterize(char32_t codepoint, float pixelSize, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (!impl_) {
        return false;
    }
    // Index 0 stands for a character the font lacks, and its missing-glyph shape is then drawn.
    const int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(GlyphSource(impl_->info, codepoint)));
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // An empty box is a blank glyph such as a space, which counts as success.
    if (x1 <= x0 || y1 <= y0) {
        return true;
    }
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.offsetX = x0;
    out.offsetY = y0;
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, out.pixels.data(), out.width, out.height, out.width, scale, scale, glyph);
    return true;
}

}  // namespace engine
