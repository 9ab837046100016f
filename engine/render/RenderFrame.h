#pragma once

#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/UiDrawList.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Id of a mesh uploaded with Renderer::CreateMesh; 0 means "use the primitive kind".
using MeshId = std::uint32_t;

// A light in world space. Colours are sRGB; intensity multiplies the colour.
struct RenderLight {
    enum class Kind { Directional, Point, Spot };
    Kind kind = Kind::Point;
    glm::vec3 position{0.0f};                    // point and spot
    glm::vec3 direction{0.0f, -1.0f, 0.0f};      // where the light shines (directional, spot)
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;                         // point and spot: no light beyond it
    float spotAngleDegrees = 30.0f;              // spot: full cone angle
    bool enabled = true;
    bool shadows = false;                        // spot and directional: casts shadows (see RenderFrame)
};

// Distance fog, computed per pixel from the camera distance. Colour is sRGB.
// Linear: none before `start`, full at `end`. Exponential: 1 - exp(-density * distance).
struct RenderFog {
    enum class Mode { Off, Linear, Exponential };
    Mode mode = Mode::Off;
    glm::vec3 color{0.05f, 0.06f, 0.09f};
    float start = 5.0f;
    float end = 40.0f;
    float density = 0.05f;
};

// A view into the frame, placed by its world position and rotation in the engine's axes:
// +y up, and a camera with no rotation looks along +z with +x to its right (so, seen from
// above with +z up, +x is to the right). The viewport is in fractions of the drawable with
// origin bottom-left; aspect comes from the viewport's pixel size. Cameras draw in increasing
// `depth` (ties keep list order), each into its own viewport, so a later camera with a small
// viewport draws a picture-in-picture.
struct RenderCamera {
    enum class Clear { ColorAndDepth, DepthOnly, None };
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fovYDegrees = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
    Clear clear = Clear::ColorAndDepth;
    glm::vec4 clearColor{0.02f, 0.02f, 0.035f, 1.0f};  // sRGB
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;     // bit n draws items on layer n
};

// One mesh to draw: a primitive (or an uploaded mesh when `mesh` is not 0), its object-to-world
// matrix (in the axes of RenderCamera), its material and its layer (0..31, tested against each
// camera's culling mask). `castShadows` puts it into the shadow maps.
//
// `limbs` bends a standing character model (front +z, standing on y = `floor`, `height` tall)
// in the vertex stage: legs and arms swing about hips and shoulders by `swing` (1 = a full
// stride) at `phase` radians, opposite arm with opposite leg, and the arms rise forward by
// `armLift` (1 = straight up). With `fourLegs` it is an animal walking on four (its middle at
// `middle`, x and z): the legs trot, diagonal pairs together.
struct MeshDrawItem {
    struct Limbs {
        float swing = 0.0f;
        float phase = 0.0f;
        float armLift = 0.0f;
        float floor = 0.0f;
        float height = 0.0f;
        glm::vec2 middle{0.0f};  // x, z
        bool fourLegs = false;
        bool active = false;
    };

    PrimitiveKind primitive = PrimitiveKind::Box;
    MeshId mesh = 0;
    glm::mat4 model{1.0f};
    Material material;
    int layer = 0;
    bool castShadows = true;
    Limbs limbs;
};

// Everything one frame draws: every camera renders the mesh items with the lights, ambient
// and fog; then the UI list draws over the whole drawable in command order.
//
// A frame may hold any number of lights: each item is lit by the (at most kMaxLights) lights
// that reach its bounds, the strongest first; directional lights reach everything.
// Of the lights with `shadows`, the first directional one and the spot nearest the first camera
// that draws (while that camera is inside its range) get shadow maps (see ChooseShadowViews).
struct RenderFrame {
    static constexpr int kMaxLights = 4;   // lights that light one item
    static constexpr int kMaxShadows = 2;  // shadow maps: one directional light and one spot
    static constexpr int kMaxIndoors = 8;  // indoor boxes past this many are ignored

    // World boxes that directional lights do not reach (min, max corners); no directional
    // shadow map is drawn while the first camera is inside one.
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    std::vector<Box> indoors;

    std::vector<RenderCamera> cameras;
    std::vector<RenderLight> lights;
    glm::vec3 ambient{0.34f, 0.36f, 0.46f};  // sRGB; lights surfaces no light reaches
    RenderFog fog;
    std::vector<MeshDrawItem> items;
    UiDrawList ui;
};

// What the last frame did. itemSeen[i] is true when item i fell inside the view volume of at
// least one camera whose mask includes its layer (no occlusion test).
struct RenderStats {
    int drawCalls = 0;
    int itemsDrawn = 0;
    std::vector<bool> itemSeen;
    int glyphAtlasResets = 0;  // times the glyph cache filled up and started afresh, since Initialize
};

}  // namespace engine
