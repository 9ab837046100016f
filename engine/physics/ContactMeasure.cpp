#include "engine/physics/PhysicsWorldInternal.h"

#include <algorithm>
#include <limits>

namespace engine {

using namespace physics_internal;

namespace {

// Measures the smallest gap between two colliders, reporting only gaps up to `threshold`.
struct GapCallback : btCollisionWorld::ContactResultCallback {
    float gap = std::numeric_limits<float>::infinity();
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        gap = std::min(gap, static_cast<float>(point.getDistance()));
        return 0;
    }
};

}  // namespace

float PhysicsWorld::Impl::MeasureGap(WorldCollider& a, WorldCollider& b, float threshold) {
    GapCallback callback;
    callback.m_closestDistanceThreshold = threshold;
    query.contactPairTest(&a.queryObject, &b.queryObject, callback);
    return callback.gap;
}

void PhysicsWorld::Impl::DetectContacts() {
    query.computeOverlappingPairs();
    btBroadphasePairArray& pairs = query.getPairCache()->getOverlappingPairArray();
    std::vector<ContactTracker::Pair> triggerOverlaps;
    std::vector<std::pair<ContactTracker::Pair, float>> solidGaps;
    for (int i = 0; i < pairs.size(); ++i) {
        WorldCollider* a = ColliderOf(pairs[i].m_pProxy0);
        WorldCollider* b = ColliderOf(pairs[i].m_pProxy1);
        if (!a || !b || (!a->body && !b->body) || a->body == b->body) {
            continue;
        }
        const ContactTracker::Pair pair = ContactTracker::MakePair(a->id, b->id);
        if (a->trigger || b->trigger) {
            // A centre inside the other solid settles deep overlaps without the solver.
            const bool inside = a->geometry.Contains(b->geometry.Centre()) ||
                                b->geometry.Contains(a->geometry.Centre());
            if (inside || MeasureGap(*a, *b, 0.0f) < 0.0f) {
                triggerOverlaps.push_back(pair);
            }
            continue;
        }
        if (!IsDynamic(*a) && !IsDynamic(*b)) {
            continue;  // the character's bumps come from its moves
        }
        const float gap = MeasureGap(*a, *b, ContactTracker::kTouchKeepDistance);
        if (gap <= ContactTracker::kTouchKeepDistance) {
            solidGaps.emplace_back(pair, gap);
        }
    }
    tracker.FinishStep(std::move(triggerOverlaps), solidGaps, events);
}

}  // namespace engine
