/*
 * Packs rasterized glyphs into one GL texture and remembers where each lies. Find returns a cached
 * glyph or rasterizes, places and uploads it, filling rows ("shelves") from left to right and top
 * to bottom. It returns null when there is no room and does not clear the atlas itself; Reset does
 * that. Returned pointers refer to entries in glyphs_, so Reset and Release end their use.
 */
#include "engine/render/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Blank pixels between glyphs so linear filtering never picks up a neighbour.
constexpr int kPadding = 1;
}  // namespace

FontAtlas::~FontAtlas() {
    Release();
}

// Needs a current GL context. The atlas keeps a pointer to the font, which must outlive it or stay
// in place until Release.
bool FontAtlas::Initialize(const Font& font) {
    Release();
    if (!font.IsLoaded()) {
        Log::Error("font atlas: the font " + font.Path() + " is not loaded");
        return false;
    }
    font_ = &font;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
    // Reset has just counted itself, so the count restarts at zero for a new atlas.
    resets_ = 0;
    return true;
}

void FontAtlas::Release() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
        texture_ = 0;
    }
    glyphs_.clear();
    font_ = nullptr;
}

void FontAtlas::Reset() {
    glyphs_.clear();
    // Cleared so the padding around new glyphs never holds pieces of old ones.
    if (texture_ != 0) {
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(kSize) * kSize, 0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    shelfX_ = kPadding;
    shelfY_ = kPadding;
    shelfHeight_ = 0;
    ++resets_;
}

const AtlasGlyph* FontAtlas::Find(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return &it->second;
    }
    if (font_ == nullptr) {
        return nullptr;
    }
    GlyphBitmap bitmap;
    font_->Rasterize(codepoint, static_cast<float>(pixelSize), bitmap);
    AtlasGlyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.offsetX = bitmap.offsetX;
    glyph.offsetY = bitmap.offsetY;
    if (bitmap.width > 0) {
        // Room for padding on both sides is included in the test.
        if (bitmap.width + 2 * kPadding > kSize || bitmap.height + 2 * kPadding > kSize) {
            // Too large for any atlas: drawn as blank rather than thrashing the cache.
            glyph.width = 0;
            return &glyphs_.emplace(key, glyph).first->second;
        }
        if (shelfX_ + bitmap.width + kPadding > kSize) {
            // Starts a new shelf below the tallest glyph of this one: from y 1 with a height of
            // 20, the next begins at 22.
            shelfY_ += shelfHeight_ + kPadding;
            shelfX_ = kPadding;
            shelfHeight_ = 0;
        }
        if (shelfY_ + bitmap.height + kPadding > kSize) {
            // Nothing is cached here, so the same request can succeed after a Reset.
            return nullptr;
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Glyph rows are packed without filler bytes, while GL expects rows aligned to 4 by
        // default; a glyph 5 wide would come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        const float scale = 1.0f / static_cast<float>(kSize);
        // Left, top, right, bottom as fractions of the texture; the glyph's top row has the
        // smaller v.
        glyph.uv = {shelfX_ * scale, shelfY_ * scale, (shelfX_ + bitmap.width) * scale,
                    (shelfY_ + bitmap.height) * scale};
        shelfX_ += bitmap.width + kPadding;
        shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    }
    // Blank glyphs are cached too, without taking up texture space.
    return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
