#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The HUD's drawn art, painted by the game at start-up: the movement stick and its knob, the
// look pad's hint, tray slots, the proximity gauge, button plates and the pictograms on them.
// Names are "procedural/<name>" wherever a UI sprite is named. White shapes on transparent
// ground are tinted by the image's colour; plates and the stick carry their own shading.
class ProceduralIcons {
public:
    // The picture by name (without the prefix), or an empty one for an unknown name.
    [[nodiscard]] static Bitmap Paint(std::string_view name);
    // For plates drawn as nine slices: the corner size as a fraction of the picture (0: the
    // picture stretches whole).
    [[nodiscard]] static float SliceBorder(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
};

}  // namespace engine
