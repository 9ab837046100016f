/*
 * Keeps the physics world in step with the scene's components. Each object that counts as a body
 * and each collider has an entry holding the values last sent, so a sync sends only differences. A
 * fixed step syncs bodies, then colliders, steps the world, writes simulated poses back to
 * transforms, records their versions and only then tells components about contacts. A generation
 * counter, bumped whenever a body is made or dropped, makes colliders look up their body again.
 * Ray casts translate world ids back to components through the same collider table.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBodySource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Which component makes an object a body when several could.
int BodyRank(const Component& component) {
    // The highest rank wins and 0 means the component makes no body, so an object with both a
    // CharacterController and a Rigidbody is a character.
    if (ComponentAs<CharacterController>(&component)) return 3;
    if (ComponentAs<Rigidbody>(&component)) return 2;
    if (ComponentAs<KinematicBodySource>(&component)) return 1;
    return 0;
}

// Compares exactly, without a tolerance: the question is whether the world has already been sent
// these values, not whether they are close.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.type == b.type && a.centre == b.centre && a.size == b.size && a.radius == b.radius &&
           a.height == b.height;
}

bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// The character's capsule in the world never scales, so the object's scale goes into its sizes.
ColliderShape CharacterCapsule(const CharacterController& controller) {
    // Sizes use the absolute scale, the centre the signed one, so mirroring an object moves its
    // capsule to the other side without a negative size. Scale (2, 3, 1) with radius 0.5 and
    // height 2 gives radius 0.5 * max(2, 1) = 1 and height 6.
    const glm::vec3 scale = controller.transform().lossyScale();
    const glm::vec3 size = glm::abs(scale);
    return ColliderShape::Capsule(controller.center * scale, controller.radius * std::max(size.x, size.z),
                                  controller.height * size.y);
}

// Copies the pointers so that callers can run component code while looping, even if that code adds
// to the object's own list.
std::vector<Component*> ComponentsOf(const GameObject& object) {
    std::vector<Component*> list;
    list.reserve(object.components().size());
    for (const auto& component : object.components()) list.push_back(component.get());
    return list;
}

// Lists the root first and each parent before its children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root.children()) CollectSubtree(*child, out);
}

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::OnAdded(Engine& engine) {
    engine_ = &engine;
    // A negative feed means there is none; the step then syncs every live collider instead of the
    // reported ones.
    transformFeed_ = engine.scene().AddTransformFeed();
    // Pick up what went live before the system was added: bodies first, so colliders find them.
    const std::vector<GameObject*> objects = engine.scene().Objects();
    for (GameObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        for (Component* component : ComponentsOf(*object)) {
            if (!component->IsAwake()) continue;
            // Objects that are bodies only through a KinematicBodySource are not handled here:
            // ResolveBody makes their body when a collider first needs it.
            if (dynamic_cast<Rigidbody*>(component) || dynamic_cast<CharacterController*>(component)) {
                AddBody(*component);
            }
        }
    }
    for (GameObject* object : objects) {
        for (Component* component : ComponentsOf(*object)) {
            auto* collider = dynamic_cast<Collider*>(component);
            if (collider && collider->IsLive()) EnableCollider(*collider);
        }
    }
}

// The comparison is strict, so of two components with the same rank the first in the object's list
// is the owner.
Component* PhysicsSystem::BodyOwnerOf(const GameObject& object) {
    Component* best = nullptr;
    int bestRank = 0;
    for (const auto& component : object.components()) {
        const int rank = BodyRank(*component);
        if (rank > bestRank) {
            best = component.get();
            bestRank = rank;
        }
    }
    return best;
}

bool PhysicsSystem::IsCurrent(const BodyEntry& entry) const {
    const GameObject* object = entry.object.Get();
    const Component* owner = entry.owner.Get();
    if (!object || !owner || object->isDetached() || !object->activeInHierarchy()) return false;
    // Which component makes the body changes only with the object's components.
    const std::uint64_t structure = object->scene().StructureVersion();
    // The verdict is cached with the structure version, so the component list is searched again
    // only after the scene's structure changed. The other conditions are checked on each call.
    if (entry.ownerStructure != structure) {
        entry.ownerIsCurrent = BodyOwnerOf(*object) == owner;
        entry.ownerStructure = structure;
    }
    return entry.ownerIsCurrent;
}

// Drops a stale entry as a side effect, which removes it from bodies_. Null therefore means that
// the object has no entry left and a new one can be created under its id.
PhysicsSystem::BodyEntry* PhysicsSystem::FindBodyEntry(const GameObject& object) {
    const auto it = bodies_.find(object.Id());
    if (it == bodies_.end()) return nullptr;
    if (!IsCurrent(it->second)) {
        DestroyBodyEntry(object.Id());
        return nullptr;
    }
    return &it->second;
}

// Expects that the object has no entry yet; both callers check that through FindBodyEntry. The
// values sent to the world are also copied into the entry, where later syncs compare them with the
// component's fields.
PhysicsSystem::BodyEntry* PhysicsSystem::CreateBodyEntry(GameObject& object, Component& owner) {
    const Transform& t = object.transform();
    BodyEntry entry;
    entry.object = Handle<GameObject>(&object);
    entry.owner = Handle<Component>(&owner);
    // The body is created at the transform's current pose, so recording its version keeps the next
    // PushBodyPose from sending that pose again.
    entry.version = t.Version();
    entry.layer = object.layer();
    if (auto* controller = dynamic_cast<CharacterController*>(&owner)) {
        entry.kind = BodyKind::Character;
        CharacterDesc desc;
        const ColliderShape capsule = CharacterCapsule(*controller);
        desc.radius = capsule.radius;
        desc.height = capsule.height;
        desc.centre = capsule.centre;
        desc.stepOffset = controller->stepOffset;
        desc.slopeLimitDegrees = controller->slopeLimit;
        desc.skinWidth = controller->skinWidth;
        desc.position = t.position();
        desc.rotation = t.rotation();
        // A layer out of range falls back to the default, since the world needs a usable layer at
        // creation. Later changes to such a layer are ignored instead.
        desc.layer = IsValidLayer(object.layer()) ? object.layer() : kDefaultLayer;
        entry.id = world_->CreateCharacter(desc);
        entry.capsule = capsule;
        entry.stepOffset = desc.stepOffset;
        entry.slopeLimit = desc.slopeLimitDegrees;
        entry.skinWidth = desc.skinWidth;
        entry.layer = desc.layer;
        const ColliderId capsuleId = world_->CharacterCollider(entry.id);
        // Created enabled; the controller's own flag decides (it is about to become live).
        if (!controller->enabled()) world_->SetColliderEnabled(capsuleId, false);
        controller->physicsId_ = capsuleId;
        // The capsule gets a collider entry so that contacts and ray hits find the controller. The
        // capsule flag keeps it out of the ordinary collider sync and removal, because the capsule
        // lives and dies with the character body.
        ColliderEntry collider;
        collider.component = Handle<Collider>(controller);
        collider.id = capsuleId;
        collider.capsule = true;
        collider.body = entry.id;
        colliders_[capsuleId.value] = collider;
        orderStale_ = true;
    } else if (auto* rigidbody = dynamic_cast<Rigidbody*>(&owner)) {
        entry.kind = BodyKind::Rigid;
        BodyDesc desc;
        desc.isKinematic = rigidbody->isKinematic;
        desc.mass = rigidbody->mass;
        desc.useGravity = rigidbody->useGravity;
        desc.freezeRotation = rigidbody->freezeRotation;
        desc.position = t.position();
        desc.rotation = t.rotation();
        entry.id = world_->CreateBody(desc);
        entry.isKinematic = desc.isKinematic;
        entry.mass = desc.mass;
        entry.useGravity = desc.useGravity;
        entry.freezeRotation = desc.freezeRotation;
    } else {
        entry.kind = BodyKind::Source;
        BodyDesc desc;
        // The component moves its object by itself, so the body takes no gravity and follows the
        // transform through PushBodyPose.
        desc.isKinematic = true;
        desc.useGravity = false;
        desc.position = t.position();
        desc.rotation = t.rotation();
        entry.id = world_->CreateBody(desc);
    }
    // The new body may be nearer to some colliders than their present one, and a new character may
    // be a carrier. The changed generation makes both be looked up again at the next sync.
    ++bodyGeneration_;
    BodyEntry& stored = bodies_[object.Id()] = entry;
    // Works on the stored entry, not the local copy, because SyncCarrier records the ignoring
    // character in it.
    if (stored.kind != BodyKind::Character) SyncCarrier(stored);
    return &stored;
}

void PhysicsSystem::DestroyBodyEntry(ObjectId objectId) {
    const auto it = bodies_.find(objectId);
    if (it == bodies_.end()) return;
    // Copied because the entry is erased at once but its id and kind are still needed below.
    const BodyEntry entry = it->second;
    bodies_.erase(it);
    ++bodyGeneration_;
    if (entry.kind == BodyKind::Character) {
        // The capsule's id is asked of the world, so this has to happen before the body is
        // destroyed. Clearing the controller's id lets a later enable build a new character.
        const ColliderId capsuleId = world_->CharacterCollider(entry.id);
        if (auto found = colliders_.find(capsuleId.value); found != colliders_.end()) {
            if (Collider* controller = found->second.component.Get()) controller->physicsId_ = {};
            colliders_.erase(found);
            orderStale_ = true;
        }
        // The ignore set goes away with the character. Forgetting it here lets SyncCarrier compare
        // against no carrier and pick the next one up.
        for (auto& [id, other] : bodies_) {
            if (other.ignoredBy == entry.id) other.ignoredBy = {};
        }
    } else if (entry.ignoredBy.IsValid() && world_->HasBody(entry.ignoredBy)) {
        // The carrier may already have been destroyed, hence the HasBody check before its ignore
        // set is touched.
        world_->SetCharacterIgnoresBody(entry.ignoredBy, entry.id, false);
    }
    // Its colliders become static in the world; the next step gives them the next body up.
    world_->DestroyBody(entry.id);
    // Mirrors what the world just did. If the old id stayed, the comparison in SyncCollider would
    // work from a body that is gone.
    for (auto& [id, collider] : colliders_) {
        if (collider.body == entry.id) collider.body = {};
    }
}

// Walks from the object itself upward and takes the nearest body, creating it if its component has
// none yet. A collider two levels below a Rigidbody thus gets that Rigidbody's body, and null
// means a static collider.
PhysicsSystem::BodyEntry* PhysicsSystem::ResolveBody(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        if (BodyEntry* entry = FindBodyEntry(*o)) return entry;
        if (Component* owner = BodyOwnerOf(*o)) return CreateBodyEntry(*o, *owner);
    }
    return nullptr;
}

void PhysicsSystem::PushBodyPose(BodyEntry& entry) {
    const Transform& t = entry.object.Get()->transform();
    const std::uint64_t version = t.Version();
    // Transforms written back from the simulation have their version recorded too, so a body's own
    // simulated pose is not sent back to it here.
    if (version == entry.version) return;
    world_->SetBodyPose(entry.id, t.position(), t.rotation());
    entry.version = version;
}

void PhysicsSystem::AddBody(Component& owner) {
    GameObject& object = *owner.gameObject();
    // An inactive or detached object gets no body now; one can still be made later, when the
    // component is added again or a collider resolves to it.
    if (!object.activeInHierarchy() || object.isDetached()) return;
    // A repeated call for the same component changes nothing.
    if (const BodyEntry* entry = FindBodyEntry(object); entry && entry->owner.Get() == &owner) return;
    Component* current = BodyOwnerOf(object);
    if (current != &owner) {
        Log::Warning(owner.Describe() + ": ignored as a physics body, the object's " + current->TypeName() +
                     " is its body");
        return;
    }
    CreateBodyEntry(object, owner);
    // Colliders already live below it move to the new body now, so forces act on them at once.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        for (Collider* collider : o->GetComponents<Collider>()) {
            const auto it = colliders_.find(collider->physicsId_.value);
            // Skips colliders the world does not know, character capsules, which belong to their
            // own body, and disabled ones, which are synced in full when enabled.
            if (it == colliders_.end() || it->second.capsule || !collider->IsLive()) continue;
            SyncCollider(it->second, *collider, false);
        }
    }
}

void PhysicsSystem::RemoveBody(Component& owner) {
    const GameObject& object = *owner.gameObject();
    const auto it = bodies_.find(object.Id());
    // A component that lost to a higher rank does not own the entry, so removing it leaves the
    // object's body alone.
    if (it == bodies_.end() || it->second.owner.Get() != &owner) return;
    DestroyBodyEntry(object.Id());
}

// Only looks up: it neither creates a body nor drops a stale one, and gives an invalid id when the
// component is not the owner.
BodyId PhysicsSystem::BodyOf(const Component& owner) const {
    const auto it = bodies_.find(owner.gameObject()->Id());
    if (it == bodies_.end() || it->second.owner.Get() != &owner) return {};
    return it->second.id;
}

// Sends the transform at once instead of waiting for the next step; it does nothing if the version
// is unchanged.
void PhysicsSystem::SyncBodyPose(const Component& owner) {
    const auto it = bodies_.find(owner.gameObject()->Id());
    if (it == bodies_.end() || it->second.owner.Get() != &owner) return;
    PushBodyPose(it->second);
}

// Records the transform's version without sending the pose. It fits only when the world already
// holds that pose, since a difference would go unnoticed until the transform changes again.
void PhysicsSystem::MarkBodySynced(const Component& owner) {
    const auto it = bodies_.find(owner.gameObject()->Id());
    if (it == bodies_.end() || it->second.owner.Get() != &owner) return;
    it->second.version = owner.transform().Version();
}

// Compares each field with the value last sent and passes on only what changed, so it is cheap to
// call every step.
void PhysicsSystem::ApplyRigidbodySettings(const Rigidbody& body) {
    const auto it = bodies_.find(body.gameObject()->Id());
    if (it == bodies_.end() || it->second.owner.Get() != &body) return;
    BodyEntry& entry = it->second;
    if (body.mass != entry.mass) {
        entry.mass = body.mass;
        world_->SetBodyMass(entry.id, body.mass);
    }
    if (body.useGravity != entry.useGravity) {
        entry.useGravity = body.useGravity;
        world_->SetBodyUseGravity(entry.id, body.useGravity);
    }
    if (body.freezeRotation != entry.freezeRotation) {
        entry.freezeRotation = body.freezeRotation;
        world_->SetBodyFreezeRotation(entry.id, body.freezeRotation);
    }
    if (body.isKinematic != entry.isKinematic) {
        // A body turning dynamic starts where its transform is now, not where it last stepped.
        SyncBodyPose(body);
        entry.isKinematic = body.isKinematic;
        world_->SetBodyKinematic(entry.id, body.isKinematic);
    }
}

void PhysicsSystem::SyncCharacterShape(BodyEntry& entry, const CharacterController& controller) {
    const ColliderId capsuleId = controller.physicsId_;
    const ColliderShape capsule = CharacterCapsule(controller);
    // The capsule already includes the object's scale, so rescaling the object is noticed here
    // just like an edited radius or height.
    if (!SameShape(capsule, entry.capsule)) {
        world_->SetColliderShape(capsuleId, capsule);
        entry.capsule = capsule;
    }
    if (controller.stepOffset != entry.stepOffset || controller.slopeLimit != entry.slopeLimit ||
        controller.skinWidth != entry.skinWidth) {
        world_->SetCharacterSettings(entry.id, controller.stepOffset, controller.slopeLimit, controller.skinWidth);
        entry.stepOffset = controller.stepOffset;
        entry.slopeLimit = controller.slopeLimit;
        entry.skinWidth = controller.skinWidth;
    }
    const int layer = controller.gameObject()->layer();
    // An invalid layer is ignored and the character stays on its last valid one.
    if (layer != entry.layer && IsValidLayer(layer)) {
        world_->SetColliderLayer(capsuleId, layer);
        entry.layer = layer;
    }
}

void PhysicsSystem::SyncCarrier(BodyEntry& entry) {
    // A body below a character (something it carries) never blocks that character.
    BodyId carrier;
    // Starts at the parent, so a body is not its own carrier, and stops at the nearest character.
    // The plain lookup matters: FindBodyEntry could erase entries while OnFixedStep is walking
    // bodies_.
    for (const GameObject* o = entry.object.Get()->parent(); o; o = o->parent()) {
        const auto it = bodies_.find(o->Id());
        if (it != bodies_.end() && it->second.kind == BodyKind::Character) {
            carrier = it->second.id;
            break;
        }
    }
    if (carrier == entry.ignoredBy) return;
    // The old character must block on this body again before the new one starts to ignore it;
    // otherwise moving an object from one character to another would leave it ignored by both.
    if (entry.ignoredBy.IsValid() && world_->HasBody(entry.ignoredBy)) {
        world_->SetCharacterIgnoresBody(entry.ignoredBy, entry.id, false);
    }
    if (carrier.IsValid()) world_->SetCharacterIgnoresBody(carrier, entry.id, true);
    entry.ignoredBy = carrier;
}

void PhysicsSystem::SyncBody(BodyEntry& entry) {
    Component* owner = entry.owner.Get();
    // The casts rely on the kind, which was set from the owner's type at creation, and on
    // IsCurrent having confirmed that the owner still exists.
    if (entry.kind == BodyKind::Rigid) ApplyRigidbodySettings(static_cast<const Rigidbody&>(*owner));
    if (entry.kind == BodyKind::Character) SyncCharacterShape(entry, static_cast<const CharacterController&>(*owner));
    PushBodyPose(entry);
    if (entry.kind == BodyKind::Character) return;
    // The carrier follows from the parent chain and which bodies there are.
    const std::uint64_t structure = engine_ ? engine_->scene().StructureVersion() : 0;
    // Both numbers are needed: reparenting changes the structure version, while a body made or
    // dropped on an unchanged hierarchy changes only the generation.
    if (engine_ && entry.carrierGeneration == bodyGeneration_ && entry.carrierStructure == structure) return;
    SyncCarrier(entry);
    entry.carrierGeneration = bodyGeneration_;
    entry.carrierStructure = structure;
}

void PhysicsSystem::SyncCollider(ColliderEntry& entry, Collider& collider, bool force) {
    GameObject& object = *collider.gameObject();
    const std::uint64_t version = collider.transform().Version();
    // Which body a collider belongs to changes only with bodies made or dropped, reparenting
    // (a transform version change) or components added or removed along its ancestors.
    std::size_t chainComponents = 0;
    // Sums the components from the object up to its root: 3 on the object and 2 on its parent give
    // 5, and adding one to either makes 6 and triggers a new lookup.
    for (const GameObject* o = &object; o; o = o->parent()) chainComponents += o->components().size();
    const bool ownerKnown = !force && entry.resolvedGeneration == bodyGeneration_ &&
                            entry.resolvedVersion == version && entry.resolvedComponents == chainComponents;
    if (!ownerKnown) {
        // A collider's world pose is kept relative to its body, so the body must stand where its
        // transform is before the collider is placed.
        BodyEntry* owner = ResolveBody(object);
        if (owner) PushBodyPose(*owner);
        const BodyId body = owner ? owner->id : BodyId{};
        // Pose and shape are sent again after a change of body, even if the fields are the same,
        // because the world keeps them relative to the body.
        if (body != entry.body) {
            world_->SetColliderBody(entry.id, body);
            entry.body = body;
            force = true;
        }
        // Read after ResolveBody, which may itself create a body and raise the generation. An
        // earlier value would make the next sync repeat the lookup.
        entry.resolvedGeneration = bodyGeneration_;
        entry.resolvedVersion = version;
        entry.resolvedComponents = chainComponents;
    }
    const glm::quat turn = collider.ShapeTurn();
    // The centre and the turn are the collider's own fields; editing them does not change the
    // transform's version, so they are compared separately.
    if (force || version != entry.version || collider.center != entry.center || turn != entry.turn) {
        world_->SetColliderPose(entry.id, collider.WorldPose());
        entry.version = version;
        entry.center = collider.center;
        entry.turn = turn;
    }
    const ColliderShape shape = collider.LocalShape();
    if (force || !SameShape(shape, entry.shape)) {
        world_->SetColliderShape(entry.id, shape);
        entry.shape = shape;
    }
    if (collider.isTrigger != entry.isTrigger) {
        world_->SetColliderTrigger(entry.id, collider.isTrigger);
        entry.isTrigger = collider.isTrigger;
    }
    if (object.layer() != entry.layer && IsValidLayer(object.layer())) {
        world_->SetColliderLayer(entry.id, object.layer());
        entry.layer = object.layer();
    }
    // Has to come last, since it compares the component with the turn and shape stored just above.
    RememberShapeFields(entry, collider);
}

// Handles three cases: a character capsule, which comes with its body; a collider the world
// already has, which is switched on again; and a new one, which is created from its current
// fields.
void PhysicsSystem::EnableCollider(Collider& collider) {
    if (auto* controller = dynamic_cast<CharacterController*>(&collider)) {
        // AddBody may decline, for instance when the object is inactive, so the id is checked
        // again before it is used.
        if (!controller->physicsId_.IsValid()) AddBody(*controller);
        if (controller->physicsId_.IsValid()) world_->SetColliderEnabled(controller->physicsId_, true);
        return;
    }
    if (const auto it = colliders_.find(collider.physicsId_.value); it != colliders_.end()) {
        world_->SetColliderEnabled(it->second.id, true);
        // Steps skip colliders that are off, so moves and edits made meanwhile were not sent.
        // Forcing the sync brings the pose and shape up to date.
        SyncCollider(it->second, collider, true);
        return;
    }
    GameObject& object = *collider.gameObject();
    ColliderEntry entry;
    entry.component = Handle<Collider>(&collider);
    BodyEntry* owner = ResolveBody(object);
    // The body must stand at its transform before the collider is created, because the collider's
    // world pose is turned into one relative to it.
    if (owner) PushBodyPose(*owner);
    entry.body = owner ? owner->id : BodyId{};
    entry.version = collider.transform().Version();
    entry.shape = collider.LocalShape();
    entry.center = collider.center;
    entry.turn = collider.ShapeTurn();
    entry.isTrigger = collider.isTrigger;
    entry.layer = IsValidLayer(object.layer()) ? object.layer() : kDefaultLayer;
    ColliderDesc desc;
    desc.shape = entry.shape;
    desc.pose = collider.WorldPose();
    desc.body = entry.body;
    desc.layer = entry.layer;
    desc.isTrigger = entry.isTrigger;
    entry.id = world_->CreateCollider(desc);
    // Nothing has been stored at this point, so the component keeps no id and the next enable
    // tries to create it afresh.
    if (!entry.id.IsValid()) {
        Log::Warning(collider.Describe() + ": the physics world refused the collider");
        return;
    }
    collider.physicsId_ = entry.id;
    // Done before the entry is copied into the table, so that the stored copy has the remembered
    // fields.
    RememberShapeFields(entry, collider);
    colliders_[entry.id.value] = entry;
    orderStale_ = true;
    // Has the feed report this object's transform changes; the step relies on that to find the
    // colliders that moved.
    if (transformFeed_ >= 0) object.WatchTransform(transformFeed_);
}

// Only switches the collider off. Its entry and id stay, so enabling it again reuses the same
// world collider.
void PhysicsSystem::DisableCollider(Collider& collider) {
    if (!collider.physicsId_.IsValid() || colliders_.count(collider.physicsId_.value) == 0) return;
    world_->SetColliderEnabled(collider.physicsId_, false);
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    const auto it = colliders_.find(collider.physicsId_.value);
    // Character capsules are left alone here; DestroyBodyEntry drops them with their body.
    if (it == colliders_.end() || it->second.capsule) return;
    world_->DestroyCollider(it->second.id);
    colliders_.erase(it);
    orderStale_ = true;
    collider.physicsId_ = {};
}

// Null means that the id has no entry or that its component is gone; callers must check.
Collider* PhysicsSystem::FindCollider(ColliderId id) const {
    const auto it = colliders_.find(id.value);
    return it == colliders_.end() ? nullptr : it->second.component.Get();
}

void PhysicsSystem::OnFixedStep(float stepSeconds) {
    // Bodies before colliders: a body's colliders are placed relative to it.
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        const ObjectId key = it->first;
        BodyEntry& entry = it->second;
        // Moves on before the entry may be destroyed, since erasing it would invalidate the
        // iterator.
        ++it;
        if (!IsCurrent(entry)) {
            DestroyBodyEntry(key);
            continue;
        }
        SyncBody(entry);
    }
    // Colliders: the ones whose object moved or whose fields changed; all of them once bodies or
    // the scene's structure changed (which body a collider belongs to may then differ). The
    // others would find nothing to do.
    const std::uint64_t structure = engine_ ? engine_->scene().StructureVersion() : 0;
    const bool everything = transformFeed_ < 0 || structure != syncedStructure_;
    // Marks the reported colliders first and syncs them in the loop below, so a collider reported
    // several times is still synced once.
    TakeMoved([](ColliderEntry& entry, const Collider&) { entry.moved = true; });
    ForEachCollider([&](ColliderEntry& entry) {
        // Capsules were already updated with their body in SyncBody.
        if (entry.capsule) return;
        const bool moved = entry.moved;
        // Cleared even if the collider turns out to be off; enabling it forces a full sync anyway.
        entry.moved = false;
        Collider* collider = entry.component.Get();
        if (!collider || !collider->IsLive()) return;
        if (everything || moved || entry.resolvedGeneration != bodyGeneration_ || FieldsChanged(entry, *collider)) {
            SyncCollider(entry, *collider, false);
        }
    });
    // Stores the version read before the loop, so a structure change made during the sync leads to
    // another full pass in the next step.
    syncedStructure_ = structure;
    world_->Step(stepSeconds);
    WriteBackDynamicBodies();
    // Must come after the write-back and before the events. Earlier, simulated moves would look
    // like moves by game code; later, a transform changed by a contact handler would be recorded
    // as sent and not reach the world.
    SnapshotVersions();
    DispatchEvents();
}

void PhysicsSystem::WriteBackDynamicBodies() {
    for (auto& [objectId, entry] : bodies_) {
        // Characters, sources and kinematic rigid bodies follow their transforms, so there is
        // nothing to write back for them.
        if (entry.kind != BodyKind::Rigid || entry.isKinematic) continue;
        GameObject* object = entry.object.Get();
        if (!object) continue;
        Transform& t = object->transform();
        const glm::vec3 position = world_->GetBodyPosition(entry.id);
        const glm::quat rotation = world_->GetBodyRotation(entry.id);
        // A resting body leaves its transform untouched, which spares its colliders and children a
        // needless update.
        if (position == t.position() && rotation == t.rotation()) continue;
        t.SetPositionAndRotation(position, rotation);
    }
}

void PhysicsSystem::SnapshotVersions() {
    // What the world holds now matches every transform, the written-back ones included.
    for (auto& [objectId, entry] : bodies_) {
        if (const GameObject* object = entry.object.Get()) entry.version = object->transform().Version();
    }
    // Colliders not reported since the step's sync still hold their version.
    TakeMoved([](ColliderEntry& entry, const Collider& collider) {
        // Takes the changes reported since the sync, including those from the write-back, so they
        // do not count as moves in the next step. Colliders that are off are skipped, as enabling
        // them syncs everything.
        if (collider.IsLive()) entry.version = collider.transform().Version();
    });
    if (transformFeed_ < 0) {
        for (auto& [id, entry] : colliders_) {
            const Collider* collider = entry.component.Get();
            if (collider && collider->IsLive()) entry.version = collider->transform().Version();
        }
    }
}

// Tells whether a collider that was not reported as moved still needs a sync because its own
// fields were edited.
bool PhysicsSystem::FieldsChanged(const ColliderEntry& entry, const Collider& collider) const {
    // (Layer changes come through the transform feed.)
    if (collider.center != entry.center || collider.isTrigger != entry.isTrigger) return true;
    // The quick path compares the raw bytes of the shape fields with the remembered ones, four at
    // a time: 12 bytes are 3 words. Copying with memcpy avoids reading the fields through an
    // unrelated pointer type. A purely bitwise difference, such as 0.0 turned into -0.0, costs one
    // sync that finds the shape equal.
    if (entry.shapeSettled) {
        const auto* now = static_cast<const unsigned char*>(collider.shapeFields_);
        for (std::size_t word = 0; word < collider.shapeFieldBytes_ / 4; ++word) {
            std::uint32_t value;
            std::memcpy(&value, now + 4 * word, 4);
            if (value != entry.shapeBytes[word]) return true;
        }
        return false;
    }
    return collider.ShapeTurn() != entry.turn || !SameShape(collider.LocalShape(), entry.shape);
}

void PhysicsSystem::RememberShapeFields(ColliderEntry& entry, const Collider& collider) {
    // Only while the world holds exactly what the fields give: otherwise (a refused size) the
    // shape is asked for again every step, as the world still has to hear of it.
    entry.shapeSettled = collider.shapeFields_ && collider.shapeFieldBytes_ <= 4 * entry.shapeBytes.size() &&
                         collider.shapeFieldBytes_ % 4 == 0 && collider.ShapeTurn() == entry.turn &&
                         SameShape(collider.LocalShape(), entry.shape);
    // Copied only once the size is known to fit the array and to be a multiple of 4, which the
    // word comparison in FieldsChanged relies on.
    if (entry.shapeSettled) std::memcpy(entry.shapeBytes.data(), collider.shapeFields_, collider.shapeFieldBytes_);
}

PhysicsSystem::ColliderEntry* PhysicsSystem::FindEntry(std::uint32_t id) {
    const auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : &it->second;
}

template <class F>
void PhysicsSystem::TakeMoved(F&& f) {
    if (transformFeed_ < 0) return;
    for (const ObjectId id : engine_->scene().TakeTransformChanges(transformFeed_)) {
        const auto* object = static_cast<const GameObject*>(Object::Resolve(id));  // the feed holds objects only
        // The object may have been destroyed after its change was reported.
        if (!object) continue;
        // One object can carry several colliders, and each of them with an entry is passed on,
        // character capsules included.
        for (const auto& component : object->components()) {
            const Collider* collider = ComponentAs<Collider>(component.get());
            if (!collider || !collider->physicsId_.IsValid()) continue;
            if (ColliderEntry* entry = FindEntry(collider->physicsId_.value)) f(*entry, *collider);
        }
    }
}

// Visits the entries through a cached pointer list that is rebuilt only when stale. The callback
// may add or drop entries, which would break a plain loop over the table.
template <class F>
void PhysicsSystem::ForEachCollider(F&& f) {
    const auto refresh = [this] {
        if (!orderStale_) return;
        order_.clear();
        for (auto& [id, entry] : colliders_) order_.push_back(&entry);
        orderStale_ = false;
    };
    refresh();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // Copied before the call, because the callback may drop this very entry.
        const std::uint32_t id = order_[i]->id.value;
        f(*order_[i]);
        if (orderStale_) {
            // Made or dropped an entry: go on after the one just visited.
            refresh();
            // Finds the first entry with a higher id, which requires the list to be in rising id
            // order. With ids 2, 5, 9, if visiting 5 drops it and adds 7, the list becomes 2, 7,
            // 9; the search gives index 1, i is set to 0 and the loop's increment lands on 7. For
            // index 0 the unsigned value wraps and the increment brings it back to 0.
            const auto next = std::upper_bound(order_.begin(), order_.end(), id,
                                               [](std::uint32_t v, const ColliderEntry* e) { return v < e->id.value; });
            i = static_cast<std::size_t>(next - order_.begin()) - 1;
        }
    }
}

void PhysicsSystem::DispatchEvents() {
    // Works on a copy, so handlers that change the world do not disturb the loop.
    const std::vector<ContactEvent> events = world_->Events();
    for (const ContactEvent& event : events) {
        // Looked up again for each event, since a handler of an earlier one may have removed the
        // collider.
        Collider* first = FindCollider(event.first);
        Collider* second = FindCollider(event.second);
        if (!first || !second) continue;
        // A contact whose collider went off before dispatch (an earlier contact's handler) is gone;
        // one that goes off while this contact is being told still reaches the other side.
        if (!first->IsLive() || !second->IsLive()) continue;
        Deliver(event.type, *first, *second);
        Deliver(event.type, *second, *first);
    }
}

// Tells all components of the object, not just the collider, and passes the other side's collider.
// The list is taken once, so a component added by a handler is not told about this contact.
void PhysicsSystem::Deliver(ContactEventType type, Collider& self, Collider& other) {
    for (Component* component : ComponentsOf(*self.gameObject())) {
        // A handler may have hidden either side's object: nothing more is told then. Switching a
        // collider off (the patrol does it to the waypoint it reached) does not stop the telling.
        if (!self.gameObject()->activeInHierarchy() || !other.gameObject()->activeInHierarchy()) return;
        switch (type) {
        case ContactEventType::TriggerEnter:
            component->OnTriggerEnter(other);
            break;
        case ContactEventType::TriggerLeave:
            component->OnTriggerExit(other);
            break;
        case ContactEventType::CollisionBegin:
            component->OnCollisionEnter(other);
            break;
        }
    }
}

// Keeps the order of the hits, so with firstOnly the result is the nearest collider that belongs
// to a component.
std::vector<RaycastHit> PhysicsSystem::ToHits(const std::vector<RayHit>& hits, bool firstOnly) const {
    std::vector<RaycastHit> result;
    for (const RayHit& hit : hits) {
        Collider* collider = FindCollider(hit.collider);
        if (!collider) continue;  // made through world() directly, not by a component
        result.push_back(RaycastHit{collider, hit.point, hit.normal, hit.distance});
        if (firstOnly) break;
    }
    return result;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask) const {
    if (const auto hit = world_->RayCast(origin, direction, maxDistance, layerMask)) {
        if (Collider* collider = FindCollider(hit->collider)) {
            return RaycastHit{collider, hit->point, hit->normal, hit->distance};
        }
        // The nearest collider has no component, so the ray is cast again for all hits and the
        // first with a component is taken: with such a collider at 2 and a component's at 5, the
        // answer is the one at 5. The second cast is paid for only in this case.
        const std::vector<RaycastHit> hits =
            ToHits(world_->RayCastAll(origin, direction, maxDistance, layerMask), true);
        if (!hits.empty()) return hits.front();
    }
    return std::nullopt;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, std::uint32_t layerMask) const {
    return ToHits(world_->RayCastAll(origin, direction, maxDistance, layerMask), false);
}

// Casts a ray through the screen point and tells the live components of the object it hits.
// Nothing happens without an engine or a main camera.
std::optional<RaycastHit> PhysicsSystem::TapAt(const glm::vec2& screenPixels) {
    if (!engine_) return std::nullopt;
    const Camera* camera = Camera::Main(engine_->scene());
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPixels, engine_->screen());
    // The ray covers the depth between the clip planes: near 0.3 and far 1000 give 999.7. If the
    // planes leave no positive depth, the ray is unlimited.
    const float reach = camera->farClipPlane - camera->nearClipPlane;
    const auto hit = Raycast(ray.origin, ray.direction, reach > 0.0f ? reach : kInfiniteDistance);
    if (!hit) return std::nullopt;
    for (Component* component : ComponentsOf(*hit->collider->gameObject())) {
        // Checked right before each call, because an earlier handler may have switched the
        // component off.
        if (component->IsLive()) component->OnMouseDown();
    }
    return hit;
}

}  // namespace engine
