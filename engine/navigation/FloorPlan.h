#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshInput.h"

namespace engine {

enum class FloorPlanBoxKind { Floor, Wall, Prop };

struct FloorPlanBox {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};  // full size in metres
    FloorPlanBoxKind kind = FloorPlanBoxKind::Prop;
};

struct FloorPlanTrigger {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};
};

// A plain-text floor plan, one item a line:
//   box CX CY CZ SX SY SZ KIND   (KIND: floor, wall or prop; axis-aligned)
//   wp X Y Z                     (an agent waypoint)
//   trig CX CY CZ SX SY SZ       (a trigger volume)
//   player X0 Z0 X1 Z1           (the segment a player walks)
// Blank lines and lines starting with '#' are skipped.
class FloorPlan {
public:
    std::vector<FloorPlanBox> boxes;
    std::vector<glm::vec3> waypoints;
    std::vector<FloorPlanTrigger> triggers;
    bool hasPlayerSegment = false;
    glm::vec2 playerStart{0.0f};  // (x, z)
    glm::vec2 playerEnd{0.0f};

    // Parses TEXT into PLAN. On a bad line returns false with ERROR naming SOURCE and the line
    // number; PLAN is then left empty.
    [[nodiscard]] static bool Parse(std::string_view text, const std::string& source, FloorPlan& plan,
                                    std::string& error);
    [[nodiscard]] static bool Load(const std::string& path, FloorPlan& plan, std::string& error);

    // Every box as static navigation geometry.
    [[nodiscard]] NavMeshInput StaticGeometry() const;
};

}  // namespace engine
