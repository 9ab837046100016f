/*
 * Answers ray casts and moves characters through the collision world. A ray walks the broadphase
 * and tests each candidate against the engine's own collider geometry, so Bullet only narrows the
 * search. A character move refreshes the swept capsule, then gives the mover three callbacks
 * (sweep, overlap, ground ray) that read the same world, and finally places the body where the
 * mover ended. The sweep shape must be current before those callbacks run, and the grounded flag
 * stored by one move is an input to the next.
 */
#include "engine/physics/PhysicsWorldInternal.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_internal;

namespace {

// Walks the broadphase along a ray and tests each candidate exactly against its collider's
// geometry, with the engine's rules: triggers, masked layers and colliders containing the
// origin are skipped; so are the colliders a character ignores, when one is given.
struct RayCollector : btBroadphaseRayCallback {
    RayCollector(const glm::vec3& origin, const glm::vec3& direction, float length, std::uint32_t mask,
                 bool collectAll, const WorldBody* character)
        : origin_(origin), direction_(direction), length_(length), mask_(mask), collectAll_(collectAll),
          character_(character) {
        // The broadphase tests boxes by multiplying with the inverse direction, so a zero axis
        // gets a huge finite value instead of a division by zero. Direction (0, -1, 0) gives the
        // inverse (large, -1, large) and the signs (0, 1, 0), which pick the near side of a box on
        // each axis.
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        // The direction has unit length here, so the ray parameter is a distance and the bound is
        // simply the length.
        m_lambda_max = length;
    }

    // Returns true for hits, misses and filtered candidates alike: candidates do not come sorted
    // by distance, so a later one may still be nearer than the best so far.
    bool process(const btBroadphaseProxy* proxy) override {
        const WorldCollider* collider = ColliderOf(proxy);
        // The mask holds one bit per layer: a collider on layer 3 passes only if the mask contains
        // 1 << 3, which is 8.
        if (!collider || collider->trigger || (mask_ & (1u << collider->layer)) == 0) {
            return true;
        }
        // The first test keeps the character's ray from hitting its own capsule. Colliders without
        // a body have nothing to look up in the ignore set and stay in the running.
        if (character_ && collider->body &&
            (collider->body == character_ || character_->ignoredBodies.count(collider->body->id) != 0)) {
            return true;
        }
        if (collider->geometry.Contains(origin_)) {
            return true;
        }
        // In nearest mode the best hit shortens the ray for later candidates: with a length of 100
        // and a hit at 12, the next collider is tested only up to 12. When collecting all, the
        // full length stays.
        const float reach = collectAll_ || hits.empty() ? length_ : hits.front().distance;
        const auto entry = collider->geometry.Raycast(origin_, direction_, reach);
        if (!entry) {
            return true;
        }
        const RayHit hit{collider->id, origin_ + direction_ * entry->distance, entry->normal, entry->distance};
        if (collectAll_) {
            // In nearest mode the list holds at most one hit. Equal distances go to the lower
            // collider id, so the answer does not depend on the order in which the broadphase
            // visits its tree.
            hits.push_back(hit);
        } else if (hits.empty() || hit.distance < hits.front().distance ||
                   (hit.distance == hits.front().distance && hit.collider < hits.front().collider)) {
            hits.assign(1, hit);
        }
        return true;
    }

    std::vector<RayHit> hits;

private:
    glm::vec3 origin_;
    glm::vec3 direction_;
    float length_;
    std::uint32_t mask_;
    bool collectAll_;
    const WorldBody* character_;
};

// Keeps the earliest obstacle along a capsule sweep. The fraction starts at 1 in the base class,
// so a sweep that meets nothing leaves the collider null and hasHit() false.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const WorldBody& self) : self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const WorldCollider* collider = ColliderOf(proxy);
        return collider && BlocksCharacter(self_, *collider);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Later hits must be strictly earlier to replace the stored one. Returning the current
        // best fraction lets Bullet cut the rest of the sweep short.
        if (result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        collider = ColliderOf(result.m_hitCollisionObject);
        // Bullet may report the normal in the hit object's local space; rotating it by that
        // object's basis gives the world normal the mover works with.
        normal = ToGlm(normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        point = ToGlm(result.m_hitPointLocal);
        return result.m_hitFraction;
    }

    const WorldCollider* collider = nullptr;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};

private:
    const WorldBody& self_;
};

// Gathers the overlaps of a probe capsule as depth, direction and collider. One collider can add
// several entries, one for each contact point reported.
struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
    PenetrationCollector(const WorldBody& self, const btCollisionObject& probe,
                         std::vector<CharacterMover::Penetration>& out)
        : self_(self), probe_(probe), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const WorldCollider* collider = ColliderOf(proxy);
        // Dynamic bodies are pushed by the simulation, not the other way round.
        return collider && BlocksCharacter(self_, *collider) && !IsDynamic(*collider);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Only a negative one is an overlap: -0.02 becomes a depth of 0.02 below.
        if (point.getDistance() >= 0) {
            return 0;
        }
        // The normal points from the second object toward the first.
        const bool probeFirst = first->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? second->getCollisionObject() : first->getCollisionObject();
        const WorldCollider* collider = ColliderOf(other);
        // Bullet may list the probe as either object of the pair. Flipping the normal when the
        // probe is second makes it point from the obstacle toward the character in both cases.
        const glm::vec3 normal = ToGlm(probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        // A normal of almost no length cannot be normalised without producing NaN, so such a point
        // is dropped.
        if (!collider || glm::length(normal) < 1e-6f) {
            return 0;
        }
        out_.push_back({static_cast<float>(-point.getDistance()), glm::normalize(normal), collider->id});
        return 0;
    }

private:
    const WorldBody& self_;
    const btCollisionObject& probe_;
    std::vector<CharacterMover::Penetration>& out_;
};

}  // namespace

// Rebuilds the swept capsule only when its sizes changed. The skin is added to the radius: radius
// 0.4, skin 0.05 and half segment 0.6 give a btCapsuleShape of radius 0.45 and height 1.2.
// Bullet's height leaves out the caps, so the whole shape is 2.1 tall, one skin more at each end
// than the 2.0 capsule.
void PhysicsWorld::Impl::EnsureSweepShape(WorldBody& character) {
    const ColliderGeometry& geometry = character.capsule->geometry;
    const float radius = geometry.Radius() + character.mover->GetSettings().skinWidth;
    if (character.sweepShape && radius == character.sweepRadius &&
        geometry.HalfSegment() == character.sweepHalfSegment) {
        return;
    }
    character.sweepRadius = radius;
    character.sweepHalfSegment = geometry.HalfSegment();
    character.sweepShape = std::make_unique<btCapsuleShape>(radius, 2.0f * geometry.HalfSegment());
}

// The callbacks hold this world and the character by reference, so they must not outlive either.
// They also use the sweep shape, so EnsureSweepShape has to run first.
CharacterMover::Queries PhysicsWorld::Impl::MakeQueries(const WorldBody& character) const {
    CharacterMover::Queries queries;
    queries.sweep = [this, &character](const glm::vec3& from, const glm::vec3& delta)
        -> std::optional<CharacterMover::SweepHit> {
        SweepCollector collector(character);
        const auto* shape = static_cast<const btConvexShape*>(character.sweepShape.get());
        // Both ends use the identity rotation, so the capsule is swept upright whatever the body's
        // own rotation is.
        query.convexSweepTest(shape, MakeTransform(from, glm::quat(1, 0, 0, 0)),
                              MakeTransform(from + delta, glm::quat(1, 0, 0, 0)), collector);
        if (!collector.hasHit() || !collector.collider) {
            return std::nullopt;
        }
        // The fraction is relative to the whole sweep: 0.25 of a displacement 2 long is a distance
        // of 0.5.
        const float distance = static_cast<float>(collector.m_closestHitFraction) * glm::length(delta);
        return CharacterMover::SweepHit{distance, glm::normalize(collector.normal), collector.point,
                                        collector.collider->id};
    };
    queries.penetrations = [this, &character](const glm::vec3& at,
                                              std::vector<CharacterMover::Penetration>& out) {
        // The probe is a temporary object that is not added to the world; contactTest accepts
        // that, and the collector recognises the probe by its address.
        btCollisionObject probe;
        probe.setCollisionShape(character.sweepShape.get());
        probe.setWorldTransform(MakeTransform(at, glm::quat(1, 0, 0, 0)));
        PenetrationCollector collector(character, probe, out);
        const_cast<btCollisionWorld&>(query).contactTest(&probe, collector);
    };
    queries.surfaceBelow = [this, &character](const glm::vec3& from, float length) -> std::optional<glm::vec3> {
        // Casts straight down over all layers for the nearest hit, leaving out the character
        // itself and the bodies it ignores. An empty result means there is no surface within the
        // length.
        const auto hits = CastRay(from, glm::vec3(0.0f, -1.0f, 0.0f), length, kAllLayers, false, &character);
        if (hits.empty()) {
            return std::nullopt;
        }
        return hits.front().normal;
    };
    return queries;
}

std::vector<RayHit> PhysicsWorld::Impl::CastRay(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t mask, bool collectAll,
                                                const WorldBody* character) const {
    const float directionLength = glm::length(direction);
    // Written as a negated comparison so that NaN fails it too; an infinite length is caught by
    // the second test.
    if (!(directionLength > 1e-12f) || !std::isfinite(directionLength)) {
        Log::Warning("physics ray cast: the direction has no length");
        return {};
    }
    // A zero, negative or NaN distance finds nothing, without a warning. Leaving when there are no
    // colliders also avoids asking an empty broadphase for its bounds.
    if (!(maxDistance > 0.0f) || colliders.empty()) {
        return {};
    }
    // Makes distances world units whatever the caller's scale: direction (0, 0, 5) with a maximum
    // of 10 reaches 10, not 50.
    const glm::vec3 unit = direction / directionLength;
    // An unbounded ray ends where the world ends.
    btVector3 worldMin;
    btVector3 worldMax;
    queryBroadphase.getBroadphaseAabb(worldMin, worldMax);
    float reach = 0.0f;
    // The three bits of the counter choose minimum or maximum on each axis: corner 5, binary 101,
    // is maximum x, minimum y, maximum z. The farthest corner bounds the distance to everything
    // inside the box.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? worldMax.x() : worldMin.x(),
                              (corner & 2) ? worldMax.y() : worldMin.y(),
                              (corner & 4) ? worldMax.z() : worldMin.z());
        reach = std::max(reach, glm::length(point - origin));
    }
    // Keeps the end point finite for an unlimited ray. With the farthest corner 50 away, an
    // infinite maximum becomes 51, while a maximum of 10 stays 10.
    const float length = std::min(maxDistance, reach + 1.0f);
    RayCollector collector(origin, unit, length, mask, collectAll, character);
    const_cast<btDbvtBroadphase&>(queryBroadphase).rayTest(ToBt(origin), ToBt(origin + unit * length), collector);
    std::vector<RayHit> hits = std::move(collector.hits);
    // Uses the same tie rule as the collector, so hits at equal distance come in a repeatable
    // order.
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
    return hits;
}

CharacterMoveResult PhysicsWorld::MoveCharacter(BodyId id, const glm::vec3& displacement) {
    Impl& impl = *impl_;
    WorldBody* character = impl.FindCharacter(id, "physics move character");
    if (!character) {
        return {};
    }
    // A displacement with NaN or infinity would spread into the stored position, so the character
    // stays put and its current state is returned with no hits.
    if (!CheckFinite(IsFinite(displacement), "physics move character", Describe(id))) {
        return {character->position, character->grounded, false, false, false};
    }
    WorldCollider& capsule = *character->capsule;
    if (!capsule.enabled) {
        Log::Warning("physics move character: " + Describe(id) + " has its capsule disabled");
        return {character->position, character->grounded, false, false, false};
    }
    impl.EnsureSweepShape(*character);
    const glm::vec3 centre = capsule.geometry.Centre();
    // The distance from the capsule's centre to the lowest point of the swept shape, skin
    // included: 0.6 + 0.45 = 1.05 for the sizes above.
    const float footDepth = capsule.geometry.HalfSegment() + character->sweepRadius;
    const CharacterMover::Result moved = character->mover->Move(centre, footDepth, displacement,
                                                                character->grounded, impl.MakeQueries(*character));
    // The mover works on the capsule's centre, which may be offset from the body. Adding only the
    // centre's change to the position preserves that offset.
    impl.PlaceBody(*character, character->position + (moved.centre - centre), character->rotation, false);
    character->grounded = moved.grounded;
    impl.tracker.RecordCharacterMove(capsule.id, moved.touched);
    return {character->position, moved.grounded, moved.hitSides, moved.hitAbove, moved.hitBelow};
}

// Reads the stored flag without probing the ground; an unknown character counts as not grounded.
bool PhysicsWorld::IsCharacterGrounded(BodyId id) const {
    const WorldBody* character = impl_->FindCharacter(id, "physics is character grounded");
    return character && character->grounded;
}

ColliderId PhysicsWorld::CharacterCollider(BodyId id) const {
    const WorldBody* character = impl_->FindCharacter(id, "physics character collider");
    return character ? character->capsule->id : ColliderId{};
}

// A new skin width reaches the sweep shape at the next move, when EnsureSweepShape compares the
// radii.
void PhysicsWorld::SetCharacterSettings(BodyId id, float stepOffset, float slopeLimitDegrees, float skinWidth) {
    if (WorldBody* character = impl_->FindCharacter(id, "physics set character settings")) {
        character->mover->SetSettings({stepOffset, slopeLimitDegrees, skinWidth});
    }
}

// The other body is kept by id and is not looked up, so this call does not depend on it still
// existing. Both the sweep filters' character and the ray filter refer to the same WorldBody.
void PhysicsWorld::SetCharacterIgnoresBody(BodyId id, BodyId other, bool ignore) {
    WorldBody* character = impl_->FindCharacter(id, "physics set character ignores body");
    if (!character) {
        return;
    }
    if (ignore) {
        character->ignoredBodies.insert(other);
    } else {
        character->ignoredBodies.erase(other);
    }
}

std::optional<RayHit> PhysicsWorld::RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask) const {
    std::vector<RayHit> hits = impl_->CastRay(origin, direction, maxDistance, layerMask, false);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

// The hits come nearest first, as CastRay sorts them.
std::vector<RayHit> PhysicsWorld::RayCastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             std::uint32_t layerMask) const {
    return impl_->CastRay(origin, direction, maxDistance, layerMask, true);
}

}  // namespace engine
