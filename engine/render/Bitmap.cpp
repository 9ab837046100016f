/*
 * Saves and loads RGBA8 pictures through stb, logging failures with the path.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"

// libstb ships the compiled implementations, so only the declarations are included here.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

bool Bitmap::WritePng(const std::string& path) const {
    // Also rejects a pixel buffer shorter than the size claims, which stb would read past. The
    // cast comes first so the product is not computed in int.
    if (Empty() || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::Error("image " + path + ": nothing to write (" + std::to_string(width) + " x " +
                   std::to_string(height) + ")");
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("image " + path + ": cannot write the PNG file");
        return false;
    }
    return true;
}

Bitmap Bitmap::Load(const std::string& path) {
    Bitmap image;
    int channels = 0;
    // The final 4 forces RGBA output; channels receives the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        Log::Error("image " + path + ": cannot read (" + std::string(reason ? reason : "unknown format") + ")");
        // A fresh Bitmap, so no half-filled size escapes.
        return Bitmap{};
    }
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::memcpy(image.rgba.data(), data, image.rgba.size());
    // stb owns its buffer, so it is freed once the copy is made.
    stbi_image_free(data);
    return image;
}

}  // namespace engine
