#pragma once

#include "engine/render/Material.h"
#include "engine/render/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <variant>
#include <vector>

namespace engine {

// Where a UI rectangle's y is measured from: BottomLeft is the canvas convention (y up),
// TopLeft the GUI pass convention (y down). Rectangles are (x, y, width, height) in drawable
// pixels; (x, y) is the corner nearest the origin.
enum class UiOrigin { BottomLeft, TopLeft };

// A coloured or textured rectangle. The colour multiplies the texture (sRGB, alpha blends,
// clamped to 0..1). uvRect is (u, v, width, height) in texture space with v up; the default
// shows the whole image upright.
struct UiQuad {
    enum class Fill { None, Horizontal, Vertical, Radial360 };

    glm::vec4 rect{0.0f};
    UiOrigin origin = UiOrigin::BottomLeft;
    glm::vec4 color{1.0f};
    TextureId texture = 0;                       // 0 draws plain colour
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    Fill fill = Fill::None;
    float fillAmount = 1.0f;                     // 0..1 of the rect shown
    bool fillFromEnd = false;                    // Horizontal: from the right; Vertical: from the top
    float fillStartDegrees = 0.0f;               // Radial360: where the filled arc starts, clockwise from 12 o'clock
    bool fillClockwise = true;                   // Radial360
    float rotationDegrees = 0.0f;                // counter-clockwise on screen, about the pivot
    glm::vec2 pivot{0.5f};                       // fraction of the rect
    glm::vec4 clip{0.0f};                        // when its width and height are > 0, nothing draws outside it
};

// A run of text laid out inside a rectangle (see TextLayout for breaking and alignment);
// lines that do not fit the rectangle's height still draw unless a clip is set. Not rotated.
struct UiText {
    glm::vec4 rect{0.0f};
    UiOrigin origin = UiOrigin::BottomLeft;
    std::string text;                            // UTF-8
    TextStyle style;
    glm::vec4 color{1.0f};
    glm::vec4 clip{0.0f};
};

using UiCommand = std::variant<UiQuad, UiText>;

// Screen-space drawing commands, drawn in the order added over everything else.
class UiDrawList {
public:
    void Add(UiQuad quad) { commands_.emplace_back(std::move(quad)); }
    void Add(UiText text) { commands_.emplace_back(std::move(text)); }
    // A texture stretched into a GUI rectangle (origin top-left, y down).
    void AddGuiTexture(glm::vec4 rect, TextureId texture, glm::vec4 color = glm::vec4(1.0f));
    void Clear() { commands_.clear(); }
    [[nodiscard]] bool Empty() const { return commands_.empty(); }
    [[nodiscard]] const std::vector<UiCommand>& Commands() const { return commands_; }

private:
    std::vector<UiCommand> commands_;
};

}  // namespace engine
