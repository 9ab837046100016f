#pragma once

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

// Axis-aligned rectangle: (x, y) is the corner nearest the origin.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] glm::vec2 min() const { return {x, y}; }
    [[nodiscard]] glm::vec2 max() const { return {x + width, y + height}; }
    [[nodiscard]] glm::vec2 size() const { return {width, height}; }
    [[nodiscard]] glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    [[nodiscard]] bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The overlap (zero size when there is none).
    [[nodiscard]] Rect Intersect(const Rect& other) const {
        const float x0 = std::max(x, other.x), y0 = std::max(y, other.y);
        const float x1 = std::min(x + width, other.x + other.width), y1 = std::min(y + height, other.y + other.height);
        return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
