/*
 * Finds which colliders overlap or nearly touch at the end of a physics step. DetectContacts walks
 * the broadphase pairs of the query world, sends each relevant pair to the trigger or the solid
 * measure, and passes the results to the ContactTracker, which makes events of them. A measure
 * tries its cheapest answer first: last step's entry, then plain geometry, then Bullet. Each
 * measured pair appends one entry to the current list, and EndStep must follow the last pair
 * because it turns that list into the next step's cache.
 */
#include "engine/physics/ContactMeasure.h"

#include "engine/physics/PhysicsWorldInternal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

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

// The gap between the two shadows on the unit axis `n` (negative when they overlap).
float GapAlong(const ColliderGeometry& a, const ColliderGeometry& b, const glm::vec3& n) {
    // Valid for a unit axis only. Centres 3 apart along it with half widths of 1 and 1.5 leave a
    // gap of 0.5.
    return std::abs(glm::dot(b.Centre() - a.Centre(), n)) - a.ProjectedRadius(n) - b.ProjectedRadius(n);
}

// The key depends on the order: (1, 2) and (2, 1) differ. A pair that arrives swapped misses the
// cache and is measured again, which costs time but keeps each placement matched to its own side.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) { return (std::uint64_t{a} << 32) | b; }

}  // namespace

float ContactMeasure::SeparationBound(const ColliderGeometry& a, const ColliderGeometry& b) {
    // A gap on any unit axis is never more than the true distance, so the largest one found is
    // still a lower bound. Starting at 0 makes 0 mean "not proven apart".
    float bound = 0.0f;
    const glm::vec3 between = b.Centre() - a.Centre();
    const float length = glm::length(between);
    // Centres that coincide give no direction, and dividing by their distance would put NaN into
    // the bound.
    if (length > 1e-6f) bound = std::max(bound, GapAlong(a, b, between / length));
    for (const ColliderGeometry* g : {&a, &b}) {
        if (g->Type() != ShapeType::Box) continue;
        const glm::mat3 axes = glm::mat3_cast(g->Rotation());
        for (int i = 0; i < 3; ++i) bound = std::max(bound, GapAlong(a, b, axes[i]));
    }
    return bound;
}

float ContactMeasure::BulletGap(btCollisionWorld& world, const btCollisionObject& a, const btCollisionObject& b,
                                float threshold) {
    GapCallback callback;
    callback.m_closestDistanceThreshold = threshold;
    world.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b), callback);
    return callback.gap;
}

const ContactMeasure::Entry* ContactMeasure::Cached(std::uint64_t key, const Side& a, const Side& b, Kind kind) {
    const Entry* entry = nullptr;
    // One entry is appended per measured pair, so the current size is this pair's place in the
    // step and the first place to look in last step's list.
    const std::size_t slot = current_.size();
    if (slot < previous_.size() && previous_[slot].key == key) {
        entry = &previous_[slot];
    } else {
        // The index is built at the first miss of a step and reused for later ones. Sorting
        // indices leaves previous_ in measured order, which the lookup by slot needs.
        if (!previousSorted_) {
            previousByKey_.resize(previous_.size());
            std::iota(previousByKey_.begin(), previousByKey_.end(), 0u);
            std::sort(previousByKey_.begin(), previousByKey_.end(),
                      [this](std::uint32_t x, std::uint32_t y) { return previous_[x].key < previous_[y].key; });
            previousSorted_ = true;
        }
        const auto it = std::lower_bound(previousByKey_.begin(), previousByKey_.end(), key,
                                         [this](std::uint32_t index, std::uint64_t k) { return previous_[index].key < k; });
        if (it != previousByKey_.end() && previous_[*it].key == key) entry = &previous_[*it];
    }
    // The kind must match too: a trigger entry has no measured gap and a solid entry no overlap
    // result, so a pair that changed kind has to be measured anew.
    if (!entry || entry->kind != kind || entry->placementA != a.placement || entry->placementB != b.placement) {
        return nullptr;
    }
    // Carrying the entry over keeps it alive past the next EndStep. The returned pointer holds
    // only until the next append to current_.
    current_.push_back(*entry);
    return &current_.back();
}

ContactMeasure::Entry& ContactMeasure::Store(std::uint64_t key, const Side& a, const Side& b, Kind kind) {
    // The caller must fill in the result before another pair is measured, since a later append may
    // move the entries.
    Entry& entry = current_.emplace_back();
    entry.key = key;
    entry.placementA = a.placement;
    entry.placementB = b.placement;
    entry.kind = kind;
    return entry;
}

bool ContactMeasure::Overlaps(btCollisionWorld& world, const Side& a, const Side& b) {
    const std::uint64_t key = PairKey(a.id, b.id);
    if (const Entry* cached = Cached(key, a, b, Kind::Trigger)) return cached->overlaps;
    Entry& entry = Store(key, a, b, Kind::Trigger);
    // A centre inside the other solid settles deep overlaps without the solver.
    entry.overlaps = a.geometry->Contains(b.geometry->Centre()) || b.geometry->Contains(a.geometry->Centre());
    // A bound above the margin proves the pair apart, and the overlap stays false without a call
    // to Bullet.
    if (!entry.overlaps && SeparationBound(*a.geometry, *b.geometry) <= kProofMargin) {
        ++fullTests_;
        entry.overlaps = BulletGap(world, *a.object, *b.object, 0.0f) < 0.0f;
    }
    return entry.overlaps;
}

float ContactMeasure::SolidGap(btCollisionWorld& world, const Side& a, const Side& b) {
    const std::uint64_t key = PairKey(a.id, b.id);
    if (const Entry* cached = Cached(key, a, b, Kind::Solid)) return cached->gap;
    Entry& entry = Store(key, a, b, Kind::Solid);
    constexpr float keep = ContactTracker::kTouchKeepDistance;
    entry.gap = std::numeric_limits<float>::infinity();
    // With a keep distance of 0.02 and a margin of 0.001, a bound of 0.03 skips the full test. The
    // infinite gap set above is then cached as the answer, so a resting distant pair is not
    // examined again.
    if (SeparationBound(*a.geometry, *b.geometry) <= keep + kProofMargin) {
        ++fullTests_;
        const float gap = BulletGap(world, *a.object, *b.object, keep);
        if (gap <= keep) entry.gap = gap;
    }
    return entry.gap;
}

void ContactMeasure::EndStep() {
    // Swapping lets both lists keep their storage from step to step. The sorted index refers to
    // the old list, so it has to be marked stale.
    previous_.swap(current_);
    current_.clear();
    previousSorted_ = false;
    fullTestsLastStep_ = fullTests_;
    fullTests_ = 0;
}

void PhysicsWorld::Impl::DetectContacts() {
    query.computeOverlappingPairs();
    btBroadphasePairArray& pairs = query.getPairCache()->getOverlappingPairArray();
    std::vector<ContactTracker::Pair> triggerOverlaps;
    std::vector<std::pair<ContactTracker::Pair, float>> solidGaps;
    for (int i = 0; i < pairs.size(); ++i) {
        WorldCollider* a = ColliderOf(pairs[i].m_pProxy0);
        WorldCollider* b = ColliderOf(pairs[i].m_pProxy1);
        // Pairs with no body on either side and pairs within one body are not contacts.
        if (!a || !b || (!a->body && !b->body) || a->body == b->body) {
            continue;
        }
        // The tracker's pair is ordered by id, while the sides below keep the broadphase order
        // that the cache key is built from.
        const ContactTracker::Pair pair = ContactTracker::MakePair(a->id, b->id);
        const ContactMeasure::Side sideA{&a->queryObject, &a->geometry, a->id.value, a->placement};
        const ContactMeasure::Side sideB{&b->queryObject, &b->geometry, b->id.value, b->placement};
        // One trigger is enough to make the pair a trigger pair. This comes before the dynamic
        // test, so a trigger also notices bodies that are not dynamic.
        if (a->trigger || b->trigger) {
            if (measure.Overlaps(query, sideA, sideB)) triggerOverlaps.push_back(pair);
            continue;
        }
        if (!IsDynamic(*a) && !IsDynamic(*b)) {
            continue;  // the character's bumps come from its moves
        }
        const float gap = measure.SolidGap(query, sideA, sideB);
        if (gap <= ContactTracker::kTouchKeepDistance) {
            solidGaps.emplace_back(pair, gap);
        }
    }
    measure.EndStep();
    tracker.FinishStep(std::move(triggerOverlaps), solidGaps, events);
}

}  // namespace engine
