/*
 * Simulates bodies and colliders with Bullet behind integer ids, and answers ray casts and
 * character moves against them. Setters look up the id, warn and leave things as they were when it
 * is unknown, and otherwise update the engine-side Collider or Body record together with the
 * Bullet objects built from it. Step applies waiting shape and offset changes, runs one simulation
 * step, copies dynamic poses back and then derives the contact events. MoveCharacter runs outside
 * Step and hands its touches to the same tracker that Step finishes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace engine {

namespace {

// Two Bullet worlds share the colliders. The dynamics world holds what takes part in the
// simulation: one rigid body per body (a compound of its solid colliders) and one object per
// static solid collider. The query world holds every enabled collider as its own object, so
// rays, character sweeps and contact tracking see each collider separately, triggers included.

// Dynamics-world broadphase groups: static colliders and kinematic bodies only meet dynamic bodies.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
// Query-world groups: static colliders never pair with each other.
constexpr int kQueryBodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kQueryStaticGroup = btBroadphaseProxy::StaticFilter;

// Bullet rounds box edges by the collision margin; keep it small against small boxes.
constexpr float kMaxBoxMargin = 0.04f;
// Share of spin lost per second: Bullet scales angular velocity by (1 - damping) raised to the
// step length, so a freely spinning body keeps about 95% of its spin after one second.
constexpr float kAngularDamping = 0.05f;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Component order differs between the libraries: Bullet's quaternion constructor takes w last,
// while glm's takes it first. Mixing them up still compiles and yields a wrong rotation.
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// Builds the Bullet shape centred on its own origin; the collider's centre offset lives in the
// transform that RefreshPlacement sets. The geometry must already be placed, because its scaled
// extents are what gets measured here. The inflate amount is added to a box's half extents or to a
// radius, while a capsule's segment keeps its length.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry, float inflate) {
    switch (geometry.Type()) {
    case ShapeType::Box: {
        const glm::vec3 half = geometry.HalfExtents() + glm::vec3(inflate);
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin is a quarter of the smallest half extent, capped at 0.04: a half extent of
        // 0.1 gives 0.025, and one of 1.0 gives 0.04.
        box->setMargin(std::min(kMaxBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
        return box;
    }
    case ShapeType::Sphere:
        return std::make_unique<btSphereShape>(geometry.Radius() + inflate);
    case ShapeType::Capsule:
        // Bullet's capsule height is the distance between the cap centres, without the caps, hence
        // twice the half segment: a half segment of 0.5 gives 1.0 whatever the radius.
        return std::make_unique<btCapsuleShape>(geometry.Radius() + inflate, 2.0f * geometry.HalfSegment());
    }
    // Reached just for a type value outside the enumerators; a tiny sphere spares callers a null
    // shape.
    return std::make_unique<btSphereShape>(ColliderGeometry::kMinExtent);
}

// Half the thickness of the collider at its thinnest, as a box's smallest half extent or a radius.
// RebuildBody derives the continuous collision limits of a body from it.
float SmallestExtent(const ColliderGeometry& geometry) {
    if (geometry.Type() == ShapeType::Box) {
        const glm::vec3& half = geometry.HalfExtents();
        return std::min({half.x, half.y, half.z});
    }
    return geometry.Radius();
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Besides finiteness this demands a squared length above 1e-12, since callers normalize the
// rotation afterwards and a zero quaternion would turn into NaN there.
bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}

// Non-finite values would corrupt Bullet's broadphase for good, so they are refused.
bool CheckFinite(bool finite, const char* operation, const std::string& subject) {
    if (!finite) {
        Log::Warning(std::string(operation) + ": non-finite value for " + subject + " ignored");
    }
    return finite;
}

std::string Describe(ColliderId id) { return "physics collider " + std::to_string(id.value); }
std::string Describe(BodyId id) { return "physics body " + std::to_string(id.value); }

struct Body;

// One collider with the Bullet objects that stand for it in the two worlds. Those objects hold raw
// pointers back to this record, so it must keep its address while they exist; the owning map
// stores it through a unique_ptr for that reason.
struct Collider {
    ColliderId id;
    ColliderShape shape;         // as last set
    ColliderShape appliedShape;  // what the Bullet shape is built from
    // The scale that the geometry and the Bullet shape were built with. pose.scale can be newer
    // until ApplyPendingShapes runs.
    glm::vec3 appliedScale{1.0f};
    // Set by a new shape or by a pose with another scale, and cleared at the start of the next
    // Step.
    bool shapeDirty = false;
    Pose pose;                   // world pose; a body's collider derives it from the body
    // Offset in the body's frame, kept by StoreOffsetFromBody. It has meaning only while a body is
    // set; RefreshPlacement turns it back into the world pose.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Body* body = nullptr;
    int layer = kDefaultLayer;
    bool trigger = false;
    bool enabled = true;
    // Passed to ColliderGeometry::Place; true for a character's own capsule and false for
    // colliders made by CreateCollider.
    bool upright = false;
    std::uint64_t userValue = 0;
    // Exact placed shape in world space, used for ray hits, containment, closest points and
    // volumes, where Bullet's own shape is not consulted.
    ColliderGeometry geometry;
    // Shared by both objects below and by the compound of the body, none of which own it. Replace
    // it only after they have been pointed at the new shape, or keep the old one alive until then.
    std::unique_ptr<btCollisionShape> shapeObject;
    btCollisionObject queryObject;
    btCollisionObject staticObject;
    // These two flags mirror whether the matching object is registered in its Bullet world. They
    // must change together with the add and remove calls, because the destructor and
    // RefreshPlacement rely on them.
    bool inQuery = false;
    bool inStatic = false;

    // Whether the collider takes part in the simulation, either as a child of its body's compound
    // or as a static object. Triggers stay in the query world alone.
    [[nodiscard]] bool IsSolidMember() const { return enabled && !trigger; }
};

// One simulated body: kinematic, dynamic or character. position and rotation describe the body's
// own frame, while the Bullet rigid body sits at the centre of mass, so conversions between the
// two add or remove centreOfMass.
struct Body {
    BodyId id;
    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;
    bool useGravity = true;
    bool freezeRotation = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 centreOfMass{0.0f};          // simulated frame offset, in the body frame
    std::vector<Collider*> colliders;      // sorted by id
    std::vector<Collider*> compoundMembers;  // child order of `compound`
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::unique_ptr<btRigidBody> rigid;
    bool inWorld = false;
    // The compound's child offsets no longer match the colliders. Step fixes this with
    // UpdateBodyChildren, and a full rebuild clears it as well.
    bool childrenDirty = false;

    // Character only.
    std::unique_ptr<CharacterMover> mover;
    // Points at a collider owned by the collider map. Public setters compare against it to refuse
    // changes that would detach, destroy or soften a character's capsule.
    Collider* capsule = nullptr;
    // Capsule widened by the skin width, used for sweeps and overlap probes. The two sizes below
    // record what it was built from; -1 matches no real size, so the first move builds it.
    std::unique_ptr<btCollisionShape> sweepShape;
    float sweepRadius = -1.0f;
    float sweepHalfSegment = -1.0f;
    // Holds ids and not pointers: ids come from a growing counter, so an entry left behind by a
    // destroyed body matches no later one.
    std::set<BodyId> ignoredBodies;
    // Outcome of the latest move, handed to the mover as the starting state of the next one.
    bool grounded = false;

    // The frame the compound children are expressed in: a character's rigid body never turns,
    // so its upright capsule stays upright.
    [[nodiscard]] btTransform Frame() const {
        const glm::quat turn = type == BodyType::Character ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : rotation;
        return MakeTransform(position, turn);
    }
};

// Works for query and static objects, whose user pointer is a Collider. A rigid body of the
// dynamics world stores a Body there instead, and this cast would not notice the difference.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool IsDynamic(const Collider& collider) {
    return collider.body && collider.body->type == BodyType::Dynamic;
}

// Measures the smallest gap between two colliders, reporting only gaps up to `threshold`.
struct GapCallback : btCollisionWorld::ContactResultCallback {
    // Stays infinite when Bullet reports no point, so a comparison with any finite keep distance
    // fails. Overlap gives a negative value, such as -0.02 for shapes sunk 0.02 into each other.
    float gap = std::numeric_limits<float>::infinity();
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        gap = std::min(gap, static_cast<float>(point.getDistance()));
        return 0;
    }
};

// Walks the broadphase along a ray and tests each candidate exactly against its collider's
// geometry, with the engine's rules: triggers, masked layers and colliders containing the
// origin are skipped; so are the colliders a character ignores, when one is given.
struct RayCollector : btBroadphaseRayCallback {
    RayCollector(const glm::vec3& origin, const glm::vec3& direction, float length, std::uint32_t mask,
                 bool collectAll, const Body* character)
        : origin_(origin), direction_(direction), length_(length), mask_(mask), collectAll_(collectAll),
          character_(character) {
        // Prepares what Bullet's box test along a ray expects: the inverse direction, with a huge
        // number in place of a division by zero, and a sign per axis telling which side of a box
        // the ray meets first.
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        // Bounds the broadphase walk. The direction is unit length, so this is a plain distance.
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const Collider* collider = ColliderOf(proxy);
        // The shift relies on the layer lying within 0..31, which CreateCollider, CreateCharacter
        // and SetColliderLayer ensure.
        if (!collider || collider->trigger || (mask_ & (1u << collider->layer)) == 0) {
            return true;
        }
        // A ray cast on behalf of a character must pass through its own capsule and any body it
        // carries or otherwise ignores, or it would report those as ground.
        if (character_ && collider->body &&
            (collider->body == character_ || character_->ignoredBodies.count(collider->body->id) != 0)) {
            return true;
        }
        if (collider->geometry.Contains(origin_)) {
            return true;
        }
        // In nearest mode the ray shrinks to the best hit found so far, so colliders beyond it
        // drop out in the exact test. When collecting everything the full length applies
        // throughout.
        const float reach = collectAll_ || hits.empty() ? length_ : hits.front().distance;
        const auto entry = collider->geometry.Raycast(origin_, direction_, reach);
        if (!entry) {
            return true;
        }
        const RayHit hit{collider->id, origin_ + direction_ * entry->distance, entry->normal, entry->distance};
        if (collectAll_) {
            // Equal distances go to the lower collider id, so the answer does not depend on the
            // order in which the broadphase visits its boxes.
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
    const Body* character_;
};

// Whether the character `self` is blocked by `collider`.
bool BlocksCharacter(const Body& self, const Collider& collider) {
    if (collider.trigger) {
        return false;
    }
    // A static collider blocks in every case, as ignoredBodies can only name bodies.
    if (!collider.body) {
        return true;
    }
    return collider.body != &self && self.ignoredBodies.count(collider.body->id) == 0;
}

// Keeps the earliest blocking hit of a convex sweep. Lowering m_closestHitFraction tells Bullet to
// skip anything farther along, and a value left at 1 means that nothing was hit.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const Body& self) : self_(self) {}

    // Replaces Bullet's default group and mask filter, so what stops a character is decided by
    // BlocksCharacter alone and not by the broadphase groups.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* collider = ColliderOf(proxy);
        return collider && BlocksCharacter(self_, *collider);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        collider = ColliderOf(result.m_hitCollisionObject);
        // Bullet may report the normal in the hit object's space; turning it by that object's
        // basis gives the world normal that the mover works with.
        normal = ToGlm(normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        point = ToGlm(result.m_hitPointLocal);
        return result.m_hitFraction;
    }

    const Collider* collider = nullptr;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};

private:
    const Body& self_;
};

// Lists overlaps between a character's probe and the colliders around it as depth and push-out
// direction, for the mover to resolve. One collider can contribute several entries, one per
// contact point.
struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
    PenetrationCollector(const Body& self, const btCollisionObject& probe,
                         std::vector<CharacterMover::Penetration>& out)
        : self_(self), probe_(probe), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* collider = ColliderOf(proxy);
        // Dynamic bodies are pushed by the simulation, not the other way round.
        return collider && BlocksCharacter(self_, *collider) && !IsDynamic(*collider);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Zero or positive distance means the surfaces are apart or just touching, which needs no
        // push.
        if (point.getDistance() >= 0) {
            return 0;
        }
        // The normal points from the second object toward the first.
        const bool probeFirst = first->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? second->getCollisionObject() : first->getCollisionObject();
        const Collider* collider = ColliderOf(other);
        // Flipping the sign when the probe is the second object makes the stored normal point from
        // the obstacle toward the character in both orders.
        const glm::vec3 normal = ToGlm(probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        if (!collider || glm::length(normal) < 1e-6f) {
            return 0;
        }
        // Depth is stored as a positive length: a contact distance of -0.03 becomes a depth of
        // 0.03.
        out_.push_back({static_cast<float>(-point.getDistance()), glm::normalize(normal), collider->id});
        return 0;
    }

private:
    const Body& self_;
    const btCollisionObject& probe_;
    std::vector<CharacterMover::Penetration>& out_;
};

// Activates the dynamic bodies whose bounds meet a box. upcast returns null for plain collision
// objects such as static colliders, and kinematic bodies are passed over because they are kept
// awake anyway.
struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (body && !body->isStaticOrKinematicObject()) {
            body->activate(true);
        }
        return true;
    }
};

}  // namespace

// State behind PhysicsWorld. Member order matters: each Bullet world comes after the
// configuration, dispatcher, broadphase and solver it uses, so it is destroyed before them. Bodies
// follow colliders, so their compounds go before the shapes they point to.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dynamicsDispatcher{&configuration};
    btDbvtBroadphase dynamicsBroadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dynamicsDispatcher, &dynamicsBroadphase, &solver, &configuration};
    btCollisionDispatcher queryDispatcher{&configuration};
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &configuration};

    // The acceleration used for bodies with gravity on. ApplyMassProperties hands it to each one,
    // since bodies opt out of the world-wide setting in NewBody.
    glm::vec3 gravity{0.0f, -kGravityAcceleration, 0.0f};
    // Ordered by id, so loops over colliders and bodies run in creation order. The unique_ptr
    // keeps addresses fixed, which the raw pointers between records and in Bullet objects depend
    // on.
    std::map<std::uint32_t, std::unique_ptr<Collider>> colliders;
    std::map<std::uint32_t, std::unique_ptr<Body>> bodies;
    // Starts at 1 because id 0 means "none".
    std::uint32_t nextColliderId = 1;
    std::uint32_t nextBodyId = 1;
    ContactTracker tracker;
    std::vector<ContactEvent> events;

    Impl() { dynamics.setGravity(ToBt(gravity)); }

    ~Impl() {
        // Bullet's worlds touch their objects when destroyed: take everything out first.
        for (auto& [id, body] : bodies) {
            if (body->inWorld) {
                dynamics.removeRigidBody(body->rigid.get());
            }
        }
        for (auto& [id, collider] : colliders) {
            if (collider->inQuery) {
                query.removeCollisionObject(&collider->queryObject);
            }
            if (collider->inStatic) {
                dynamics.removeCollisionObject(&collider->staticObject);
            }
        }
    }

    // Shared lookup of the public methods. A missing id logs one line built from the operation,
    // for example "physics set collider layer: no physics collider 7", and yields null for the
    // caller to handle.
    Collider* FindCollider(ColliderId id, const char* operation) const {
        const auto it = colliders.find(id.value);
        if (it == colliders.end()) {
            Log::Warning(std::string(operation) + ": no " + Describe(id));
            return nullptr;
        }
        return it->second.get();
    }

    Body* FindBody(BodyId id, const char* operation) const {
        const auto it = bodies.find(id.value);
        if (it == bodies.end()) {
            Log::Warning(std::string(operation) + ": no " + Describe(id));
            return nullptr;
        }
        return it->second.get();
    }

    // Gives null both for an unknown body and for one that is not a character, with a different
    // warning for each. Callers may therefore use mover and capsule without further checks.
    Body* FindCharacter(BodyId id, const char* operation) const {
        Body* body = FindBody(id, operation);
        if (body && body->type != BodyType::Character) {
            Log::Warning(std::string(operation) + ": " + Describe(id) + " is not a character");
            return nullptr;
        }
        return body;
    }

    // A sleeping body in Bullet does not notice that its support was moved or removed, so changes
    // to static or kinematic things call this around the place concerned.
    void WakeAround(const btVector3& min, const btVector3& max) {
        WakeCallback callback;
        dynamicsBroadphase.aabbTest(min, max, callback);
    }

    void WakeAround(const btCollisionObject& object) {
        btVector3 min;
        btVector3 max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        // The slack reaches bodies that rest a little above the surface: a floor whose top is at
        // 1.0 also wakes a body whose bounds start at 1.04.
        const btVector3 slack(0.05f, 0.05f, 0.05f);
        WakeAround(min - slack, max + slack);
    }

    // Recomputes the collider's world pose (from its body), geometry and Bullet transforms.
    void RefreshPlacement(Collider& collider) {
        // With a body the world pose is derived afresh from the stored offset, so any direct
        // change to pose is lost here unless StoreOffsetFromBody ran first.
        if (const Body* body = collider.body) {
            collider.pose.position = body->position + body->rotation * collider.localPosition;
            collider.pose.rotation = glm::normalize(body->rotation * collider.localRotation);
        }
        // Uses the applied scale and not pose.scale, so the geometry keeps matching the Bullet
        // shape until ApplyPendingShapes replaces both.
        const Pose placed{collider.pose.position, collider.pose.rotation, collider.appliedScale};
        collider.geometry = ColliderGeometry::Place(collider.appliedShape, placed, collider.upright);
        const btTransform transform = MakeTransform(collider.geometry.Centre(), collider.geometry.Rotation());
        collider.queryObject.setWorldTransform(transform);
        if (collider.inQuery) {
            query.updateSingleAabb(&collider.queryObject);
        }
        // Waking happens before and after the move: bodies that rested on the old place may now
        // fall, and bodies at the new place have to react to it.
        if (collider.inStatic) {
            WakeAround(collider.staticObject);
        }
        collider.staticObject.setWorldTransform(transform);
        if (collider.inStatic) {
            dynamics.updateSingleAabb(&collider.staticObject);
            WakeAround(collider.staticObject);
        }
    }

    void StoreOffsetFromBody(Collider& collider) {
        const Body* body = collider.body;
        if (!body) {
            return;
        }
        // The inverse of what RefreshPlacement does. For a body at (10, 0, 0) turned 90 degrees
        // about y, a collider at (10, 0, -2) gets the offset (2, 0, 0).
        const glm::quat inverse = glm::inverse(body->rotation);
        collider.localPosition = inverse * (collider.pose.position - body->position);
        collider.localRotation = glm::normalize(inverse * collider.pose.rotation);
    }

    // Puts the collider into the worlds its flags call for and rebuilds its body.
    void UpdateMembership(Collider& collider) {
        // The query world follows enabled alone, so triggers are in it too. Removal comes first
        // here and below, which leaves each object registered at most once.
        if (collider.inQuery && !collider.enabled) {
            query.removeCollisionObject(&collider.queryObject);
            collider.inQuery = false;
        }
        // The group is chosen on entry and then stays, so whoever changes collider.body must call
        // LeaveQueryWorld before coming here.
        if (!collider.inQuery && collider.enabled) {
            if (collider.body) {
                query.addCollisionObject(&collider.queryObject, kQueryBodyGroup, btBroadphaseProxy::AllFilter);
            } else {
                // The xor clears the static bit from the full mask. Two static colliders thus
                // never form a pair, while a static collider and one with a body do.
                query.addCollisionObject(&collider.queryObject, kQueryStaticGroup,
                                         btBroadphaseProxy::AllFilter ^ kQueryStaticGroup);
            }
            collider.inQuery = true;
        }
        const bool wantStatic = collider.IsSolidMember() && !collider.body;
        if (collider.inStatic && !wantStatic) {
            // The wake has to come before the removal, while the object still tells where it was;
            // otherwise a sleeping body would stay hanging in the air.
            WakeAround(collider.staticObject);
            dynamics.removeCollisionObject(&collider.staticObject);
            collider.inStatic = false;
        }
        if (!collider.inStatic && wantStatic) {
            dynamics.addCollisionObject(&collider.staticObject, kStaticGroup, kDynamicGroup);
            collider.inStatic = true;
            WakeAround(collider.staticObject);
        }
        // Runs even when no flag changed. Solid members live in the body's compound, so this is
        // how a collider switched on, off or to a trigger gets in or out of the simulation.
        if (collider.body) {
            RebuildBody(*collider.body);
        }
    }

    // Takes the collider out without touching its flags; a later UpdateMembership puts it back
    // under the group that fits its body.
    void LeaveQueryWorld(Collider& collider) {
        if (collider.inQuery) {
            query.removeCollisionObject(&collider.queryObject);
            collider.inQuery = false;
        }
    }

    // Pose of the collider's shape within the body's frame, still measured from the body origin.
    // Callers subtract the centre of mass themselves.
    btTransform ChildTransform(const Body& body, const Collider& collider) const {
        const btTransform shapeWorld = MakeTransform(collider.geometry.Centre(), collider.geometry.Rotation());
        return body.Frame().inverse() * shapeWorld;
    }

    void ApplyMassProperties(Body& body) {
        btRigidBody& rigid = *body.rigid;
        // Zero mass is Bullet's sign for a body that forces cannot move, which is how kinematic
        // bodies and characters must behave. Their mass field keeps the value for a later switch
        // to dynamic.
        if (body.type != BodyType::Dynamic) {
            rigid.setMassProps(0, btVector3(0, 0, 0));
            rigid.setGravity(btVector3(0, 0, 0));
            rigid.updateInertiaTensor();
            return;
        }
        btVector3 inertia(0, 0, 0);
        // Without a compound there is no shape to take inertia from, so each axis gets a tenth of
        // the mass: a mass of 5 gives 0.5, which keeps the response to torque finite.
        if (body.compound) {
            body.compound->calculateLocalInertia(body.mass, inertia);
        } else {
            inertia = btVector3(1, 1, 1) * (0.1f * body.mass);
        }
        rigid.setMassProps(body.mass, inertia);
        // Must follow setMassProps, because Bullet turns the acceleration into a force with the
        // mass that is set at that moment.
        rigid.setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        // Factor 0 stops contacts and torques from turning the body, and 1 lets them act fully.
        rigid.setAngularFactor(body.freezeRotation ? 0.0f : 1.0f);
        rigid.updateInertiaTensor();
    }

    // Rebuilds the body's compound of solid colliders, its mass properties and its place in
    // the dynamics world. Needed whenever the set of solid colliders or their shapes change.
    void RebuildBody(Body& body) {
        // The body is taken out first and added again at the end, as Bullet fixes the group and
        // mask on entry and caches contact data for the shape type. Any early return added in
        // between would leave the body outside the world.
        btRigidBody& rigid = *body.rigid;
        if (body.inWorld) {
            dynamics.removeRigidBody(&rigid);
            body.inWorld = false;
        }
        body.compoundMembers.clear();
        // Disabled colliders and triggers are left out. The list is sorted by id, so the child
        // order, which UpdateBodyChildren uses as index, follows the ids.
        for (Collider* collider : body.colliders) {
            if (collider->IsSolidMember()) {
                body.compoundMembers.push_back(collider);
            }
        }

        glm::vec3 centreOfMass(0.0f);
        // Volume-weighted mean of the collider centres, which assumes equal density. Volumes 1 at
        // x = 0 and 3 at x = 4 give x = 3. Other body types keep a zero offset, as no force turns
        // them.
        if (body.type == BodyType::Dynamic && !body.compoundMembers.empty()) {
            float totalVolume = 0.0f;
            for (const Collider* collider : body.compoundMembers) {
                const float volume = collider->geometry.Volume();
                centreOfMass += volume * ToGlm(ChildTransform(body, *collider).getOrigin());
                totalVolume += volume;
            }
            // The floor on the divisor avoids a division by zero when the volumes add up to
            // nothing.
            centreOfMass /= std::max(totalVolume, 1e-12f);
        }
        body.centreOfMass = centreOfMass;

        std::unique_ptr<btCompoundShape> compound;
        float smallestExtent = std::numeric_limits<float>::max();
        if (!body.compoundMembers.empty()) {
            compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.compoundMembers.size()));
            // Bullet treats the origin of a rigid body as its centre of mass, so the children are
            // shifted back by that offset here and the body transform forward by it below.
            const btTransform toCentre(btQuaternion::getIdentity(), ToBt(-centreOfMass));
            for (Collider* collider : body.compoundMembers) {
                compound->addChildShape(toCentre * ChildTransform(body, *collider), collider->shapeObject.get());
                smallestExtent = std::min(smallestExtent, SmallestExtent(collider->geometry));
            }
        }
        rigid.setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : &body.emptyShape);
        // This assignment frees the previous compound, so the rigid body has to be given its new
        // shape before it.
        body.compound = std::move(compound);
        body.childrenDirty = false;

        int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (body.type == BodyType::Dynamic) {
            rigid.setCollisionFlags(flags);
            // A body that was kinematic still carries the state that forbids sleeping. Without
            // this reset it would stay awake for good once dynamic.
            if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
                rigid.forceActivationState(ACTIVE_TAG);
            }
            rigid.activate(true);
            if (body.compound) {
                // Fast thrown objects should not pass through thin walls between steps.
                rigid.setCcdMotionThreshold(smallestExtent);
                rigid.setCcdSweptSphereRadius(0.8f * smallestExtent);
            }
        } else {
            // Kinematic bodies must not fall asleep, since Bullet skips sleeping ones when it
            // derives their velocity from the poses they are given.
            rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.forceActivationState(DISABLE_DEACTIVATION);
            rigid.setCcdMotionThreshold(0);
        }
        ApplyMassProperties(body);

        const btTransform simulated = body.Frame() * btTransform(btQuaternion::getIdentity(), ToBt(centreOfMass));
        rigid.setWorldTransform(simulated);
        // Bullet takes a kinematic body's velocity from the difference between this transform and
        // the world transform, so for those it is left alone and motion since the last step is not
        // lost. Code that creates or converts a body resets it explicitly.
        if (body.type == BodyType::Dynamic) {
            rigid.setInterpolationWorldTransform(simulated);
        }

        // Dynamic bodies may meet everything, while kinematic ones and characters meet dynamic
        // bodies only.
        int group = kDynamicGroup;
        int mask = btBroadphaseProxy::AllFilter;
        if (body.type != BodyType::Dynamic) {
            group = kKinematicGroup;
            mask = kDynamicGroup;
        }
        if (!body.compound) {
            mask = 0;  // nothing solid to collide with, yet it still falls
        }
        dynamics.addRigidBody(&rigid, group, mask);
        body.inWorld = true;
    }

    // Moves the compound children to their colliders' current offsets without rebuilding.
    void UpdateBodyChildren(Body& body) {
        body.childrenDirty = false;
        if (!body.compound) {
            return;
        }
        // Uses the centre of mass from the last rebuild, because the rigid body's current
        // transform is relative to that same offset.
        const btTransform toCentre(btQuaternion::getIdentity(), ToBt(-body.centreOfMass));
        for (int i = 0; i < static_cast<int>(body.compoundMembers.size()); ++i) {
            // The last argument postpones the bounds update, which then happens once after the
            // loop and not for every child.
            body.compound->updateChildTransform(i, toCentre * ChildTransform(body, *body.compoundMembers[i]), false);
        }
        body.compound->recalculateLocalAabb();
        if (body.inWorld) {
            dynamics.updateSingleAabb(body.rigid.get());
        }
    }

    // Places a kinematic, character or (teleported) dynamic body and its colliders.
    void PlaceBody(Body& body, const glm::vec3& position, const glm::quat& rotation, bool teleport) {
        btRigidBody& rigid = *body.rigid;
        // Dynamic bodies resting on or against this one are woken around its old place here, and
        // around the new place at the end.
        if (body.type != BodyType::Dynamic) {
            WakeAround(rigid);
        }
        // Has to be computed before the rotation is overwritten. The absolute value treats q and
        // -q as the same rotation, and the tolerance ignores turns below roughly 0.05 degrees.
        const bool turned = glm::abs(glm::dot(body.rotation, rotation)) < 1.0f - 1e-7f;
        body.position = position;
        body.rotation = rotation;
        const btTransform simulated = body.Frame() * btTransform(btQuaternion::getIdentity(), ToBt(body.centreOfMass));
        rigid.setWorldTransform(simulated);
        // For a teleport both transforms agree, so no speed is derived from the jump. Otherwise a
        // kinematic body moved by 0.1 within a 0.02 s step counts as moving at 5 units per second
        // and pushes what it meets.
        if (teleport) {
            rigid.setInterpolationWorldTransform(simulated);
        }
        if (body.type == BodyType::Dynamic) {
            rigid.activate(true);
        }
        if (body.inWorld) {
            dynamics.updateSingleAabb(&rigid);
        }
        // Colliders follow at once, so ray casts and character moves made before the next Step see
        // the new place.
        for (Collider* collider : body.colliders) {
            RefreshPlacement(*collider);
        }
        if (body.type == BodyType::Character && turned) {
            body.childrenDirty = true;  // its children hang off an unturned frame
        }
        if (body.type != BodyType::Dynamic) {
            WakeAround(rigid);
        }
    }

    // Reads the simulated pose of every dynamic body back into bodies and colliders.
    void SyncDynamicBodies() {
        for (auto& [id, body] : bodies) {
            if (body->type != BodyType::Dynamic) {
                continue;
            }
            // Takes the centre of mass offset off again, which turns Bullet's transform back into
            // the body frame that RebuildBody and PlaceBody started from.
            const btTransform frame = body->rigid->getWorldTransform() *
                                      btTransform(btQuaternion::getIdentity(), ToBt(-body->centreOfMass));
            body->position = ToGlm(frame.getOrigin());
            body->rotation = glm::normalize(ToGlm(frame.getRotation()));
            for (Collider* collider : body->colliders) {
                RefreshPlacement(*collider);
            }
        }
    }

    // Common path for free colliders, body colliders and character capsules. The layer must
    // already be in range and the body pointer valid; the record is complete before
    // UpdateMembership registers it with Bullet.
    Collider& AddCollider(const ColliderDesc& desc, Body* body, bool upright) {
        auto owned = std::make_unique<Collider>();
        Collider& collider = *owned;
        collider.id = ColliderId{nextColliderId++};
        collider.shape = desc.shape;
        collider.appliedShape = desc.shape;
        collider.appliedScale = desc.pose.scale;
        collider.pose = desc.pose;
        collider.pose.rotation = glm::normalize(desc.pose.rotation);
        collider.body = body;
        collider.layer = desc.layer;
        collider.trigger = desc.isTrigger;
        collider.enabled = desc.enabled;
        collider.upright = upright;
        collider.userValue = desc.userValue;
        // Ray, sweep and contact callbacks find their way back to this record through the user
        // pointers.
        collider.queryObject.setUserPointer(&collider);
        collider.staticObject.setUserPointer(&collider);
        collider.staticObject.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        StoreOffsetFromBody(collider);
        // Both in-world flags are still false, so this just computes pose and geometry. It has to
        // precede MakeShape, which reads the scaled extents.
        RefreshPlacement(collider);
        collider.shapeObject = MakeShape(collider.geometry, 0.0f);
        collider.queryObject.setCollisionShape(collider.shapeObject.get());
        collider.staticObject.setCollisionShape(collider.shapeObject.get());
        // Ownership moves into the map, but the heap object stays where it is, so the reference
        // remains valid.
        colliders.emplace(collider.id.value, std::move(owned));
        if (body) {
            body->colliders.push_back(&collider);  // ids grow, so the list stays sorted
        }
        UpdateMembership(collider);
        return collider;
    }

    // Builds the Bullet shapes of colliders whose size or scale changed since the last step.
    void ApplyPendingShapes() {
        // Holds the replaced shapes until the function ends, because the compounds of bodies not
        // yet rebuilt still point at them.
        std::vector<std::unique_ptr<btCollisionShape>> retired;
        // A set, so a body with several changed colliders is rebuilt once.
        std::set<std::uint32_t> bodiesToRebuild;
        for (auto& [id, owned] : colliders) {
            Collider& collider = *owned;
            if (!collider.shapeDirty) {
                continue;
            }
            collider.shapeDirty = false;
            // Shape and scale are both taken over before RefreshPlacement, which reads the applied
            // values to compute the geometry.
            collider.appliedShape = collider.shape;
            collider.appliedScale = collider.pose.scale;
            RefreshPlacement(collider);
            auto shape = MakeShape(collider.geometry, 0.0f);
            collider.queryObject.setCollisionShape(shape.get());
            if (collider.inQuery) {
                query.updateSingleAabb(&collider.queryObject);
            }
            if (collider.inStatic) {
                // Bullet caches pair algorithms by shape type: re-enter with the new shape.
                WakeAround(collider.staticObject);
                dynamics.removeCollisionObject(&collider.staticObject);
                collider.staticObject.setCollisionShape(shape.get());
                dynamics.addCollisionObject(&collider.staticObject, kStaticGroup, kDynamicGroup);
                WakeAround(collider.staticObject);
            } else {
                collider.staticObject.setCollisionShape(shape.get());
            }
            retired.push_back(std::move(collider.shapeObject));
            collider.shapeObject = std::move(shape);
            if (collider.body) {
                bodiesToRebuild.insert(collider.body->id.value);
            }
        }
        for (std::uint32_t id : bodiesToRebuild) {
            // The id is present for certain: DestroyBody clears the body pointer of its colliders
            // before it drops the body.
            RebuildBody(*bodies.at(id));
        }
    }

    float MeasureGap(Collider& a, Collider& b, float threshold) {
        GapCallback callback;
        // Raises the distance up to which Bullet reports points, so near misses can be measured
        // too; 0 asks for touching or overlapping shapes.
        callback.m_closestDistanceThreshold = threshold;
        query.contactPairTest(&a.queryObject, &b.queryObject, callback);
        return callback.gap;
    }

    void DetectContacts() {
        // Refreshes the pair list from the current bounds. It works on the query world, which has
        // no simulation of its own that would do it.
        query.computeOverlappingPairs();
        btBroadphasePairArray& pairs = query.getPairCache()->getOverlappingPairArray();
        std::vector<ContactTracker::Pair> triggerOverlaps;
        std::vector<std::pair<ContactTracker::Pair, float>> solidGaps;
        for (int i = 0; i < pairs.size(); ++i) {
            Collider* a = ColliderOf(pairs[i].m_pProxy0);
            Collider* b = ColliderOf(pairs[i].m_pProxy1);
            // Skips two static colliders and two colliders of one body. Comparing the body
            // pointers alone also covers the static case, as both are null there.
            if (!a || !b || (!a->body && !b->body) || a->body == b->body) {
                continue;
            }
            const ContactTracker::Pair pair = ContactTracker::MakePair(a->id, b->id);
            if (a->trigger || b->trigger) {
                // A centre inside the other solid settles deep overlaps without the solver.
                const bool inside = a->geometry.Contains(b->geometry.Centre()) ||
                                    b->geometry.Contains(a->geometry.Centre());
                // Exact contact without overlap does not count for a trigger, since the gap must
                // be below zero.
                if (inside || MeasureGap(*a, *b, 0.0f) < 0.0f) {
                    triggerOverlaps.push_back(pair);
                }
                continue;
            }
            if (!IsDynamic(*a) && !IsDynamic(*b)) {
                continue;  // the character's bumps come from its moves
            }
            const float gap = MeasureGap(*a, *b, ContactTracker::kTouchKeepDistance);
            // Gaps above zero are passed on with their size, so the tracker receives near contacts
            // as well as overlaps. An unmeasured pair has an infinite gap and fails here.
            if (gap <= ContactTracker::kTouchKeepDistance) {
                solidGaps.emplace_back(pair, gap);
            }
        }
        // Called even when both lists are empty, so the tracker also learns that earlier contacts
        // are gone.
        tracker.FinishStep(std::move(triggerOverlaps), solidGaps, events);
    }

    void EnsureSweepShape(Body& character) {
        const ColliderGeometry& geometry = character.capsule->geometry;
        // Sweeping a capsule that is wider by the skin keeps the real one clear of walls: radius
        // 0.5 with skin 0.08 sweeps 0.58.
        const float radius = geometry.Radius() + character.mover->GetSettings().skinWidth;
        // Exact comparison is fine here, as unchanged inputs give the same floats again; a new
        // skin width or capsule size shows up as a difference.
        if (character.sweepShape && radius == character.sweepRadius &&
            geometry.HalfSegment() == character.sweepHalfSegment) {
            return;
        }
        character.sweepRadius = radius;
        character.sweepHalfSegment = geometry.HalfSegment();
        character.sweepShape = std::make_unique<btCapsuleShape>(radius, 2.0f * geometry.HalfSegment());
    }

    // Gives the mover its view of the world as three callbacks. They hold a reference to the
    // character and read its sweepShape, so EnsureSweepShape must run first and the callbacks must
    // not outlive the body.
    CharacterMover::Queries MakeQueries(const Body& character) const {
        CharacterMover::Queries queries;
        queries.sweep = [this, &character](const glm::vec3& from, const glm::vec3& delta)
            -> std::optional<CharacterMover::SweepHit> {
            SweepCollector collector(character);
            const auto* shape = static_cast<const btConvexShape*>(character.sweepShape.get());
            query.convexSweepTest(shape, MakeTransform(from, glm::quat(1, 0, 0, 0)),
                                  MakeTransform(from + delta, glm::quat(1, 0, 0, 0)), collector);
            if (!collector.hasHit() || !collector.collider) {
                return std::nullopt;
            }
            // Bullet reports the hit as a fraction of the path: 0.25 of a 2 unit move is a
            // distance of 0.5.
            const float distance = static_cast<float>(collector.m_closestHitFraction) * glm::length(delta);
            return CharacterMover::SweepHit{distance, glm::normalize(collector.normal), collector.point,
                                            collector.collider->id};
        };
        queries.penetrations = [this, &character](const glm::vec3& at,
                                                  std::vector<CharacterMover::Penetration>& out) {
            // A temporary object that is never added to a world. Its user pointer is null, and the
            // collector recognises it by address.
            btCollisionObject probe;
            probe.setCollisionShape(character.sweepShape.get());
            probe.setWorldTransform(MakeTransform(at, glm::quat(1, 0, 0, 0)));
            PenetrationCollector collector(character, probe, out);
            // The cast is needed because contactTest is not a const method, although the probe is
            // not added to the world.
            const_cast<btCollisionWorld&>(query).contactTest(&probe, collector);
        };
        queries.surfaceBelow = [this, &character](const glm::vec3& from, float length) -> std::optional<glm::vec3> {
            // Uses every layer, as layer masks belong to ray queries from outside and do not
            // decide what a character stands on. Passing the character leaves out its own capsule
            // and the bodies it ignores.
            const auto hits = CastRay(from, glm::vec3(0.0f, -1.0f, 0.0f), length, kAllLayers, false, &character);
            if (hits.empty()) {
                return std::nullopt;
            }
            return hits.front().normal;
        };
        return queries;
    }

    std::vector<RayHit> CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                std::uint32_t mask, bool collectAll, const Body* character = nullptr) const {
        const float directionLength = glm::length(direction);
        // Written as a negated comparison so that a NaN length is refused as well.
        if (!(directionLength > 1e-12f) || !std::isfinite(directionLength)) {
            Log::Warning("physics ray cast: the direction has no length");
            return {};
        }
        // A zero, negative or NaN distance gives no hits and no warning. Infinity passes and is
        // cut down below.
        if (!(maxDistance > 0.0f) || colliders.empty()) {
            return {};
        }
        const glm::vec3 unit = direction / directionLength;
        // An unbounded ray ends where the world ends.
        btVector3 worldMin;
        btVector3 worldMax;
        queryBroadphase.getBroadphaseAabb(worldMin, worldMax);
        // Distance to the farthest corner of the box around all query objects. No collider lies
        // beyond it, whether the origin is inside or outside that box.
        float reach = 0.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 point((corner & 1) ? worldMax.x() : worldMin.x(),
                                  (corner & 2) ? worldMax.y() : worldMin.y(),
                                  (corner & 4) ? worldMax.z() : worldMin.z());
            reach = std::max(reach, glm::length(point - origin));
        }
        // Makes an infinite distance finite, which the end point passed to Bullet requires. With
        // the farthest corner 50 away an unlimited ray becomes 51 long, while a limit of 10 stays
        // 10.
        const float length = std::min(maxDistance, reach + 1.0f);
        RayCollector collector(origin, unit, length, mask, collectAll, character);
        const_cast<btDbvtBroadphase&>(queryBroadphase).rayTest(ToBt(origin), ToBt(origin + unit * length), collector);
        std::vector<RayHit> hits = std::move(collector.hits);
        // Broadphase order is arbitrary, so hits are ordered by distance and then by id. In
        // nearest mode there is at most one.
        std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
        });
        return hits;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    // Also catches NaN. A refused step leaves poses, pending shapes and the previous events
    // untouched.
    if (!(seconds > 0.0f)) {
        Log::Warning("physics step: step length must be positive, got " + std::to_string(seconds));
        return;
    }
    Impl& impl = *impl_;
    // Runs before the child update because it may rebuild bodies, which clears childrenDirty and
    // saves moving their children twice.
    impl.ApplyPendingShapes();
    for (auto& [id, body] : impl.bodies) {
        if (body->childrenDirty) {
            impl.UpdateBodyChildren(*body);
        }
    }
    // With zero substeps Bullet advances exactly once by the given time and does no interpolation
    // or accumulation of its own; the caller keeps the step length fixed.
    impl.dynamics.stepSimulation(seconds, 0, seconds);
    // Colliders must follow their bodies before contacts are detected, or the events would
    // describe the poses from before the step.
    impl.SyncDynamicBodies();
    impl.DetectContacts();
}

// Returns a reference to the list that Step hands to the tracker, so copy it to keep events beyond
// the next step.
const std::vector<ContactEvent>& PhysicsWorld::Events() const {
    return impl_->events;
}

void PhysicsWorld::SetGravity(const glm::vec3& acceleration) {
    impl_->gravity = acceleration;
    impl_->dynamics.setGravity(ToBt(acceleration));
    // Each body holds its own gravity, so the world setting alone would change nothing for them.
    // Sleeping bodies are woken to feel the new pull.
    for (auto& [id, body] : impl_->bodies) {
        if (body->type == BodyType::Dynamic) {
            impl_->ApplyMassProperties(*body);
            body->rigid->activate(true);
        }
    }
}

glm::vec3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    Body* body = nullptr;
    if (desc.body.IsValid()) {
        body = impl_->FindBody(desc.body, "physics create collider");
        // An unknown body gives an invalid id and no collider, where falling back would quietly
        // create a static one.
        if (!body) {
            return {};
        }
    }
    ColliderDesc checked = desc;
    if (checked.layer < 0 || checked.layer >= kLayerCount) {
        Log::Warning("physics create collider: layer " + std::to_string(desc.layer) + " is outside 0..31, using 0");
        // An out-of-range layer would break the bit shift in the ray filter, so the copy is
        // corrected before use.
        checked.layer = kDefaultLayer;
    }
    return impl_->AddCollider(checked, body, false).id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Impl& impl = *impl_;
    Collider* collider = impl.FindCollider(id, "physics destroy collider");
    if (!collider) {
        return;
    }
    // A character reads its capsule without a null check, so the capsule has to live as long as
    // the body.
    if (collider->body && collider->body->capsule == collider) {
        Log::Warning("physics destroy collider: " + Describe(id) + " is a character capsule; destroy the body instead");
        return;
    }
    impl.tracker.Forget(id);
    // Disabled and without a body, the collider matches neither world's conditions, so
    // UpdateMembership takes it out of both.
    collider->enabled = false;
    Body* body = collider->body;
    if (body) {
        std::erase(body->colliders, collider);
        collider->body = nullptr;
    }
    impl.UpdateMembership(*collider);  // leaves both worlds
    if (body) {
        // Must come before the erase: the body's compound still points at this collider's Bullet
        // shape until it is rebuilt.
        impl.RebuildBody(*body);
    }
    impl.colliders.erase(id.value);
}

bool PhysicsWorld::HasCollider(ColliderId id) const {
    return impl_->colliders.count(id.value) != 0;
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    Collider* collider = impl_->FindCollider(id, "physics set collider pose");
    if (!collider) {
        return;
    }
    const bool finite = IsFinite(pose.position) && IsFinite(pose.rotation) && IsFinite(pose.scale);
    if (!CheckFinite(finite, "physics set collider pose", Describe(id))) {
        return;
    }
    if (collider->body && collider->body->capsule == collider) {
        Log::Warning("physics set collider pose: " + Describe(id) + " is a character capsule; set the body pose");
        return;
    }
    collider->pose = pose;
    collider->pose.rotation = glm::normalize(pose.rotation);
    // A new scale needs a new Bullet shape, which waits for the next Step. Position and rotation
    // take effect right away.
    if (pose.scale != collider->appliedScale) {
        collider->shapeDirty = true;
    }
    // The order matters for a collider with a body: RefreshPlacement computes the pose from the
    // offset, so the offset has to be stored first.
    impl_->StoreOffsetFromBody(*collider);
    impl_->RefreshPlacement(*collider);
    // Solid colliders are also children of the body's compound, whose offsets are brought up to
    // date at the next Step. Triggers are not in it.
    if (collider->body && collider->IsSolidMember()) {
        collider->body->childrenDirty = true;
    }
}

Pose PhysicsWorld::GetColliderPose(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics get collider pose");
    return collider ? collider->pose : Pose{};
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
    Collider* collider = impl_->FindCollider(id, "physics set collider shape");
    if (!collider) {
        return;
    }
    const bool finite = IsFinite(shape.centre) && IsFinite(shape.size) && std::isfinite(shape.radius) &&
                        std::isfinite(shape.height);
    if (!CheckFinite(finite, "physics set collider shape", Describe(id))) {
        return;
    }
    if (collider->body && collider->body->capsule == collider && shape.type != ShapeType::Capsule) {
        Log::Warning("physics set collider shape: " + Describe(id) + " is a character capsule and stays a capsule");
        return;
    }
    // Just recorded here. Rays and character moves see the old shape until the next Step builds
    // the new one, while GetColliderShape returns the new one at once.
    collider->shape = shape;
    collider->shapeDirty = true;
}

ColliderShape PhysicsWorld::GetColliderShape(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics get collider shape");
    return collider ? collider->shape : ColliderShape{};
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    Collider* collider = impl_->FindCollider(id, "physics set collider trigger");
    if (!collider || collider->trigger == isTrigger) {
        return;
    }
    if (collider->body && collider->body->capsule == collider) {
        Log::Warning("physics set collider trigger: " + Describe(id) + " is a character capsule and stays solid");
        return;
    }
    // Solid and trigger contacts are tracked as different kinds, so what is known about this
    // collider is dropped before it changes.
    impl_->tracker.Forget(id);
    collider->trigger = isTrigger;
    impl_->UpdateMembership(*collider);
}

bool PhysicsWorld::IsColliderTrigger(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics is collider trigger");
    return collider && collider->trigger;
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    Collider* collider = impl_->FindCollider(id, "physics set collider enabled");
    if (!collider || collider->enabled == enabled) {
        return;
    }
    impl_->tracker.Forget(id);
    collider->enabled = enabled;
    impl_->UpdateMembership(*collider);
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics is collider enabled");
    return collider && collider->enabled;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    Collider* collider = impl_->FindCollider(id, "physics set collider layer");
    if (!collider) {
        return;
    }
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("physics set collider layer: layer " + std::to_string(layer) + " for " + Describe(id) +
                     " is outside 0..31");
        return;
    }
    // No Bullet object needs an update: ray casts read the layer directly, and neither simulation
    // nor contacts look at it.
    collider->layer = layer;
}

int PhysicsWorld::GetColliderLayer(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics get collider layer");
    return collider ? collider->layer : kDefaultLayer;
}

void PhysicsWorld::SetColliderUserValue(ColliderId id, std::uint64_t value) {
    if (Collider* collider = impl_->FindCollider(id, "physics set collider user value")) {
        collider->userValue = value;
    }
}

std::uint64_t PhysicsWorld::GetColliderUserValue(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics get collider user value");
    return collider ? collider->userValue : 0;
}

// Moves a collider to another body, or makes it static when bodyId is the "none" id. Its world
// pose stays the same; an unknown body leaves it where it was.
void PhysicsWorld::SetColliderBody(ColliderId id, BodyId bodyId) {
    Impl& impl = *impl_;
    Collider* collider = impl.FindCollider(id, "physics set collider body");
    if (!collider) {
        return;
    }
    Body* body = nullptr;
    if (bodyId.IsValid()) {
        body = impl.FindBody(bodyId, "physics set collider body");
        if (!body) {
            return;
        }
    }
    Body* old = collider->body;
    if (old == body) {
        return;
    }
    if (old && old->capsule == collider) {
        Log::Warning("physics set collider body: " + Describe(id) + " is a character capsule and stays with it");
        return;
    }
    impl.tracker.Forget(id);
    impl.LeaveQueryWorld(*collider);  // its broadphase group changes
    if (old) {
        std::erase(old->colliders, collider);
    }
    collider->body = body;
    if (body) {
        // An older collider can join a body that already has newer ones, so it is inserted by id
        // here, unlike in AddCollider, where the new id is the highest.
        auto at = std::lower_bound(body->colliders.begin(), body->colliders.end(), collider,
                                   [](const Collider* a, const Collider* b) { return a->id < b->id; });
        body->colliders.insert(at, collider);
        // Measured from the current world pose, so the RefreshPlacement below does not make the
        // collider jump.
        impl.StoreOffsetFromBody(*collider);
    }
    impl.RefreshPlacement(*collider);
    impl.UpdateMembership(*collider);
    if (old) {
        // UpdateMembership rebuilt the new body only. The old one still has the collider in its
        // compound until this call.
        impl.RebuildBody(*old);
    }
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
    const Collider* collider = impl_->FindCollider(id, "physics get collider body");
    return collider && collider->body ? collider->body->id : BodyId{};
}

namespace {

// Prepares a body that is not in the world yet. The Bullet part starts with zero mass, an empty
// shape and no motion state; RebuildBody supplies mass, shape, flags and transform, so it must run
// before the body is used.
std::unique_ptr<Body> NewBody(BodyId id, BodyType type, const glm::vec3& position, const glm::quat& rotation) {
    auto body = std::make_unique<Body>();
    body->id = id;
    body->type = type;
    body->position = position;
    body->rotation = glm::normalize(rotation);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &body->emptyShape);
    info.m_angularDamping = kAngularDamping;
    body->rigid = std::make_unique<btRigidBody>(info);
    body->rigid->setUserPointer(body.get());
    // Without this flag Bullet would assign the world's gravity whenever the body is added again,
    // overriding useGravity.
    body->rigid->setFlags(body->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    return body;
}

}  // namespace

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    Impl& impl = *impl_;
    const BodyId id{impl.nextBodyId++};
    auto body = NewBody(id, desc.isKinematic ? BodyType::Kinematic : BodyType::Dynamic, desc.position, desc.rotation);
    body->mass = desc.mass;
    // The negated test catches NaN too. Creation falls back to 1 so that a body results, while
    // SetBodyMass refuses such a value and keeps the old mass.
    if (!(desc.mass > 0.0f)) {
        Log::Warning("physics create body: mass " + std::to_string(desc.mass) + " of " + Describe(id) +
                     " must be positive, using 1");
        body->mass = 1.0f;
    }
    body->useGravity = desc.useGravity;
    body->freezeRotation = desc.freezeRotation;
    Body& placed = *body;
    impl.bodies.emplace(id.value, std::move(body));
    impl.RebuildBody(placed);
    // The Bullet body starts at the origin. Without this a kinematic body created at (5, 0, 0)
    // would seem to have moved 5 units in its first 0.02 s step, a speed of 250.
    placed.rigid->setInterpolationWorldTransform(placed.rigid->getWorldTransform());
    return id;
}

BodyId PhysicsWorld::CreateCharacter(const CharacterDesc& desc) {
    Impl& impl = *impl_;
    const BodyId id{impl.nextBodyId++};
    auto body = NewBody(id, BodyType::Character, desc.position, desc.rotation);
    body->mover = std::make_unique<CharacterMover>(
        CharacterMover::Settings{desc.stepOffset, desc.slopeLimitDegrees, desc.skinWidth});
    Body& character = *body;
    impl.bodies.emplace(id.value, std::move(body));

    // The capsule gets the body's own pose, so its stored offset is zero and the centre offset
    // lives in the shape. AddCollider also rebuilds the body, which puts it into the dynamics
    // world.
    ColliderDesc capsule;
    capsule.shape = ColliderShape::Capsule(desc.centre, desc.radius, desc.height);
    capsule.pose = Pose{desc.position, desc.rotation, glm::vec3(1.0f)};
    capsule.layer = (desc.layer >= 0 && desc.layer < kLayerCount) ? desc.layer : kDefaultLayer;
    capsule.userValue = desc.userValue;
    character.capsule = &impl.AddCollider(capsule, &character, true);
    character.rigid->setInterpolationWorldTransform(character.rigid->getWorldTransform());
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& impl = *impl_;
    Body* body = impl.FindBody(id, "physics destroy body");
    if (!body) {
        return;
    }
    if (body->inWorld) {
        // Uses the body's current shape and transform, so it has to come before the body is
        // removed and freed.
        impl.WakeAround(*body->rigid);
        impl.dynamics.removeRigidBody(body->rigid.get());
        body->inWorld = false;
    }
    // A copy, because the list disappears with the body while the loop after the erase still needs
    // it.
    std::vector<Collider*> orphans = body->colliders;
    Collider* capsule = body->capsule;
    for (Collider* collider : orphans) {
        impl.tracker.Forget(collider->id);
        impl.LeaveQueryWorld(*collider);
        // Cleared before the erase so that no collider keeps a pointer to freed memory.
        collider->body = nullptr;
    }
    // The body goes before its capsule, since its compound points at the capsule's shape.
    impl.bodies.erase(id.value);
    for (Collider* collider : orphans) {
        if (collider == capsule) {
            impl.colliders.erase(collider->id.value);
            continue;
        }
        // The remaining colliders stay alive as static ones at their last world pose, and solid
        // enabled ones join the dynamics world.
        impl.RefreshPlacement(*collider);
        impl.UpdateMembership(*collider);
    }
}

bool PhysicsWorld::HasBody(BodyId id) const {
    return impl_->bodies.count(id.value) != 0;
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get body type");
    return body ? body->type : BodyType::Dynamic;
}

void PhysicsWorld::SetBodyPose(BodyId id, const glm::vec3& position, const glm::quat& rotation) {
    Body* body = impl_->FindBody(id, "physics set body pose");
    if (!body) {
        return;
    }
    if (!CheckFinite(IsFinite(position) && IsFinite(rotation), "physics set body pose", Describe(id))) {
        return;
    }
    // Kinematic bodies count as moved, so they push dynamic bodies along. Dynamic bodies and
    // characters jump without gaining speed from the distance.
    const bool teleport = body->type != BodyType::Kinematic;
    impl_->PlaceBody(*body, position, glm::normalize(rotation), teleport);
}

glm::vec3 PhysicsWorld::GetBodyPosition(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get body position");
    return body ? body->position : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::GetBodyRotation(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get body rotation");
    return body ? body->rotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void PhysicsWorld::SetBodyKinematic(BodyId id, bool isKinematic) {
    Body* body = impl_->FindBody(id, "physics set body kinematic");
    if (!body) {
        return;
    }
    if (body->type == BodyType::Character) {
        Log::Warning("physics set body kinematic: " + Describe(id) + " is a character");
        return;
    }
    const BodyType type = isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (body->type == type) {
        return;
    }
    body->type = type;
    btRigidBody& rigid = *body->rigid;
    // Speed and forces from the former type are cleared, so a body that turns dynamic again starts
    // at rest.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.clearForces();
    impl_->RebuildBody(*body);
    // Follows the rebuild, which sets the world transform, so that the switch itself does not look
    // like motion.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
}

void PhysicsWorld::SetBodyMass(BodyId id, float mass) {
    Body* body = impl_->FindBody(id, "physics set body mass");
    if (!body) {
        return;
    }
    if (!(mass > 0.0f)) {
        Log::Warning("physics set body mass: mass " + std::to_string(mass) + " of " + Describe(id) +
                     " must be positive");
        return;
    }
    body->mass = mass;
    // For a kinematic body this keeps the Bullet mass at zero; the stored value counts once the
    // body becomes dynamic.
    impl_->ApplyMassProperties(*body);
}

float PhysicsWorld::GetBodyMass(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get body mass");
    return body ? body->mass : 0.0f;
}

void PhysicsWorld::SetBodyUseGravity(BodyId id, bool useGravity) {
    Body* body = impl_->FindBody(id, "physics set body gravity");
    if (!body) {
        return;
    }
    body->useGravity = useGravity;
    impl_->ApplyMassProperties(*body);
    // A sleeping body would otherwise stay where it is after gravity is switched on.
    body->rigid->activate(true);
}

bool PhysicsWorld::GetBodyUseGravity(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get body gravity");
    return body && body->useGravity;
}

void PhysicsWorld::SetBodyFreezeRotation(BodyId id, bool freeze) {
    Body* body = impl_->FindBody(id, "physics set body freeze rotation");
    if (!body) {
        return;
    }
    body->freezeRotation = freeze;
    // The angular factor blocks new spin but leaves existing spin in place, so it is stopped here.
    if (freeze) {
        body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    impl_->ApplyMassProperties(*body);
}

bool PhysicsWorld::GetBodyFreezeRotation(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get body freeze rotation");
    return body && body->freezeRotation;
}

// Ignored without a warning for kinematic bodies and characters, as are the other velocity and
// force methods; an unknown id does warn.
void PhysicsWorld::SetLinearVelocity(BodyId id, const glm::vec3& velocity) {
    Body* body = impl_->FindBody(id, "physics set linear velocity");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    if (!CheckFinite(IsFinite(velocity), "physics set linear velocity", Describe(id))) {
        return;
    }
    body->rigid->setLinearVelocity(ToBt(velocity));
    body->rigid->activate(true);
}

glm::vec3 PhysicsWorld::GetLinearVelocity(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get linear velocity");
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& radiansPerSecond) {
    Body* body = impl_->FindBody(id, "physics set angular velocity");
    // A frozen body is skipped too, because a velocity set directly would turn it in spite of the
    // zero angular factor.
    if (!body || body->type != BodyType::Dynamic || body->freezeRotation) {
        return;
    }
    if (!CheckFinite(IsFinite(radiansPerSecond), "physics set angular velocity", Describe(id))) {
        return;
    }
    body->rigid->setAngularVelocity(ToBt(radiansPerSecond));
    body->rigid->activate(true);
}

glm::vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const Body* body = impl_->FindBody(id, "physics get angular velocity");
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    Body* body = impl_->FindBody(id, "physics add force");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    if (!CheckFinite(IsFinite(force), "physics add force", Describe(id))) {
        return;
    }
    body->rigid->activate(true);
    // On a mass of 2, an impulse of 10 adds 5 units per second at once, while a force of 10 adds
    // 0.1 over a 0.02 s step. Both act through the centre of mass and cause no spin.
    if (mode == ForceMode::Impulse) {
        body->rigid->applyCentralImpulse(ToBt(force));
    } else {
        body->rigid->applyCentralForce(ToBt(force));
    }
}

void PhysicsWorld::AddRelativeTorque(BodyId id, const glm::vec3& torque, ForceMode mode) {
    Body* body = impl_->FindBody(id, "physics add relative torque");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    if (!CheckFinite(IsFinite(torque), "physics add relative torque", Describe(id))) {
        return;
    }
    // The torque comes in the body's own axes, whereas Bullet expects world axes.
    const btVector3 worldTorque = ToBt(body->rotation * torque);
    body->rigid->activate(true);
    if (mode == ForceMode::Impulse) {
        body->rigid->applyTorqueImpulse(worldTorque);
    } else {
        body->rigid->applyTorque(worldTorque);
    }
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, const glm::vec3& centre, float radius) {
    Body* body = impl_->FindBody(id, "physics add explosion force");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    const bool finite = std::isfinite(force) && std::isfinite(radius) && IsFinite(centre);
    if (!CheckFinite(finite, "physics add explosion force", Describe(id))) {
        return;
    }
    const glm::vec3 massCentre = ToGlm(body->rigid->getCenterOfMassPosition());
    // The centre of mass is the first candidate, so a body without colliders is still pushed. An
    // enabled collider point that is nearer replaces it; triggers count as well.
    glm::vec3 nearest = massCentre;
    float distance = glm::length(massCentre - centre);
    for (const Collider* collider : body->colliders) {
        if (!collider->enabled) {
            continue;
        }
        const glm::vec3 point = collider->geometry.ClosestPoint(centre);
        const float d = glm::length(point - centre);
        if (d < distance) {
            distance = d;
            nearest = point;
        }
    }
    // A radius of zero or less means no limit and no weakening with distance.
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Falls linearly to zero at the edge: with radius 10 and the nearest point 2.5 away, 0.75 of
    // the force remains.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // With the centre inside the body the nearest point is the centre itself: push from the
    // centre through the body's centre of mass instead.
    glm::vec3 direction = nearest - centre;
    if (glm::length(direction) < 1e-6f) {
        direction = massCentre - centre;
    }
    // If the explosion sits on the centre of mass no direction stands out, so the push goes
    // straight up, and normalizing a zero vector is avoided.
    direction = glm::length(direction) < 1e-6f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::normalize(direction);
    body->rigid->activate(true);
    // Applied at the nearest point, so an off-centre push also spins the body. It is a continuous
    // force that takes effect over the next step.
    body->rigid->applyForce(ToBt(direction * (force * falloff)), ToBt(nearest - massCentre));
}

CharacterMoveResult PhysicsWorld::MoveCharacter(BodyId id, const glm::vec3& displacement) {
    Impl& impl = *impl_;
    Body* character = impl.FindCharacter(id, "physics move character");
    if (!character) {
        return {};
    }
    if (!CheckFinite(IsFinite(displacement), "physics move character", Describe(id))) {
        // Refused moves report the present position and grounded state with no hits, so a caller
        // that copies the result back does not displace the object.
        return {character->position, character->grounded, false, false, false};
    }
    Collider& capsule = *character->capsule;
    if (!capsule.enabled) {
        Log::Warning("physics move character: " + Describe(id) + " has its capsule disabled");
        return {character->position, character->grounded, false, false, false};
    }
    // Has to precede MakeQueries and the foot depth below, which use the sweep shape and its
    // radius.
    impl.EnsureSweepShape(*character);
    const glm::vec3 centre = capsule.geometry.Centre();
    // Distance from the capsule's centre to its lowest point with the skin included: half segment
    // 0.5, radius 0.5 and skin 0.08 give 1.08.
    const float footDepth = capsule.geometry.HalfSegment() + character->sweepRadius;
    const CharacterMover::Result moved = character->mover->Move(centre, footDepth, displacement,
                                                                character->grounded, impl.MakeQueries(*character));
    // The mover works on the capsule centre, so the body position is shifted by the same
    // difference. It is not a teleport, which lets dynamic bodies in the way be pushed.
    impl.PlaceBody(*character, character->position + (moved.centre - centre), character->rotation, false);
    character->grounded = moved.grounded;
    // The touches wait in the tracker until the next Step finishes. DetectContacts leaves out
    // character contacts with non-dynamic colliders, so this is where they come from.
    impl.tracker.RecordCharacterMove(capsule.id, moved.touched);
    return {character->position, moved.grounded, moved.hitSides, moved.hitAbove, moved.hitBelow};
}

bool PhysicsWorld::IsCharacterGrounded(BodyId id) const {
    const Body* character = impl_->FindCharacter(id, "physics is character grounded");
    return character && character->grounded;
}

ColliderId PhysicsWorld::CharacterCollider(BodyId id) const {
    const Body* character = impl_->FindCharacter(id, "physics character collider");
    return character ? character->capsule->id : ColliderId{};
}

void PhysicsWorld::SetCharacterSettings(BodyId id, float stepOffset, float slopeLimitDegrees, float skinWidth) {
    if (Body* character = impl_->FindCharacter(id, "physics set character settings")) {
        // A new skin width shows in the next MoveCharacter, when EnsureSweepShape notices the
        // changed radius.
        character->mover->SetSettings({stepOffset, slopeLimitDegrees, skinWidth});
    }
}

void PhysicsWorld::SetCharacterIgnoresBody(BodyId id, BodyId other, bool ignore) {
    Body* character = impl_->FindCharacter(id, "physics set character ignores body");
    if (!character) {
        return;
    }
    if (ignore) {
        // The other id is not checked for existence. Ignoring affects the sweeps, overlap probes
        // and ground rays of this character, but not Bullet's simulation or contact detection.
        character->ignoredBodies.insert(other);
    } else {
        character->ignoredBodies.erase(other);
    }
}

std::optional<RayHit> PhysicsWorld::RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask) const {
    // Nearest mode keeps a single hit, so the list holds one entry or none.
    std::vector<RayHit> hits = impl_->CastRay(origin, direction, maxDistance, layerMask, false);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RayHit> PhysicsWorld::RayCastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             std::uint32_t layerMask) const {
    return impl_->CastRay(origin, direction, maxDistance, layerMask, true);
}

}  // namespace engine
