/*
 * Implements the engine's physics world on top of Bullet: callers hold plain ids, and each call
 * looks its id up in the shared Impl, which owns the collider and body maps, the query and
 * dynamics worlds, the contact tracker and the event list. Edits made between steps are stored,
 * and costly ones (shapes, a body's child placements) are only marked dirty. Step then applies
 * them, simulates, copies dynamic poses back and detects contacts, which Events exposes. An
 * unknown id changes nothing and yields a default value. A character's capsule collider is tied to
 * its body, so most collider setters refuse it.
 */
#include "engine/physics/PhysicsWorldInternal.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_internal;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defaulted here rather than in the class because deleting Impl through its smart pointer needs
// the complete type, which this source file includes.
PhysicsWorld::~PhysicsWorld() = default;

// Advances the world by one step of exactly `seconds`. The order matters: pending shapes, then
// child placements, then simulation, then pose readback, then contacts, so that contacts are found
// for the poses this step ended with.
void PhysicsWorld::Step(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // lengths. A rejected step leaves bodies and the event list as they were.
    if (!(seconds > 0.0f)) {
        Log::Warning("physics step: step length must be positive, got " + std::to_string(seconds));
        return;
    }
    Impl& impl = *impl_;
    impl.ApplyPendingShapes();
    for (auto& [id, body] : impl.bodies) {
        // SetColliderPose sets this flag instead of updating at once, so a body whose colliders
        // moved several times since the last step is updated a single time.
        if (body->childrenDirty) {
            impl.UpdateBodyChildren(*body);
        }
    }
    if (impl.HasDynamicBody()) {
        // With zero substeps Bullet takes the given length as one variable step, instead of saving
        // up time and interpolating. The caller's 0.02 s therefore gives one 0.02 s step, with no
        // remainder carried over.
        impl.dynamics.stepSimulation(seconds, 0, seconds);
    } else {
        // Nothing to simulate (static colliders and kinematic bodies never meet each other): of
        // the step only the kinematic bodies' velocities from their motion remain.
        impl.SaveKinematicMotion(seconds);
    }
    impl.SyncDynamicBodies();
    impl.DetectContacts();
}

// Returns a reference to the world's own list, not a copy. Copy the events if they must outlast a
// later Step.
const std::vector<ContactEvent>& PhysicsWorld::Events() const {
    return impl_->events;
}

void PhysicsWorld::SetGravity(const glm::vec3& acceleration) {
    impl_->gravity = acceleration;
    // The bodies made here carry BT_DISABLE_WORLD_GRAVITY, so Bullet does not pass this value on
    // to them. The loop below does so for dynamic bodies through ApplyMassProperties.
    impl_->dynamics.setGravity(ToBt(acceleration));
    for (auto& [id, body] : impl_->bodies) {
        if (body->type == BodyType::Dynamic) {
            impl_->ApplyMassProperties(*body);
            // A sleeping body is not integrated by Bullet, so without waking it the new gravity
            // would have no visible effect on it.
            body->rigid->activate(true);
        }
    }
}

glm::vec3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

// Returns the none id when a body is named but does not exist, rather than quietly making a static
// collider. A bad layer is less serious: layer 40, for example, is logged and replaced by layer 0.
ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    WorldBody* body = nullptr;
    if (desc.body.IsValid()) {
        body = impl_->FindBody(desc.body, "physics create collider");
        if (!body) {
            return {};
        }
    }
    ColliderDesc checked = desc;
    if (checked.layer < 0 || checked.layer >= kLayerCount) {
        Log::Warning("physics create collider: layer " + std::to_string(desc.layer) + " is outside 0..31, using 0");
        checked.layer = kDefaultLayer;
    }
    return impl_->AddCollider(checked, body, false).id;
}

// Detaches the collider from everything that points to it before freeing it. The erase has to come
// last, since the tracker, the worlds and the body rebuild work while the object still exists.
void PhysicsWorld::DestroyCollider(ColliderId id) {
    Impl& impl = *impl_;
    WorldCollider* collider = impl.FindCollider(id, "physics destroy collider");
    if (!collider) {
        return;
    }
    // The body keeps a raw pointer to its capsule, which would dangle if the collider went first.
    // DestroyBody removes both together.
    if (collider->body && collider->body->capsule == collider) {
        Log::Warning("physics destroy collider: " + Describe(id) + " is a character capsule; destroy the body instead");
        return;
    }
    impl.tracker.Forget(id);
    // Clearing the flag is what makes UpdateMembership take the collider out of the worlds.
    collider->enabled = false;
    WorldBody* body = collider->body;
    if (body) {
        std::erase(body->colliders, collider);
        collider->body = nullptr;
    }
    impl.UpdateMembership(*collider);  // leaves both worlds
    // Rebuilt after the collider has left the body's list, so that the new body shape no longer
    // contains it.
    if (body) {
        impl.RebuildBody(*body);
    }
    impl.colliders.erase(id.value);
}

// Looks in the map directly, so it suits testing an id that may be gone. The getters return
// defaults that can look like real values.
bool PhysicsWorld::HasCollider(ColliderId id) const {
    return impl_->colliders.count(id.value) != 0;
}

// Sets a world pose, also for a collider on a body: the offset from the body is recomputed from
// it, so the collider keeps its new place relative to the body afterwards.
void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    WorldCollider* collider = impl_->FindCollider(id, "physics set collider pose");
    if (!collider) {
        return;
    }
    // One NaN or infinity would spread through the collision bounds and the solver, so the whole
    // pose is refused and the previous one stays.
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
    // Position and rotation leave the geometry alone; a scale that differs from the one last built
    // in needs the shape made again.
    if (pose.scale != collider->appliedScale) {
        impl_->MarkShapeDirty(*collider);
    }
    // Must follow the assignment of the new pose, from which the offset is derived.
    impl_->StoreOffsetFromBody(*collider);
    impl_->RefreshPlacement(*collider);
    // Just the solid members affect the body's simulated shape, so moving a trigger does not cost
    // an update. The work itself waits for the next Step.
    if (collider->body && collider->IsSolidMember()) {
        collider->body->childrenDirty = true;
    }
}

Pose PhysicsWorld::GetColliderPose(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics get collider pose");
    return collider ? collider->pose : Pose{};
}

// The new shape is stored at once, so GetColliderShape returns it immediately, while the collision
// geometry is marked dirty and is brought up to date by the next Step at the latest.
void PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
    WorldCollider* collider = impl_->FindCollider(id, "physics set collider shape");
    if (!collider) {
        return;
    }
    const bool finite = IsFinite(shape.centre) && IsFinite(shape.size) && std::isfinite(shape.radius) &&
                        std::isfinite(shape.height);
    if (!CheckFinite(finite, "physics set collider shape", Describe(id))) {
        return;
    }
    // A character's capsule may change its size but not its type, because the mover works with a
    // capsule.
    if (collider->body && collider->body->capsule == collider && shape.type != ShapeType::Capsule) {
        Log::Warning("physics set collider shape: " + Describe(id) + " is a character capsule and stays a capsule");
        return;
    }
    collider->shape = shape;
    impl_->MarkShapeDirty(*collider);
}

ColliderShape PhysicsWorld::GetColliderShape(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics get collider shape");
    return collider ? collider->shape : ColliderShape{};
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    WorldCollider* collider = impl_->FindCollider(id, "physics set collider trigger");
    // Setting the same value returns early, which keeps the tracked contacts; going on would make
    // the tracker forget them for no reason.
    if (!collider || collider->trigger == isTrigger) {
        return;
    }
    if (collider->body && collider->body->capsule == collider) {
        Log::Warning("physics set collider trigger: " + Describe(id) + " is a character capsule and stays solid");
        return;
    }
    // Trigger pairs and solid pairs report different event types, so contacts recorded under the
    // old flag must not be carried over. UpdateMembership comes after the assignment because it
    // works from the new flag.
    impl_->tracker.Forget(id);
    collider->trigger = isTrigger;
    impl_->UpdateMembership(*collider);
}

bool PhysicsWorld::IsColliderTrigger(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics is collider trigger");
    return collider && collider->trigger;
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    WorldCollider* collider = impl_->FindCollider(id, "physics set collider enabled");
    if (!collider || collider->enabled == enabled) {
        return;
    }
    // Contacts from before the switch are dropped, so a collider that is enabled again starts with
    // no remembered pairs.
    impl_->tracker.Forget(id);
    collider->enabled = enabled;
    impl_->UpdateMembership(*collider);
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics is collider enabled");
    return collider && collider->enabled;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    WorldCollider* collider = impl_->FindCollider(id, "physics set collider layer");
    if (!collider) {
        return;
    }
    // Unlike CreateCollider, which falls back to layer 0, a bad layer here keeps the one already
    // set.
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("physics set collider layer: layer " + std::to_string(layer) + " for " + Describe(id) +
                     " is outside 0..31");
        return;
    }
    collider->layer = layer;
}

int PhysicsWorld::GetColliderLayer(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics get collider layer");
    return collider ? collider->layer : kDefaultLayer;
}

void PhysicsWorld::SetColliderUserValue(ColliderId id, std::uint64_t value) {
    if (WorldCollider* collider = impl_->FindCollider(id, "physics set collider user value")) {
        collider->userValue = value;
    }
}

std::uint64_t PhysicsWorld::GetColliderUserValue(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics get collider user value");
    return collider ? collider->userValue : 0;
}

// Moves a collider to another body, keeping its world pose at the moment of the change. The none
// id makes it static, while a non-zero id that is unknown leaves it where it is.
void PhysicsWorld::SetColliderBody(ColliderId id, BodyId bodyId) {
    Impl& impl = *impl_;
    WorldCollider* collider = impl.FindCollider(id, "physics set collider body");
    if (!collider) {
        return;
    }
    WorldBody* body = nullptr;
    if (bodyId.IsValid()) {
        body = impl.FindBody(bodyId, "physics set collider body");
        if (!body) {
            return;
        }
    }
    WorldBody* old = collider->body;
    // Also covers static to static, where both pointers are null.
    if (old == body) {
        return;
    }
    if (old && old->capsule == collider) {
        Log::Warning("physics set collider body: " + Describe(id) + " is a character capsule and stays with it");
        return;
    }
    impl.tracker.Forget(id);
    // Has to happen while the collider still has its old body. UpdateMembership below puts it back
    // under the new one.
    impl.LeaveQueryWorld(*collider);  // its broadphase group changes
    if (old) {
        std::erase(old->colliders, collider);
    }
    collider->body = body;
    if (body) {
        // Keeps the body's list in ascending id order whatever the order of attachment: adding id
        // 5 to a list of 3 and 7 puts it before 7.
        auto at = std::lower_bound(body->colliders.begin(), body->colliders.end(), collider,
                                   [](const WorldCollider* a, const WorldCollider* b) { return a->id < b->id; });
        body->colliders.insert(at, collider);
        impl.StoreOffsetFromBody(*collider);
    }
    impl.RefreshPlacement(*collider);
    impl.UpdateMembership(*collider);
    // The old body still has the collider in its built shape, so it is rebuilt from the list the
    // collider has now left.
    if (old) {
        impl.RebuildBody(*old);
    }
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
    const WorldCollider* collider = impl_->FindCollider(id, "physics get collider body");
    return collider && collider->body ? collider->body->id : BodyId{};
}

namespace {

// Makes the parts that all body types share. The body is not yet in the map or the dynamics world;
// the caller does that and sets mass and colliders.
std::unique_ptr<WorldBody> NewBody(BodyId id, BodyType type, const glm::vec3& position, const glm::quat& rotation) {
    auto body = std::make_unique<WorldBody>();
    body->id = id;
    body->type = type;
    body->position = position;
    body->rotation = glm::normalize(rotation);
    // Zero mass and no motion state: the real mass comes later, and poses are copied explicitly.
    // The placeholder shape is a member of the body, so it lives as long as the rigid body that
    // points to it.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &body->emptyShape);
    info.m_angularDamping = kAngularDamping;
    body->rigid = std::make_unique<btRigidBody>(info);
    // Lets code that gets a Bullet object find its WorldBody. The pointer stays good when the
    // unique_ptr is moved into the map, since the heap object does not move.
    body->rigid->setUserPointer(body.get());
    // Gravity is set per body, which is how useGravity can differ between bodies; Bullet would
    // otherwise overwrite it with the world's value.
    body->rigid->setFlags(body->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    return body;
}

}  // namespace

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    Impl& impl = *impl_;
    const BodyId id{impl.nextBodyId++};
    auto body = NewBody(id, desc.isKinematic ? BodyType::Kinematic : BodyType::Dynamic, desc.position, desc.rotation);
    body->mass = desc.mass;
    // Zero, negative and NaN masses all fail this test and become 1, so creation still succeeds.
    if (!(desc.mass > 0.0f)) {
        Log::Warning("physics create body: mass " + std::to_string(desc.mass) + " of " + Describe(id) +
                     " must be positive, using 1");
        body->mass = 1.0f;
    }
    body->useGravity = desc.useGravity;
    body->freezeRotation = desc.freezeRotation;
    WorldBody& placed = *body;
    // Must stay in step with the bodies' types: SetBodyKinematic and DestroyBody adjust the same
    // count.
    if (placed.type == BodyType::Dynamic) ++impl.dynamicBodies;
    impl.bodies.emplace(id.value, std::move(body));
    impl.RebuildBody(placed);
    // Bullet derives a kinematic body's velocity from the change between its interpolation
    // transform and its current one. Matching them here keeps the first step from seeing a jump
    // from the origin to the starting place.
    placed.rigid->setInterpolationWorldTransform(placed.rigid->getWorldTransform());
    return id;
}

// Builds an upright mover together with the one capsule collider that stands for it. The body is
// stored first, because the capsule is attached to it as it is added.
BodyId PhysicsWorld::CreateCharacter(const CharacterDesc& desc) {
    Impl& impl = *impl_;
    const BodyId id{impl.nextBodyId++};
    auto body = NewBody(id, BodyType::Character, desc.position, desc.rotation);
    body->mover = std::make_unique<CharacterMover>(
        CharacterMover::Settings{desc.stepOffset, desc.slopeLimitDegrees, desc.skinWidth});
    WorldBody& character = *body;
    impl.bodies.emplace(id.value, std::move(body));

    ColliderDesc capsule;
    capsule.shape = ColliderShape::Capsule(desc.centre, desc.radius, desc.height);
    capsule.pose = Pose{desc.position, desc.rotation, glm::vec3(1.0f)};
    // An out-of-range layer becomes the default one without a warning, unlike in CreateCollider.
    capsule.layer = (desc.layer >= 0 && desc.layer < kLayerCount) ? desc.layer : kDefaultLayer;
    capsule.userValue = desc.userValue;
    // This pointer is what the collider functions compare against to recognise, and refuse to
    // change, a character's capsule.
    character.capsule = &impl.AddCollider(capsule, &character, true);
    character.rigid->setInterpolationWorldTransform(character.rigid->getWorldTransform());
    return id;
}

// Removes a body but keeps its ordinary colliders, which live on as static ones; a character's
// capsule goes with it. It works in two passes, detaching while the body exists and placing the
// colliders again once it is gone.
void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& impl = *impl_;
    WorldBody* body = impl.FindBody(id, "physics destroy body");
    if (!body) {
        return;
    }
    if (body->inWorld) {
        // Done before removal, while the body is still in the dynamics world. A sleeping body that
        // rested on it could otherwise stay asleep in mid-air.
        impl.WakeAround(*body->rigid);
        impl.dynamics.removeRigidBody(body->rigid.get());
        body->inWorld = false;
    }
    // Copied because erasing the body frees its own list, which the second pass still needs. The
    // capsule pointer is saved for the same reason.
    std::vector<WorldCollider*> orphans = body->colliders;
    WorldCollider* capsule = body->capsule;
    for (WorldCollider* collider : orphans) {
        impl.tracker.Forget(collider->id);
        impl.LeaveQueryWorld(*collider);
        collider->body = nullptr;
    }
    if (body->type == BodyType::Dynamic) --impl.dynamicBodies;
    impl.bodies.erase(id.value);
    for (WorldCollider* collider : orphans) {
        if (collider == capsule) {
            impl.colliders.erase(collider->id.value);
            continue;
        }
        impl.RefreshPlacement(*collider);
        impl.UpdateMembership(*collider);
    }
}

bool PhysicsWorld::HasBody(BodyId id) const {
    return impl_->bodies.count(id.value) != 0;
}

// An unknown id gives Dynamic, which a real body may also have; use HasBody to tell them apart.
BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const WorldBody* body = impl_->FindBody(id, "physics get body type");
    return body ? body->type : BodyType::Dynamic;
}

void PhysicsWorld::SetBodyPose(BodyId id, const glm::vec3& position, const glm::quat& rotation) {
    WorldBody* body = impl_->FindBody(id, "physics set body pose");
    if (!body) {
        return;
    }
    if (!CheckFinite(IsFinite(position) && IsFinite(rotation), "physics set body pose", Describe(id))) {
        return;
    }
    // A kinematic body is moved rather than teleported, so that the next step can take a velocity
    // from the motion: 0.1 units in a 0.02 s step is 5 units per second. Dynamic and character
    // bodies jump.
    const bool teleport = body->type != BodyType::Kinematic;
    impl_->PlaceBody(*body, position, glm::normalize(rotation), teleport);
}

glm::vec3 PhysicsWorld::GetBodyPosition(BodyId id) const {
    const WorldBody* body = impl_->FindBody(id, "physics get body position");
    return body ? body->position : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::GetBodyRotation(BodyId id) const {
    const WorldBody* body = impl_->FindBody(id, "physics get body rotation");
    return body ? body->rotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void PhysicsWorld::SetBodyKinematic(BodyId id, bool isKinematic) {
    WorldBody* body = impl_->FindBody(id, "physics set body kinematic");
    if (!body) {
        return;
    }
    if (body->type == BodyType::Character) {
        Log::Warning("physics set body kinematic: " + Describe(id) + " is a character");
        return;
    }
    const BodyType type = isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    // Returning here keeps the velocity of a body that already has the wanted type; a real change
    // clears it below.
    if (body->type == type) {
        return;
    }
    body->type = type;
    impl_->dynamicBodies += type == BodyType::Dynamic ? 1 : -1;
    btRigidBody& rigid = *body->rigid;
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.clearForces();
    impl_->RebuildBody(*body);
    // Starts motion tracking from the present pose, so a body turned kinematic does not get a
    // velocity from an outdated transform.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
}

void PhysicsWorld::SetBodyMass(BodyId id, float mass) {
    WorldBody* body = impl_->FindBody(id, "physics set body mass");
    if (!body) {
        return;
    }
    // Keeps the old mass on zero, negative or NaN input, whereas CreateBody substitutes 1.
    if (!(mass > 0.0f)) {
        Log::Warning("physics set body mass: mass " + std::to_string(mass) + " of " + Describe(id) +
                     " must be positive");
        return;
    }
    body->mass = mass;
    impl_->ApplyMassProperties(*body);
}

float PhysicsWorld::GetBodyMass(BodyId id) const {
    const WorldBody* body = impl_->FindBody(id, "physics get body mass");
    return body ? body->mass : 0.0f;
}

void PhysicsWorld::SetBodyUseGravity(BodyId id, bool useGravity) {
    WorldBody* body = impl_->FindBody(id, "physics set body gravity");
    if (!body) {
        return;
    }
    body->useGravity = useGravity;
    impl_->ApplyMassProperties(*body);
    body->rigid->activate(true);
}

bool PhysicsWorld::GetBodyUseGravity(BodyId id) const {
    const WorldBody* body = impl_->FindBody(id, "physics get body gravity");
    return body && body->useGravity;
}

void PhysicsWorld::SetBodyFreezeRotation(BodyId id, bool freeze) {
    WorldBody* body = impl_->FindBody(id, "physics set body freeze rotation");
    if (!body) {
        return;
    }
    body->freezeRotation = freeze;
    // Existing spin is cleared, since blocking new rotation alone would leave the old angular
    // velocity in place. Linear velocity is untouched.
    if (freeze) {
        body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    impl_->ApplyMassProperties(*body);
}

bool PhysicsWorld::GetBodyFreezeRotation(BodyId id) const {
    const WorldBody* body = impl_->FindBody(id, "physics get body freeze rotation");
    return body && body->freezeRotation;
}

void PhysicsWorld::SetLinearVelocity(BodyId id, const glm::vec3& velocity) {
    WorldBody* body = impl_->FindBody(id, "physics set linear velocity");
    // Kinematic bodies get their velocity from their motion, so the call does nothing for them,
    // nor for characters.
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
    const WorldBody* body = impl_->FindBody(id, "physics get linear velocity");
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& radiansPerSecond) {
    WorldBody* body = impl_->FindBody(id, "physics set angular velocity");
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
    const WorldBody* body = impl_->FindBody(id, "physics get angular velocity");
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

// Acts through the centre of mass, so it causes no spin. For mass 2, an impulse of 10 adds 5 units
// per second at once, while a force of 10 adds 0.1 over one 0.02 s step. Bullet clears forces
// after a step, so a lasting push has to be added again for each one.
void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    WorldBody* body = impl_->FindBody(id, "physics add force");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    if (!CheckFinite(IsFinite(force), "physics add force", Describe(id))) {
        return;
    }
    body->rigid->activate(true);
    if (mode == ForceMode::Impulse) {
        body->rigid->applyCentralImpulse(ToBt(force));
    } else {
        body->rigid->applyCentralForce(ToBt(force));
    }
}

void PhysicsWorld::AddRelativeTorque(BodyId id, const glm::vec3& torque, ForceMode mode) {
    WorldBody* body = impl_->FindBody(id, "physics add relative torque");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    if (!CheckFinite(IsFinite(torque), "physics add relative torque", Describe(id))) {
        return;
    }
    // The torque is given in the body's own axes, but Bullet expects world axes.
    const btVector3 worldTorque = ToBt(body->rotation * torque);
    body->rigid->activate(true);
    if (mode == ForceMode::Impulse) {
        body->rigid->applyTorqueImpulse(worldTorque);
    } else {
        body->rigid->applyTorque(worldTorque);
    }
}

// Pushes the body away from `centre`, weakening linearly with the distance to the body's nearest
// point. The push is a continuous force that the next step applies, so its effect depends on mass
// and step length.
void PhysicsWorld::AddExplosionForce(BodyId id, float force, const glm::vec3& centre, float radius) {
    WorldBody* body = impl_->FindBody(id, "physics add explosion force");
    if (!body || body->type != BodyType::Dynamic) {
        return;
    }
    const bool finite = std::isfinite(force) && std::isfinite(radius) && IsFinite(centre);
    if (!CheckFinite(finite, "physics add explosion force", Describe(id))) {
        return;
    }
    const glm::vec3 massCentre = ToGlm(body->rigid->getCenterOfMassPosition());
    // The centre of mass is the starting candidate, so a body without enabled colliders can still
    // be pushed; a collider point replaces it when it is nearer.
    glm::vec3 nearest = massCentre;
    float distance = glm::length(massCentre - centre);
    for (const WorldCollider* collider : body->colliders) {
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
    // A radius of zero or less means no limit: the range check is skipped and the full force
    // applies at any distance.
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Goes from 1 at the centre to 0 at the radius: with radius 10 and distance 4 it is 0.6, so a
    // force of 500 pushes with 300.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // With the centre inside the body the nearest point is the centre itself: push from the
    // centre through the body's centre of mass instead.
    glm::vec3 direction = nearest - centre;
    if (glm::length(direction) < 1e-6f) {
        direction = massCentre - centre;
    }
    // If the centre of mass coincides with the explosion too, there is no direction to normalise,
    // so the push goes straight up.
    direction = glm::length(direction) < 1e-6f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::normalize(direction);
    body->rigid->activate(true);
    // Applied at the nearest point, given relative to the centre of mass, so an off-centre hit
    // also turns the body.
    body->rigid->applyForce(ToBt(direction * (force * falloff)), ToBt(nearest - massCentre));
}

}  // namespace engine
