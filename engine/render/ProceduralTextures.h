#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Textures the game paints itself instead of loading: tileable surfaces for floors, walls,
// ceilings and the grounds, named "procedural/<name>" wherever a texture name is taken.
// Every picture is square, a power of two, seamless when repeated, and the same on every run.
class ProceduralTextures {
public:
    static constexpr const char* kPrefix = "procedural/";

    // The picture by name (without the prefix), or an empty one for an unknown name.
    [[nodiscard]] static Bitmap Paint(std::string_view name);
    // Every name Paint knows.
    [[nodiscard]] static std::vector<std::string> Names();
};

}  // namespace engine
