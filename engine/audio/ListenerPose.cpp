/*
 * Converts a world point into listener axes by building an orthonormal basis from forward and up,
 * then projecting the offset onto it.
 */
#include "engine/audio/ListenerPose.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kDegenerateLength = 1e-6f;

}  // namespace

glm::vec3 ListenerPose::ToListenerSpace(const glm::vec3& world) const {
    glm::vec3 f = forward;
    if (glm::length(f) < kDegenerateLength) {
        f = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    f = glm::normalize(f);
    // Left-handed axes: right = up x forward, up = forward x right.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < kDegenerateLength) {
        r = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f);
    }
    // Reached when forward is vertical and up is parallel to it: both cross products vanish, so
    // world +x serves as right.
    if (glm::length(r) < kDegenerateLength) {
        r = glm::vec3(1.0f, 0.0f, 0.0f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    const glm::vec3 v = world - position;
    return {glm::dot(v, r), glm::dot(v, u), glm::dot(v, f)};
}

}  // namespace engine
