#pragma once

// Internal to the physics world's sources (PhysicsWorld*.cpp, PhysicsQueries.cpp,
// ContactMeasure.cpp): the collider and body records, the Bullet worlds and the helpers they share.

#include "engine/physics/CharacterMover.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactMeasure.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <glm/geometric.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace physics_internal {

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
constexpr float kAngularDamping = 0.05f;

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry, float inflate);
float SmallestExtent(const ColliderGeometry& geometry);
bool IsFinite(const glm::vec3& v);
bool IsFinite(const glm::quat& q);
// Non-finite values would corrupt Bullet's broadphase for good, so they are refused.
bool CheckFinite(bool finite, const char* operation, const std::string& subject);
std::string Describe(ColliderId id);
std::string Describe(BodyId id);

struct WorldBody;

struct WorldCollider {
    ColliderId id;
    ColliderShape shape;         // as last set
    ColliderShape appliedShape;  // what the Bullet shape is built from
    glm::vec3 appliedScale{1.0f};
    bool shapeDirty = false;
    Pose pose;                   // world pose; a body's collider derives it from the body
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    WorldBody* body = nullptr;
    int layer = kDefaultLayer;
    bool trigger = false;
    bool enabled = true;
    bool upright = false;
    std::uint64_t userValue = 0;
    ColliderGeometry geometry;
    std::uint64_t placement = 0;  // see PhysicsWorld::Impl::MarkPlaced
    std::unique_ptr<btCollisionShape> shapeObject;
    btCollisionObject queryObject;
    btCollisionObject staticObject;
    bool inQuery = false;
    bool inStatic = false;

    [[nodiscard]] bool IsSolidMember() const { return enabled && !trigger; }
};

struct WorldBody {
    BodyId id;
    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;
    bool useGravity = true;
    bool freezeRotation = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 centreOfMass{0.0f};          // simulated frame offset, in the body frame
    std::vector<WorldCollider*> colliders;      // sorted by id
    std::vector<WorldCollider*> compoundMembers;  // child order of `compound`
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::unique_ptr<btRigidBody> rigid;
    bool inWorld = false;
    bool childrenDirty = false;

    // Character only.
    std::unique_ptr<CharacterMover> mover;
    WorldCollider* capsule = nullptr;
    std::unique_ptr<btCollisionShape> sweepShape;
    float sweepRadius = -1.0f;
    float sweepHalfSegment = -1.0f;
    std::set<BodyId> ignoredBodies;
    bool grounded = false;

    // The frame the compound children are expressed in: a character's rigid body never turns,
    // so its upright capsule stays upright.
    [[nodiscard]] btTransform Frame() const {
        const glm::quat turn = type == BodyType::Character ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : rotation;
        return MakeTransform(position, turn);
    }
};

inline WorldCollider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<WorldCollider*>(object->getUserPointer()) : nullptr;
}

inline WorldCollider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

inline bool IsDynamic(const WorldCollider& collider) {
    return collider.body && collider.body->type == BodyType::Dynamic;
}

// Whether the character `self` is blocked by `collider`.
inline bool BlocksCharacter(const WorldBody& self, const WorldCollider& collider) {
    if (collider.trigger) {
        return false;
    }
    if (!collider.body) {
        return true;
    }
    return collider.body != &self && self.ignoredBodies.count(collider.body->id) == 0;
}

}  // namespace physics_internal

struct PhysicsWorld::Impl {
    using WorldCollider = physics_internal::WorldCollider;
    using WorldBody = physics_internal::WorldBody;

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dynamicsDispatcher{&configuration};
    btDbvtBroadphase dynamicsBroadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dynamicsDispatcher, &dynamicsBroadphase, &solver, &configuration};
    btCollisionDispatcher queryDispatcher{&configuration};
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &configuration};

    glm::vec3 gravity{0.0f, -kGravityAcceleration, 0.0f};
    std::map<std::uint32_t, std::unique_ptr<WorldCollider>> colliders;
    std::map<std::uint32_t, std::unique_ptr<WorldBody>> bodies;
    std::uint32_t nextColliderId = 1;
    std::uint32_t nextBodyId = 1;
    int dynamicBodies = 0;
    ContactTracker tracker;
    ContactMeasure measure;
    std::vector<ContactEvent> events;
    std::uint64_t nextPlacement = 1;
    std::vector<std::uint32_t> pendingShapes;  // ids of colliders whose shape is dirty

    Impl();
    ~Impl();
    // Bullet's default pools hold 4096 contact manifolds and pair algorithms, 4 MB touched at
    // start-up; a house needs far fewer at once, and beyond the pools Bullet takes the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    WorldCollider* FindCollider(ColliderId id, const char* operation) const;
    WorldBody* FindBody(BodyId id, const char* operation) const;
    WorldBody* FindCharacter(BodyId id, const char* operation) const;
    // Wakes the dynamic bodies whose bounds meet the box (none to wake: nothing to look for).
    void WakeAround(const btVector3& min, const btVector3& max);
    void WakeAround(const btCollisionObject& object);
    // Recomputes the collider's world pose (from its body), geometry and Bullet transforms.
    void RefreshPlacement(WorldCollider& collider);
    // What the contact test of the collider reads changed: its cached pair results go.
    void MarkPlaced(WorldCollider& collider) { collider.placement = nextPlacement++; }
    void StoreOffsetFromBody(WorldCollider& collider);
    // Puts the collider into the worlds its flags call for and rebuilds its body.
    void UpdateMembership(WorldCollider& collider);
    void LeaveQueryWorld(WorldCollider& collider);
    btTransform ChildTransform(const WorldBody& body, const WorldCollider& collider) const;
    void ApplyMassProperties(WorldBody& body);
    // Rebuilds the body's compound of solid colliders, its mass properties and its place in
    // the dynamics world. Needed whenever the set of solid colliders or their shapes change.
    void RebuildBody(WorldBody& body);
    // Moves the compound children to their colliders' current offsets without rebuilding.
    void UpdateBodyChildren(WorldBody& body);
    // Places a kinematic, character or (teleported) dynamic body and its colliders.
    void PlaceBody(WorldBody& body, const glm::vec3& position, const glm::quat& rotation, bool teleport);
    // Reads the simulated pose of every dynamic body back into bodies and colliders.
    void SyncDynamicBodies();
    [[nodiscard]] bool HasDynamicBody() const { return dynamicBodies > 0; }
    // What a dynamics step does for kinematic bodies: their velocity over the step from how far
    // they were moved.
    void SaveKinematicMotion(float seconds);
    WorldCollider& AddCollider(const ColliderDesc& desc, WorldBody* body, bool upright);
    // Builds the Bullet shapes of colliders whose size or scale changed since the last step.
    void ApplyPendingShapes();
    void MarkShapeDirty(WorldCollider& collider) {
        if (!collider.shapeDirty) pendingShapes.push_back(collider.id.value);
        collider.shapeDirty = true;
    }
    void DetectContacts();
    void EnsureSweepShape(WorldBody& character);
    CharacterMover::Queries MakeQueries(const WorldBody& character) const;
    std::vector<RayHit> CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                std::uint32_t mask, bool collectAll, const WorldBody* character = nullptr) const;
};

}  // namespace engine
