#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeKey.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
struct TypeInfo;

// A node of the scene tree. Owned by its Scene; children are kept in authored order.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    [[nodiscard]] Scene& scene() const { return *scene_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    // Own flag, and own flag of it and every ancestor.
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const;
    // Setting the value it already has does nothing; a real change runs the show or hide steps
    // of the subtree.
    void SetActive(bool active);

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] GameObject* GetChild(int index) const;
    // The direct child with that name, active or not.
    [[nodiscard]] GameObject* FindChild(std::string_view childName) const;
    // A descendant by relative path "A/B/C", active or not.
    [[nodiscard]] GameObject* FindByPath(std::string_view relativePath) const;
    [[nodiscard]] int siblingIndex() const;
    // Reparents; the world pose is kept when worldPositionStays (else the local pose is kept).
    // null detaches to the root.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;
    // "/Root/Child/Leaf".
    [[nodiscard]] std::string Path() const;

    // Components in attachment order.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    // Deferred to the frame's destruction phase.
    void RemoveComponent(Component& component);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // On this object or its nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    // On this object and its descendants; inactive descendants only when includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    [[nodiscard]] Component* GetComponent(const TypeInfo& type) const;

    // Survives scene loads with its subtree (roots only).
    void SetSurvivesSceneLoad(bool survives);
    [[nodiscard]] bool survivesSceneLoad() const { return survives_; }
    // Hidden service object: survives loads and is never found by searches.
    void SetHiddenService(bool hidden);
    [[nodiscard]] bool isHiddenService() const { return hiddenService_; }
    // Outside the live scene: a template or an object still being loaded.
    [[nodiscard]] bool isDetached() const { return detached_; }
    [[nodiscard]] bool isTemplate() const { return template_; }
    [[nodiscard]] bool isDestroyPending() const { return destroyPending_; }
    [[nodiscard]] uint64_t creationOrder() const { return order_; }
    // Reports changes of this object's world pose (its own transform or an ancestor's) and of its
    // layer to one of the scene's transform feeds (Scene::AddTransformFeed).
    void WatchTransform(int feed) { transformFeeds_ |= static_cast<uint8_t>(1u << feed); }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    void CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool survives_ = false;
    bool hiddenService_ = false;
    bool detached_ = false;
    bool template_ = false;
    bool destroyPending_ = false;
    uint8_t transformFeeds_ = 0;  // bit per feed of the scene
    uint64_t order_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

// The component as a T, or null. Decided by the component's registered type, which remembers the
// answer per target type, so a hot look-up costs a table read instead of a dynamic_cast (whose
// misses compare type names); unregistered components and interface types still cast.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        const TypeInfo* type = component->Type();
        if (!type) return dynamic_cast<T*>(component);
        const std::size_t key = TypeKeyOf<T>();
        std::uint8_t known = type->KnownIsA(key);
        if (known == 0) {
            const bool isA = dynamic_cast<T*>(component) != nullptr;
            type->RememberIsA(key, isA);
            known = isA ? 1 : 2;
        }
        return known == 1 ? static_cast<T*>(component) : nullptr;
    } else {
        // An interface beside Component: the cast adjusts the pointer, so only misses are spared.
        const TypeInfo* type = component->Type();
        if (!type) return dynamic_cast<T*>(component);
        const std::size_t key = TypeKeyOf<T>();
        const std::uint8_t known = type->KnownIsA(key);
        if (known == 2) return nullptr;
        T* typed = dynamic_cast<T*>(component);
        if (known == 0) type->RememberIsA(key, typed != nullptr);
        return typed;
    }
}

template <class T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<T>(const_cast<Component*>(component));
}

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T()), nullptr));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* typed = ComponentAs<T>(component.get()); typed && !component->destroyed_) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_)
        if (auto* typed = ComponentAs<T>(component.get()); typed && !component->destroyed_)
            result.push_back(typed);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponentsInChildren(all, includeInactive);
    for (Component* component : all)
        if (auto* typed = ComponentAs<T>(component)) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponentsInChildren(all, includeInactive);
    std::vector<T*> result;
    for (Component* component : all)
        if (auto* typed = ComponentAs<T>(component)) result.push_back(typed);
    return result;
}

}  // namespace engine
