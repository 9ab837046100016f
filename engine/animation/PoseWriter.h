#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

namespace engine {

class Transform;

// Applies an animation pose as an offset on top of the object's base local pose, without drift.
// The base is the local pose at the first write. When someone else wrote the local position or
// rotation since the last write (Transform::Version moved and the value differs from what was
// written), that value becomes the new base of the channel, so scripts and animations combine.
class PoseWriter {
public:
    // Writes base + offset for each given channel; a channel given as nullopt is left alone
    // (after one write of the bare base if it carried an offset before). The rotation offset is
    // Euler degrees about the object's own axes.
    void Write(Transform& transform, const std::optional<glm::vec3>& positionOffset,
               const std::optional<glm::vec3>& eulerOffset);

    [[nodiscard]] bool HasBase() const { return hasBase_; }
    [[nodiscard]] glm::vec3 basePosition() const { return basePosition_; }
    [[nodiscard]] glm::quat baseRotation() const { return baseRotation_; }

private:
    bool hasBase_ = false;
    glm::vec3 basePosition_{0.0f};
    glm::quat baseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 writtenPosition_{0.0f};
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t writtenVersion_ = 0;
    bool positionOffset_ = false;
    bool rotationOffset_ = false;
};

}  // namespace engine
