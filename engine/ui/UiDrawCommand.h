#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture2D.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {

// How a filled image shows part of itself.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// One thing the renderer draws over the 3D view, in list order (later on top). Canvases come
// first (by sort order, each in hierarchy order), then the GUI pass.
struct UiDrawCommand {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    // Screen pixels, origin bottom-left, y up (GUI-pass rectangles are converted to this).
    Rect rect;
    // Final colour: the element's colour x its button tint x its canvas groups' alpha, each
    // component clamped to 0..1.
    Color color;

    // Image: a sprite or texture-file name ("" = none), or a run-time texture.
    std::string sprite;
    std::shared_ptr<const Texture2D> texture;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left (where the filled arc starts).
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: UTF-8 content laid out in the rect.
    std::string text;
    float fontSize = 0.0f;  // screen pixels
    float minFontSize = 0.0f;  // above 0: shrink down to this size until the text fits the rect
    bool bold = false;
    Alignment alignment = Alignment::UpperLeft;

    // Image: turned counter-clockwise on screen by this many degrees about `pivot` (a fraction of
    // `rect`, (0, 0) bottom-left): the element's own rotation about z. Children of a turned
    // element are placed by their unturned layout.
    float rotationDegrees = 0.0f;
    glm::vec2 pivot{0.5f};

    // When set, nothing draws outside `clip` (screen pixels).
    bool clipped = false;
    Rect clip;

    // The element's object; empty for GUI-pass commands.
    ObjectId source;
};

}  // namespace engine
