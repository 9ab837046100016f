/*
 * Stores run-time textures as a packed byte array and converts between bytes and float colours.
 * SetPixel and GetPixel share one index formula; a texture made by FromAsset has zero size, so
 * both treat every coordinate as out of range.
 */
#include "engine/ui/Texture2D.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pre-increment makes the first id 1, so 0 is not the id of an early texture.
uint64_t NextTextureId() {
    static uint64_t next = 0;
    return ++next;
}

// Rounds to nearest: 0.5 gives 127.5, which becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

int Channels(TextureFormat format) { return format == TextureFormat::RGB24 ? 3 : 4; }

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format), id_(NextTextureId()) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * Channels(format_), 0);
    // With an alpha channel, new pixels start opaque black: only each fourth byte is raised.
    if (format_ == TextureFormat::RGBA32)
        for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format) {
    return std::make_shared<Texture2D>(width, height, format);
}

std::shared_ptr<Texture2D> Texture2D::FromAsset(std::string name) {
    auto texture = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32);
    texture->assetName_ = std::move(name);
    return texture;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const int channels = Channels(format_);
    // In an RGBA32 texture 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
    uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * channels];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    if (channels == 4) p[3] = ToByte(color.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const int channels = Channels(format_);
    const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * channels];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, channels == 4 ? p[3] / 255.0f : 1.0f};
}

}  // namespace engine
