#pragma once

#include "engine/physics/ContactTracker.h"

#include <cstdint>
#include <utility>
#include <vector>

class btCollisionWorld;
struct btCollisionObject;

namespace engine {

class ColliderGeometry;

// Measures the query world's overlapping pairs at the end of a step for the ContactTracker:
// whether each trigger pair overlaps, and the gap of each solid pair with a dynamic body.
//
// Two shortcuts keep the exact answers Bullet's contact test gives:
// - a pair whose two colliders kept their placement (pose, size and shape object) since its last
//   measure keeps that result (the test is a pure function of those);
// - a projection onto a few axes (the boxes' faces, the line between the centres) proves most
//   pairs apart, which is all a trigger pair needs to know; only pairs that cannot be told apart
//   that way run the full test (GJK, and EPA for overlapping cores).
class ContactMeasure {
public:
    // Shapes proven apart by more than this are apart for Bullet too (its shapes lie inside the
    // exact ones: box edges are rounded inwards; its distances are far more exact than this).
    static constexpr float kProofMargin = 1e-3f;

    struct Side {
        const btCollisionObject* object = nullptr;
        const ColliderGeometry* geometry = nullptr;
        std::uint32_t id = 0;
        std::uint64_t placement = 0;  // changes whenever what the test reads changes
    };
    // A trigger pair: a centre inside the other solid, or a negative gap.
    bool Overlaps(btCollisionWorld& world, const Side& a, const Side& b);
    // A solid pair: the gap when it is within ContactTracker::kTouchKeepDistance, else none
    // (reported as +inf).
    float SolidGap(btCollisionWorld& world, const Side& a, const Side& b);
    // Drops the results of pairs not measured since the last call.
    void EndStep();

    // A lower bound of the distance between the two solids (<= 0 when it cannot tell).
    [[nodiscard]] static float SeparationBound(const ColliderGeometry& a, const ColliderGeometry& b);
    // The full measure: Bullet's contact test of the two objects in the query world (the
    // smallest gap of its contact points, +inf when none lies within `threshold`).
    [[nodiscard]] static float BulletGap(btCollisionWorld& world, const btCollisionObject& a,
                                         const btCollisionObject& b, float threshold);

    // How many pairs ran the full test in the last step (benchmarks and tests).
    [[nodiscard]] int FullTestsLastStep() const { return fullTestsLastStep_; }

private:
    enum class Kind : std::uint8_t { Trigger, Solid };
    struct Entry {
        std::uint64_t key = 0;  // the two collider ids, in pair order
        std::uint64_t placementA = 0;
        std::uint64_t placementB = 0;
        Kind kind = Kind::Trigger;
        bool overlaps = false;
        float gap = 0.0f;
    };
    // Last step's result of the pair, when it still holds.
    const Entry* Cached(std::uint64_t key, const Side& a, const Side& b, Kind kind);
    Entry& Store(std::uint64_t key, const Side& a, const Side& b, Kind kind);

    // The pairs in the order measured: the world's pair list changes little from step to step,
    // so last step's entry is usually at the same place; otherwise it is searched by key.
    std::vector<Entry> previous_;
    std::vector<Entry> current_;
    std::vector<std::uint32_t> previousByKey_;  // indices into previous_, sorted by key when used
    bool previousSorted_ = false;
    int fullTests_ = 0;
    int fullTestsLastStep_ = 0;
};

}  // namespace engine
