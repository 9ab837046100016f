#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;
struct TypeInfo;

// The live world: every scene object in creation order, the templates kept outside it, and the
// lifecycle bookkeeping (start queue, pending destructions, per-hook dispatch lists).
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] Engine& engine() const { return engine_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A new active object in the live scene (under `parent` when given, appended last).
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // A new object outside the live scene: no hooks run until Attach. Used by loaders.
    GameObject* CreateDetached(std::string name, GameObject* parent = nullptr);
    // Marks a detached subtree as a template: never found, updated or drawn; copied with Instantiate.
    void MarkTemplate(GameObject& root);
    // Moves a detached subtree into the live scene under `parent` (root when null) and runs the
    // creation and enable steps of its live components.
    void Attach(GameObject& root, GameObject* parent = nullptr);
    // Moves several detached roots into the scene as one load: creation and enable steps run in
    // priority order, then scene order, before any start step.
    void AttachLoaded(const std::vector<GameObject*>& roots);
    // Frees a detached subtree without running any hook (a failed load).
    void DiscardDetached(GameObject& root);
    // The same for many roots in one pass over the scene's storage.
    void DiscardDetached(const std::vector<GameObject*>& roots);

    // Copy of an object tree (template or live) with the source's own active flag, at its stored
    // pose or at the given one, optionally under a parent; references inside the copy point into it.
    GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);

    // Deferred destruction, carried out in the frame's destruction phase (after `delaySeconds`
    // of game time when given).
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);

    // Searches skip inactive objects, templates and hidden service objects; "first" is the
    // earliest created.
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const;
    // Path "/A/B" or "A/B" from a root, active or not (tools, input scripts, tests).
    [[nodiscard]] GameObject* FindByPath(std::string_view path) const;
    // Every live-scene object with that name, active or not.
    [[nodiscard]] std::vector<GameObject*> FindAllByName(std::string_view name, bool includeInactive = true) const;
    [[nodiscard]] std::vector<GameObject*> Roots() const;
    [[nodiscard]] const std::vector<GameObject*>& Objects() const { return objects_; }
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }

    // Changes whenever live objects or their components come or go, or an object changes
    // parent: what systems that keep lists of the scene compare.
    [[nodiscard]] uint64_t StructureVersion() const { return structureVersion_; }
    // Changes whenever an object's own active flag changes or a component becomes live or stops
    // being live.
    [[nodiscard]] uint64_t LivenessVersion() const { return livenessVersion_; }
    // Every component that is a T on a live-scene object, active or not, in scene order
    // (objects by creation, then components by attachment), kept until the structure changes.
    // A component destroyed since the last change stays listed until the destruction phase
    // frees it: callers skip those with IsDestroyed() and the inactive ones with IsLive().
    template <class T>
    [[nodiscard]] const std::vector<T*>& ComponentsOfType();

    // Push-based change tracking of placements: a feed collects the objects, among those that
    // watch it (GameObject::WatchTransform), whose world pose may have changed since it was last
    // read, or whose layer changed, so a system visits only what moved. A pose change is
    // reported again only after the pose has been read; an object can appear more than once, or
    // be gone (its id no longer resolves) by then.
    static constexpr int kMaxTransformFeeds = 8;
    int AddTransformFeed();
    [[nodiscard]] std::vector<ObjectId> TakeTransformChanges(int feed);
    void NoteTransformChanged(const GameObject& object);

    // Frame phases (called by Engine).
    void RunStartQueue();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunGUI();
    // The component whose OnGUI is running; null outside the GUI pass.
    [[nodiscard]] const Component* GuiCaller() const { return guiCaller_; }
    void ProcessDestroys();
    // Scene unload: disable steps of every non-surviving object while all still exist, then the
    // destroy steps, then the objects are freed. Templates go too.
    void UnloadAllButSurvivors();
    // Application quit: quit step of live components, then disable and destroy of everything.
    void Shutdown();

    // Engine side, from GameObject and Component.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnEnabledChanged(Component& component);
    void MarkDispatchDirty() { dispatchDirty_ = true; }
    void MarkLivenessChanged() { ++livenessVersion_; }
    void MarkTagsChanged() { ++tagVersion_; }
    void MarkStructureChanged() {
        dispatchDirty_ = true;
        ++structureVersion_;
    }
    [[nodiscard]] uint64_t NextOrder() { return nextOrder_++; }

private:
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double due = 0.0;
    };

    void Activate(GameObject& object);
    void ActivateComponent(Component& component);
    void Deactivate(GameObject& object);
    void DeactivateComponent(Component& component);
    void QueueStart(Component& component);
    void RebuildDispatch();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    void FreeObjects(const std::vector<GameObject*>& doomed);
    GameObject* NewObject(std::string name, GameObject* parent, bool detached);
    GameObject* CloneTree(const GameObject& source, GameObject* parent, RefRemap& remap,
                          std::vector<std::pair<const Component*, Component*>>& copies);
    [[nodiscard]] bool Searchable(const GameObject& object) const;

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> storage_;  // live and detached
    std::vector<GameObject*> objects_;                    // live scene objects, creation order
    std::vector<Handle<Component>> startQueue_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Component*> updateList_, fixedList_, lateList_, guiList_;
    const Component* guiCaller_ = nullptr;
    bool dispatchDirty_ = true;
    uint64_t nextOrder_ = 1;
    uint64_t structureVersion_ = 1;
    uint64_t livenessVersion_ = 1;
    uint64_t tagVersion_ = 1;
    // Live objects by tag (active or not, creation order), kept while no object comes, goes or
    // changes its tag; searches filter them for being searchable.
    struct TagList {
        uint64_t structure = 0;
        uint64_t tags = 0;
        std::vector<GameObject*> objects;
    };
    mutable std::unordered_map<std::string, TagList> tagLists_;
    [[nodiscard]] const std::vector<GameObject*>& TaggedObjects(std::string_view tag) const;

    struct TypedListBase {
        virtual ~TypedListBase() = default;
        uint64_t version = 0;
    };
    template <class T>
    struct TypedList final : TypedListBase {
        std::vector<T*> items;
    };
    std::vector<std::unique_ptr<TypedListBase>> typedLists_;  // by TypeKeyOf<T>
    std::vector<std::vector<ObjectId>> transformFeeds_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
const std::vector<T*>& Scene::ComponentsOfType() {
    const std::size_t key = TypeKeyOf<T>();
    if (key >= typedLists_.size()) typedLists_.resize(key + 1);
    if (!typedLists_[key]) typedLists_[key] = std::make_unique<TypedList<T>>();
    auto& list = static_cast<TypedList<T>&>(*typedLists_[key]);
    if (list.version != structureVersion_) {
        list.items.clear();
        for (GameObject* object : objects_)
            for (const auto& component : object->components())
                if (T* typed = ComponentAs<T>(component.get()); typed && !component->IsDestroyed())
                    list.items.push_back(typed);
        list.version = structureVersion_;
    }
    return list.items;
}

template <class T>
T* Scene::FindObjectOfType() const {
    for (GameObject* object : objects_) {
        if (!Searchable(*object)) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> result;
    for (GameObject* object : objects_) {
        if (!Searchable(*object)) continue;
        for (T* found : object->GetComponents<T>()) result.push_back(found);
    }
    return result;
}

}  // namespace engine
