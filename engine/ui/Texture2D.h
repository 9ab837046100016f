#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat { RGB24, RGBA32 };

// A texture made at run time (pixels written by code) or standing for an image file under
// content/ by name (no pixels; the renderer resolves the name). Pixel (0, 0) is the bottom-left
// corner; rows are stored bottom row first. Shared by whoever draws it.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format);

    [[nodiscard]] static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    [[nodiscard]] static std::shared_ptr<Texture2D> FromAsset(std::string name);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] TextureFormat format() const { return format_; }
    [[nodiscard]] const std::string& assetName() const { return assetName_; }
    [[nodiscard]] bool IsAsset() const { return !assetName_.empty(); }

    // Components are clamped to 0..1 (so 255 acts as full intensity); alpha is ignored without an
    // alpha channel. Out-of-range pixels are ignored.
    void SetPixel(int x, int y, const Color& color);
    [[nodiscard]] Color GetPixel(int x, int y) const;
    // Marks the written pixels ready for upload: the renderer re-uploads when version() changes.
    void Apply() { ++version_; }
    [[nodiscard]] uint64_t version() const { return version_; }
    // 3 (RGB24) or 4 (RGBA32) bytes per pixel, bottom row first.
    [[nodiscard]] const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Unique per texture: lets the renderer cache its upload.
    [[nodiscard]] uint64_t id() const { return id_; }

private:
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::string assetName_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
    uint64_t id_ = 0;
};

}  // namespace engine
