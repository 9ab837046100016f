/*
 * Sets a transform to base plus offset, computed afresh from the stored base so that offsets never
 * pile up. Each call first takes outside changes into the base, then writes the channels, and last
 * records the result for the next call to compare with.
 */
#include "engine/animation/PoseWriter.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace engine {

void PoseWriter::Write(Transform& transform, const std::optional<glm::vec3>& positionOffset,
                       const std::optional<glm::vec3>& eulerOffset) {
    if (!hasBase_) {
        hasBase_ = true;
        basePosition_ = transform.localPosition();
        baseRotation_ = transform.localRotation();
    } else if (transform.Version() != writtenVersion_) {
        // The version also moves when an ancestor moves, so compare the local values themselves.
        if (transform.localPosition() != writtenPosition_) basePosition_ = transform.localPosition();
        if (transform.localRotation() != writtenRotation_) baseRotation_ = transform.localRotation();
    }

    if (positionOffset || positionOffset_) {
        // With base x 1 and offset 0.5 this writes 1.5; if a script then sets x to 3, the next
        // call writes 3.5.
        const glm::vec3 target = basePosition_ + positionOffset.value_or(glm::vec3(0.0f));
        if (transform.localPosition() != target) transform.SetLocalPosition(target);
        positionOffset_ = positionOffset.has_value();
    }
    if (eulerOffset || rotationOffset_) {
        const glm::quat target = eulerOffset ? baseRotation_ * math::EulerToQuat(*eulerOffset) : baseRotation_;
        if (transform.localRotation() != target) transform.SetLocalRotation(target);
        rotationOffset_ = eulerOffset.has_value();
    }
    // Read back after both writes, so a channel left alone is recorded too.
    writtenPosition_ = transform.localPosition();
    writtenRotation_ = transform.localRotation();
    writtenVersion_ = transform.Version();
}

}  // namespace engine
