#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture2D.h"

#include <memory>
#include <string_view>

namespace engine {

class UiSystem;

// Immediate-mode drawing for components' OnGUI. Rectangles are GUI coordinates: screen pixels,
// origin top-left, y down. Each call adds one draw command after the canvases, for this frame
// only. Calls outside the GUI pass are ignored with a warning.
class Gui {
public:
    // Stretches the texture over the rectangle.
    static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture, const Color& color = Color::White());
    // A texture file under content/ by name.
    static void DrawTexture(const Rect& rect, std::string_view textureName, const Color& color = Color::White());

    // UiSystem side: the pass that collects calls.
    static void BeginPass(UiSystem& ui);
    static void EndPass();
    [[nodiscard]] static bool InPass();
};

}  // namespace engine
