#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class CharacterController;
class Collider;
class Component;
class Engine;
class GameObject;
class PhysicsWorld;
class Rigidbody;

// One hit of a ray cast through the PhysicsSystem. `collider` is valid until the end of the
// calling step.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The engine's physics: owns the PhysicsWorld and keeps it in step with the scene's colliders and
// bodies. Add it to the engine before the scene is built (components already live when it is
// added are picked up then).
//
// Bodies: a Rigidbody or CharacterController makes its object a body while the object is active
// in hierarchy; so does any component that also derives from KinematicBodySource (a kinematic
// body). On one object a CharacterController wins over a Rigidbody, which wins over a source.
// A collider belongs to the body on its own object or its nearest ancestor, else it is static.
//
// Each physics step (OnFixedStep): bodies and colliders are brought up to date with their
// components (teleports and kinematic motion from transform writes, static colliders moved,
// shapes, trigger flags and layers), the world steps once, dynamic bodies write their objects'
// poses, and then the step's contacts are delivered in the world's order (enters, leaves,
// collision begins, each by collider ids): OnTriggerEnter, OnTriggerExit or OnCollisionEnter
// goes to every component, enabled or not, of each of the two colliders' own objects (not their
// ancestors), with the other collider as argument. A delivery is skipped once either collider
// has stopped being live (a handler disabled or hid it); destruction is deferred, so a collider
// that a handler destroys still takes part until the frame's destruction phase.
class PhysicsSystem final : public EngineModule {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    [[nodiscard]] PhysicsWorld& world() { return *world_; }
    [[nodiscard]] const PhysicsWorld& world() const { return *world_; }

    void OnAdded(Engine& engine) override;
    void OnFixedStep(float stepSeconds) override;

    // The nearest solid live collider on the ray within `maxDistance` whose object's layer is in
    // `layerMask`; triggers and colliders containing the origin are never hit. The direction may
    // have any non-zero length. Transforms, shapes and layers count as of the last physics step;
    // colliders enabled, disabled or hidden since then count at once.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance = kInfiniteDistance,
                                                    std::uint32_t layerMask = Layers::kDefaultRaycastMask) const;
    // Every such hit, nearest first.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                     float maxDistance = kInfiniteDistance,
                                                     std::uint32_t layerMask = Layers::kDefaultRaycastMask) const;

    // A tap at a screen point (pixels, origin bottom-left): casts from the main camera through
    // the point up to its far plane (default mask, solid colliders) and calls OnMouseDown on the
    // live components of the hit collider's object. Returns the hit, or none (no main camera or
    // nothing hit).
    std::optional<RaycastHit> TapAt(const glm::vec2& screenPixels);

    // The component of a world collider id, or null.
    [[nodiscard]] Collider* FindCollider(ColliderId id) const;
    // The component that makes `object` a body (see above), or null.
    [[nodiscard]] static Component* BodyOwnerOf(const GameObject& object);

    // Engine side, from the components.
    void EnableCollider(Collider& collider);
    void DisableCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Component& owner);
    void RemoveBody(Component& owner);
    [[nodiscard]] BodyId BodyOf(const Component& owner) const;
    // Pushes the owner's transform to its body when code wrote it since the last sync.
    void SyncBodyPose(const Component& owner);
    // The owner's transform and body agree now (after the component moved both).
    void MarkBodySynced(const Component& owner);
    void ApplyRigidbodySettings(const Rigidbody& body);

private:
    enum class BodyKind { Rigid, Character, Source };

    struct BodyEntry {
        Handle<GameObject> object;
        Handle<Component> owner;
        BodyKind kind = BodyKind::Source;
        BodyId id;
        std::uint64_t version = 0;
        BodyId ignoredBy;  // the character carrying this body
        // As last applied to the world.
        float mass = 1.0f;
        bool useGravity = true;
        bool isKinematic = true;
        bool freezeRotation = false;
        ColliderShape capsule;
        float stepOffset = 0.0f;
        float slopeLimit = 0.0f;
        float skinWidth = 0.0f;
        int layer = 0;
        // The carrier is looked up again only when bodies or the scene's structure changed.
        std::uint64_t carrierGeneration = 0;
        std::uint64_t carrierStructure = 0;
        // Whether the owner still makes the body, as of the scene structure it was checked at.
        mutable std::uint64_t ownerStructure = 0;
        mutable bool ownerIsCurrent = false;
    };

    struct ColliderEntry {
        Handle<Collider> component;
        ColliderId id;
        bool capsule = false;  // a character's own capsule, kept by its body
        BodyId body;
        std::uint64_t version = 0;
        ColliderShape shape;
        glm::vec3 center{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
        bool isTrigger = false;
        int layer = 0;
        // What the body was last resolved from (see SyncCollider).
        std::uint64_t resolvedGeneration = 0;
        std::uint64_t resolvedVersion = 0;
        std::size_t resolvedComponents = 0;
        bool moved = false;  // its object's pose changed since the last sync (the transform feed)
        // The collider's shape fields as of the last sync, when they gave the shape and turn held.
        std::array<std::uint32_t, 4> shapeBytes{};
        bool shapeSettled = false;
    };

    BodyEntry* FindBodyEntry(const GameObject& object);
    BodyEntry* CreateBodyEntry(GameObject& object, Component& owner);
    void DestroyBodyEntry(ObjectId objectId);
    [[nodiscard]] bool IsCurrent(const BodyEntry& entry) const;
    BodyEntry* ResolveBody(GameObject& object);
    void PushBodyPose(BodyEntry& entry);
    void SyncBody(BodyEntry& entry);
    void SyncCharacterShape(BodyEntry& entry, const CharacterController& controller);
    void SyncCarrier(BodyEntry& entry);
    void SyncCollider(ColliderEntry& entry, Collider& collider, bool force);
    // Whether a live collider's own fields (centre, shape, trigger flag, layer) differ from what
    // the world holds.
    [[nodiscard]] bool FieldsChanged(const ColliderEntry& entry, const Collider& collider) const;
    static void RememberShapeFields(ColliderEntry& entry, const Collider& collider);
    // Marks the collider entries of the objects the transform feed reports; calls `f` on each.
    template <class F>
    void TakeMoved(F&& f);
    ColliderEntry* FindEntry(std::uint32_t id);
    // Visits every collider entry in id order; entries made or dropped by `f` are handled.
    template <class F>
    void ForEachCollider(F&& f);
    void WriteBackDynamicBodies();
    void SnapshotVersions();
    void DispatchEvents();
    void Deliver(ContactEventType type, Collider& self, Collider& other);
    [[nodiscard]] std::vector<RaycastHit> ToHits(const std::vector<RayHit>& hits, bool firstOnly) const;

    std::unique_ptr<PhysicsWorld> world_;
    Engine* engine_ = nullptr;
    std::map<std::uint32_t, ColliderEntry> colliders_;  // by world collider id
    std::vector<ColliderEntry*> order_;                 // colliders_ in id order, for the steps
    bool orderStale_ = true;
    std::map<ObjectId, BodyEntry> bodies_;              // by the body's object
    std::uint64_t bodyGeneration_ = 1;                  // bumped when a body is made or dropped
    int transformFeed_ = -1;                            // of the scene: colliders' objects that moved
    std::uint64_t syncedStructure_ = 0;                 // the scene's structure at the last step
};

}  // namespace engine
