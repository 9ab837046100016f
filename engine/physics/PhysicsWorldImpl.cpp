/*
 * Keeps two Bullet worlds in step with one set of collider and body records: a query world holding
 * enabled colliders, and a dynamics world holding solid colliders without a body as static objects
 * and each body as one rigid body with a compound shape. Poses flow from a body through
 * RefreshPlacement to its colliders, and simulated poses come back through SyncDynamicBodies.
 * Changes to flags or membership go through UpdateMembership, which rebuilds the owning body. Size
 * changes wait in pendingShapes until ApplyPendingShapes swaps the shapes. Colliders own their
 * shapes while both worlds and the compounds hold plain pointers, so much of the ordering here
 * keeps those pointers valid.
 */
#include "engine/physics/PhysicsWorldInternal.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace physics_internal {

// Builds a shape of the geometry's size, grown outward by `inflate`. A capsule grows by its radius
// alone, which also lengthens it at both ends.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry, float inflate) {
    switch (geometry.Type()) {
    case ShapeType::Box: {
        const glm::vec3 half = geometry.HalfExtents() + glm::vec3(inflate);
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // Bullet counts the margin as part of the box, so a thin box needs a small one. Half
        // extents of (1, 0.2, 0.5) allow at most 0.25 x 0.2 = 0.05, and kMaxBoxMargin caps it for
        // larger boxes.
        box->setMargin(std::min(kMaxBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
        return box;
    }
    case ShapeType::Sphere:
        return std::make_unique<btSphereShape>(geometry.Radius() + inflate);
    case ShapeType::Capsule:
        // Bullet's capsule height is the distance between the two cap centres, without the caps,
        // hence twice the half segment.
        return std::make_unique<btCapsuleShape>(geometry.Radius() + inflate, 2.0f * geometry.HalfSegment());
    }
    return std::make_unique<btSphereShape>(ColliderGeometry::kMinExtent);
}

// Half the thickness of the thinnest part. RebuildBody uses it to decide how far a body may move
// in one step before a sweep is needed.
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

// Also rejects a quaternion of nearly zero length (squared length up to 1e-12), because
// normalizing it would divide by almost nothing.
bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}

// Returns the flag it was given, so a caller can warn and bail out in a single condition.
bool CheckFinite(bool finite, const char* operation, const std::string& subject) {
    if (!finite) {
        Log::Warning(std::string(operation) + ": non-finite value for " + subject + " ignored");
    }
    return finite;
}

std::string Describe(ColliderId id) { return "physics collider " + std::to_string(id.value); }
std::string Describe(BodyId id) { return "physics body " + std::to_string(id.value); }

}  // namespace physics_internal

using namespace physics_internal;

namespace {

// Wakes the dynamic bodies whose broadphase bounds touch the tested box. Returning true keeps the
// search going past the first match.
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

PhysicsWorld::Impl::Impl() {
    dynamics.setGravity(ToBt(gravity));
    // Static colliders sleep (see AddCollider): their bounds change only when they are moved,
    // and then RefreshPlacement updates them.
    dynamics.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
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

// Returns a borrowed pointer that is valid while the record stays in the map, or null after a
// warning. `operation` serves only as the prefix of that warning.
WorldCollider* PhysicsWorld::Impl::FindCollider(ColliderId id, const char* operation) const {
    const auto it = colliders.find(id.value);
    if (it == colliders.end()) {
        Log::Warning(std::string(operation) + ": no " + Describe(id));
        return nullptr;
    }
    return it->second.get();
}

WorldBody* PhysicsWorld::Impl::FindBody(BodyId id, const char* operation) const {
    const auto it = bodies.find(id.value);
    if (it == bodies.end()) {
        Log::Warning(std::string(operation) + ": no " + Describe(id));
        return nullptr;
    }
    return it->second.get();
}

// Null covers both an unknown id and a body of another type. FindBody has already warned about the
// first, so each failure logs once.
WorldBody* PhysicsWorld::Impl::FindCharacter(BodyId id, const char* operation) const {
    WorldBody* body = FindBody(id, operation);
    if (body && body->type != BodyType::Character) {
        Log::Warning(std::string(operation) + ": " + Describe(id) + " is not a character");
        return nullptr;
    }
    return body;
}

// Bullet does not wake a sleeping body when a static object beside it moves or vanishes, so
// callers do it here. The test compares bounding boxes, so it may wake bodies that do not actually
// touch.
void PhysicsWorld::Impl::WakeAround(const btVector3& min, const btVector3& max) {
    if (dynamicBodies == 0) return;
    WakeCallback callback;
    dynamicsBroadphase.aabbTest(min, max, callback);
}

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& object) {
    if (dynamicBodies == 0) return;
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // Resting bodies can sit slightly apart from their support. With this slack, a body whose
    // bounds end 0.03 away is still woken.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    WakeAround(min - slack, max + slack);
}

// Recomputes the collider's world pose (from its body), geometry and Bullet transforms.
void PhysicsWorld::Impl::RefreshPlacement(WorldCollider& collider) {
    // The body's pose is the source of truth for an attached collider, whose own pose is derived.
    // With the body at (10, 0, 0) turned 90 degrees about y, a local position of (0, 0, 1) lands
    // at (11, 0, 0). A static collider keeps the pose it has.
    if (const WorldBody* body = collider.body) {
        collider.pose.position = body->position + body->rotation * collider.localPosition;
        collider.pose.rotation = glm::normalize(body->rotation * collider.localRotation);
    }
    // Uses the applied shape and scale, not the requested ones, so the geometry agrees with the
    // Bullet shape in use until ApplyPendingShapes replaces both.
    const Pose placed{collider.pose.position, collider.pose.rotation, collider.appliedScale};
    const ColliderGeometry geometry = ColliderGeometry::Place(collider.appliedShape, placed, collider.upright);
    if (!(geometry == collider.geometry)) {
        collider.geometry = geometry;
        MarkPlaced(collider);
    }
    const btTransform transform = MakeTransform(collider.geometry.Centre(), collider.geometry.Rotation());
    collider.queryObject.setWorldTransform(transform);
    if (collider.inQuery) {
        query.updateSingleAabb(&collider.queryObject);
    }
    // The static object still has its old transform here, so this wakes what rested on it there.
    // The second call, after the move, wakes what it now touches.
    if (collider.inStatic) {
        WakeAround(collider.staticObject);
    }
    collider.staticObject.setWorldTransform(transform);
    if (collider.inStatic) {
        dynamics.updateSingleAabb(&collider.staticObject);
        WakeAround(collider.staticObject);
    }
}

// The inverse of the pose calculation in RefreshPlacement. Both world poses must be current, or
// the collider jumps at the next refresh.
void PhysicsWorld::Impl::StoreOffsetFromBody(WorldCollider& collider) {
    const WorldBody* body = collider.body;
    if (!body) {
        return;
    }
    const glm::quat inverse = glm::inverse(body->rotation);
    collider.localPosition = inverse * (collider.pose.position - body->position);
    collider.localRotation = glm::normalize(inverse * collider.pose.rotation);
}

// Puts the collider into the worlds its flags call for and rebuilds its body.
void PhysicsWorld::Impl::UpdateMembership(WorldCollider& collider) {
    if (collider.inQuery && !collider.enabled) {
        query.removeCollisionObject(&collider.queryObject);
        collider.inQuery = false;
    }
    // The group is chosen on entry only. A collider that gains or loses a body must therefore
    // leave the query world first, or it stays filed under its former group.
    if (!collider.inQuery && collider.enabled) {
        if (collider.body) {
            query.addCollisionObject(&collider.queryObject, kQueryBodyGroup, btBroadphaseProxy::AllFilter);
        } else {
            // AllFilter has every bit set, so the XOR clears just the static bit and two static
            // colliders never form a pair.
            query.addCollisionObject(&collider.queryObject, kQueryStaticGroup,
                                     btBroadphaseProxy::AllFilter ^ kQueryStaticGroup);
        }
        collider.inQuery = true;
    }
    // A solid collider on a body is simulated as part of that body's compound, so it must not also
    // stand in the dynamics world as a static object.
    const bool wantStatic = collider.IsSolidMember() && !collider.body;
    if (collider.inStatic && !wantStatic) {
        // Wakes neighbours while the object is still placed, so that bodies resting on it start to
        // fall once it is gone.
        WakeAround(collider.staticObject);
        dynamics.removeCollisionObject(&collider.staticObject);
        collider.inStatic = false;
    }
    if (!collider.inStatic && wantStatic) {
        dynamics.addCollisionObject(&collider.staticObject, kStaticGroup, kDynamicGroup);
        collider.inStatic = true;
        WakeAround(collider.staticObject);
    }
    if (collider.body) {
        RebuildBody(*collider.body);
    }
}

void PhysicsWorld::Impl::LeaveQueryWorld(WorldCollider& collider) {
    if (collider.inQuery) {
        query.removeCollisionObject(&collider.queryObject);
        collider.inQuery = false;
    }
}

// Works from world placements, so the body's frame and the collider's geometry must both be up to
// date before the call.
btTransform PhysicsWorld::Impl::ChildTransform(const WorldBody& body, const WorldCollider& collider) const {
    const btTransform shapeWorld = MakeTransform(collider.geometry.Centre(), collider.geometry.Rotation());
    return body.Frame().inverse() * shapeWorld;
}

// Takes the inertia from the compound, so RebuildBody must have installed the new one first. Other
// body types get mass 0, which Bullet treats as immovable by forces.
void PhysicsWorld::Impl::ApplyMassProperties(WorldBody& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.type != BodyType::Dynamic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setGravity(btVector3(0, 0, 0));
        rigid.updateInertiaTensor();
        return;
    }
    btVector3 inertia(0, 0, 0);
    if (body.compound) {
        body.compound->calculateLocalInertia(body.mass, inertia);
    } else {
        inertia = btVector3(1, 1, 1) * (0.1f * body.mass);
    }
    rigid.setMassProps(body.mass, inertia);
    rigid.setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    rigid.setAngularFactor(body.freezeRotation ? 0.0f : 1.0f);
    rigid.updateInertiaTensor();
}

// Rebuilds the body's compound of solid colliders, its mass properties and its place in
// the dynamics world. Needed whenever the set of solid colliders or their shapes change.
void PhysicsWorld::Impl::RebuildBody(WorldBody& body) {
    btRigidBody& rigid = *body.rigid;
    // Bullet fixes the collision filter and caches pairs when a body is added, so the body leaves
    // before its shape and flags change and is added again at the end.
    if (body.inWorld) {
        dynamics.removeRigidBody(&rigid);
        body.inWorld = false;
    }
    body.compoundMembers.clear();
    // The order of this list becomes the child index in the compound, which UpdateBodyChildren
    // relies on.
    for (WorldCollider* collider : body.colliders) {
        if (collider->IsSolidMember()) {
            body.compoundMembers.push_back(collider);
        }
    }

    // Bullet rotates a body about its origin, so the compound is built around the centre of mass,
    // weighted by volume. Volumes 1 at x = 0 and 3 at x = 2 give 6 / 4 = 1.5. Other body types
    // keep a zero offset.
    glm::vec3 centreOfMass(0.0f);
    if (body.type == BodyType::Dynamic && !body.compoundMembers.empty()) {
        float totalVolume = 0.0f;
        for (const WorldCollider* collider : body.compoundMembers) {
            const float volume = collider->geometry.Volume();
            centreOfMass += volume * ToGlm(ChildTransform(body, *collider).getOrigin());
            totalVolume += volume;
        }
        centreOfMass /= std::max(totalVolume, 1e-12f);
    }
    body.centreOfMass = centreOfMass;

    std::unique_ptr<btCompoundShape> compound;
    float smallestExtent = std::numeric_limits<float>::max();
    if (!body.compoundMembers.empty()) {
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.compoundMembers.size()));
        // Shifts the children so that the centre of mass becomes the origin. In the example above
        // they end up at x = -1.5 and x = 0.5.
        const btTransform toCentre(btQuaternion::getIdentity(), ToBt(-centreOfMass));
        for (WorldCollider* collider : body.compoundMembers) {
            compound->addChildShape(toCentre * ChildTransform(body, *collider), collider->shapeObject.get());
            smallestExtent = std::min(smallestExtent, SmallestExtent(collider->geometry));
        }
    }
    // The rigid body must point at the new shape before the assignment below frees the old
    // compound.
    rigid.setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : &body.emptyShape);
    body.compound = std::move(compound);
    body.childrenDirty = false;

    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.type == BodyType::Dynamic) {
        rigid.setCollisionFlags(flags);
        // Left over from a time as a non-dynamic body. Bullet's ordinary activation calls do not
        // leave this state, so it has to be forced or the body would never sleep again.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
            rigid.forceActivationState(ACTIVE_TAG);
        }
        rigid.activate(true);
        if (body.compound) {
            // Fast thrown objects should not pass through thin walls between steps.
            rigid.setCcdMotionThreshold(smallestExtent);
            // A box with half extents (0.5, 0.1, 0.3) is swept once it moves more than 0.1 in a
            // step, using a sphere of radius 0.08 that fits inside it.
            rigid.setCcdSweptSphereRadius(0.8f * smallestExtent);
        }
    } else {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A body moved by hand must not fall asleep, since SaveKinematicMotion skips sleeping
        // bodies.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        rigid.setCcdMotionThreshold(0);
    }
    ApplyMassProperties(body);

    const btTransform simulated = body.Frame() * btTransform(btQuaternion::getIdentity(), ToBt(centreOfMass));
    rigid.setWorldTransform(simulated);
    // For the other types the interpolation transform stays as it was, because Bullet measures
    // their motion over the step from it.
    if (body.type == BodyType::Dynamic) {
        rigid.setInterpolationWorldTransform(simulated);
    }

    int group = kDynamicGroup;
    int mask = btBroadphaseProxy::AllFilter;
    // Kinematic and character bodies pair with dynamic bodies alone, not with static colliders or
    // each other.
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
void PhysicsWorld::Impl::UpdateBodyChildren(WorldBody& body) {
    body.childrenDirty = false;
    if (!body.compound) {
        return;
    }
    // Reuses the centre of mass from the last rebuild, so the children stay consistent with the
    // rigid body's current transform.
    const btTransform toCentre(btQuaternion::getIdentity(), ToBt(-body.centreOfMass));
    for (int i = 0; i < static_cast<int>(body.compoundMembers.size()); ++i) {
        // Passing false skips recomputing the compound's bounds for each child. It is done once
        // after the loop, and must precede the world bounds update.
        body.compound->updateChildTransform(i, toCentre * ChildTransform(body, *body.compoundMembers[i]), false);
    }
    body.compound->recalculateLocalAabb();
    if (body.inWorld) {
        dynamics.updateSingleAabb(body.rigid.get());
    }
}

// Places a kinematic, character or (teleported) dynamic body and its colliders.
void PhysicsWorld::Impl::PlaceBody(WorldBody& body, const glm::vec3& position, const glm::quat& rotation, bool teleport) {
    btRigidBody& rigid = *body.rigid;
    // Wakes neighbours at the old pose, before anything moves. The matching call at the end does
    // so at the new one.
    if (body.type != BodyType::Dynamic) {
        WakeAround(rigid);
    }
    // Must be computed before the rotation is overwritten. The absolute value is needed because q
    // and -q are the same rotation. The threshold ignores turns below about a twentieth of a
    // degree.
    const bool turned = glm::abs(glm::dot(body.rotation, rotation)) < 1.0f - 1e-7f;
    body.position = position;
    body.rotation = rotation;
    const btTransform simulated = body.Frame() * btTransform(btQuaternion::getIdentity(), ToBt(body.centreOfMass));
    rigid.setWorldTransform(simulated);
    // Levels the two transforms so that the jump is not read as velocity. Without a teleport the
    // gap remains, and SaveKinematicMotion turns it into motion that pushes dynamic bodies.
    if (teleport) {
        rigid.setInterpolationWorldTransform(simulated);
    }
    if (body.type == BodyType::Dynamic) {
        rigid.activate(true);
    }
    if (body.inWorld) {
        dynamics.updateSingleAabb(&rigid);
    }
    // Comes after the body's pose is stored, because RefreshPlacement derives each collider's pose
    // from it.
    for (WorldCollider* collider : body.colliders) {
        RefreshPlacement(*collider);
    }
    if (body.type == BodyType::Character && turned) {
        body.childrenDirty = true;  // its children hang off an unturned frame
    }
    if (body.type != BodyType::Dynamic) {
        WakeAround(rigid);
    }
}

// Bullet divides the gap between the interpolation and world transforms by `seconds`, then closes
// the gap. A body moved 0.1 in a 0.02 second step gets a speed of 5, and one not moved since the
// last call gets 0.
void PhysicsWorld::Impl::SaveKinematicMotion(float seconds) {
    for (auto& [id, body] : bodies) {
        btRigidBody& rigid = *body->rigid;
        if (body->inWorld && rigid.isKinematicObject() && rigid.getActivationState() != ISLAND_SLEEPING) {
            rigid.saveKinematicState(seconds);
        }
    }
}

// Reads the simulated pose of every dynamic body back into bodies and colliders.
void PhysicsWorld::Impl::SyncDynamicBodies() {
    for (auto& [id, body] : bodies) {
        if (body->type != BodyType::Dynamic) {
            continue;
        }
        // Undoes the centre-of-mass shift made in RebuildBody. With a centre of mass at x = 1.5,
        // an unturned rigid body at x = 11.5 means the body itself is at x = 10.
        const btTransform frame = body->rigid->getWorldTransform() *
                                  btTransform(btQuaternion::getIdentity(), ToBt(-body->centreOfMass));
        body->position = ToGlm(frame.getOrigin());
        body->rotation = glm::normalize(ToGlm(frame.getRotation()));
        for (WorldCollider* collider : body->colliders) {
            RefreshPlacement(*collider);
        }
    }
}

WorldCollider& PhysicsWorld::Impl::AddCollider(const ColliderDesc& desc, WorldBody* body, bool upright) {
    auto owned = std::make_unique<WorldCollider>();
    WorldCollider& collider = *owned;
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
    // Lets a Bullet object found in a query lead back to its record. The record lives on the heap,
    // so its address survives the move into the map.
    collider.queryObject.setUserPointer(&collider);
    collider.staticObject.setUserPointer(&collider);
    collider.staticObject.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, so the dynamics world leaves its bounds alone every step; dynamic bodies that
    // are awake still collide with it.
    collider.staticObject.forceActivationState(ISLAND_SLEEPING);
    // The offset must be stored first, since RefreshPlacement recomputes the pose from it and
    // would otherwise put the collider at the body's origin. Neither world holds the objects yet,
    // so the missing shape is not touched.
    StoreOffsetFromBody(collider);
    RefreshPlacement(collider);
    // RefreshPlacement marks the collider only when its geometry differs from the previous value,
    // so a new one is marked explicitly in case it equals the default.
    MarkPlaced(collider);
    collider.shapeObject = MakeShape(collider.geometry, 0.0f);
    collider.queryObject.setCollisionShape(collider.shapeObject.get());
    collider.staticObject.setCollisionShape(collider.shapeObject.get());
    colliders.emplace(collider.id.value, std::move(owned));
    if (body) {
        body->colliders.push_back(&collider);  // ids grow, so the list stays sorted
    }
    // Comes last because entering a world needs the shape, and rebuilding the body needs this
    // collider in its list.
    UpdateMembership(collider);
    return collider;
}

// Builds the Bullet shapes of colliders whose size or scale changed since the last step.
void PhysicsWorld::Impl::ApplyPendingShapes() {
    // Keeps replaced shapes alive until the function returns, because the old compounds still
    // point at them until the bodies are rebuilt at the end.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    // A set, so a body with several resized colliders is rebuilt once.
    std::set<std::uint32_t> bodiesToRebuild;
    if (pendingShapes.empty()) {
        return;
    }
    std::vector<std::uint32_t> pending;
    pending.swap(pendingShapes);
    std::sort(pending.begin(), pending.end());
    // Drops repeated requests, which sorting has made adjacent: 7, 3, 7 becomes 3, 7.
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    for (const std::uint32_t id : pending) {
        const auto found = colliders.find(id);
        if (found == colliders.end() || !found->second->shapeDirty) {
            continue;  // destroyed since
        }
        WorldCollider& collider = *found->second;
        collider.shapeDirty = false;
        collider.appliedShape = collider.shape;
        collider.appliedScale = collider.pose.scale;
        // Needs the applied values set just above, and must precede MakeShape, which reads the
        // resulting geometry.
        RefreshPlacement(collider);
        auto shape = MakeShape(collider.geometry, 0.0f);
        collider.queryObject.setCollisionShape(shape.get());
        MarkPlaced(collider);
        // RefreshPlacement updated these bounds while the old shape was still attached, so they
        // are computed again for the new one.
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
        // The old shape is moved out first, since assigning over it would free it while a compound
        // may still use it.
        retired.push_back(std::move(collider.shapeObject));
        collider.shapeObject = std::move(shape);
        if (collider.body) {
            bodiesToRebuild.insert(collider.body->id.value);
        }
    }
    for (std::uint32_t id : bodiesToRebuild) {
        RebuildBody(*bodies.at(id));
    }
}

}  // namespace engine
