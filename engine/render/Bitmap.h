#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 picture, rows top first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y counted from the top; no bounds check.
    [[nodiscard]] const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + (y * width + x) * 4; }

    // Writes a PNG; logs an error naming the path and returns false on failure.
    [[nodiscard]] bool WritePng(const std::string& path) const;
    // Reads PNG, JPEG and the other formats stb_image knows, converted to RGBA; logs and
    // returns an empty image on failure.
    [[nodiscard]] static Bitmap Load(const std::string& path);
};

}  // namespace engine
