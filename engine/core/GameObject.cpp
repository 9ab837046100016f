/*
 * Keeps one scene object's tree links, flags and components, and tells the scene about changes
 * that reach beyond the object itself. Tree links are plain pointers in both directions, so
 * SetParent updates both sides together. Detached objects take the same edits but skip the
 * structure and activation notices. activeInHierarchy, IsChildOf and Path walk the parent links
 * upwards, so their cost grows with depth.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    scene_->MarkTagsChanged();
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    // Objects that no feed watches have a zero mask and skip the notice.
    if (transformFeeds_) scene_->NoteTransformChanged(*this);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before and after the flip because an inactive ancestor can mask it: under a hidden
    // parent the own flag may go from false to true, yet both readings are false and
    // OnActiveChanged is not called.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    scene_->MarkLivenessChanged();
    const bool nowActive = activeInHierarchy();
    if (wasActive == nowActive || detached_) return;
    scene_->OnActiveChanged(*this, nowActive);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* child : children_)
        if (child->name_ == childName) return child;
    return nullptr;
}

// Follows the first child matching each part and never backtracks to a later sibling of the same
// name. Empty parts are skipped, so "A//B/" resolves like "A/B", and an empty path returns this
// object.
GameObject* GameObject::FindByPath(std::string_view relativePath) const {
    const GameObject* current = this;
    while (!relativePath.empty()) {
        const std::size_t slash = relativePath.find('/');
        const std::string_view part = relativePath.substr(0, slash);
        if (!part.empty()) {
            current = current->FindChild(part);
            if (!current) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        relativePath.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A parent inside this object's own subtree would close a loop, and walks up parent_ would
    // never reach null.
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Warning("object " + Path() + ": cannot be parented under itself or its descendant");
        return;
    }
    if (newParent && newParent->detached_ != detached_) {
        Log::Warning("object " + Path() + ": cannot move between the scene and a template");
        return;
    }
    // The world pose and active state depend on the ancestors, so they must be read before the
    // links change.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    transform_.Invalidate();
    if (!detached_) scene_->MarkStructureChanged();

    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        // Divides out the new parent's scale per axis: world scale 6 under a parent of scale 2
        // gives local 3. A zero parent axis cannot be divided out, so the world value is used as
        // it is.
        for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
        transform_.SetLocalScale(local);
    } else {
        transform_.Touch();
    }
    const bool nowActive = activeInHierarchy();
    if (!detached_ && wasActive != nowActive) scene_->OnActiveChanged(*this, nowActive);
}

std::string GameObject::Path() const {
    std::string path;
    for (const GameObject* o = this; o; o = o->parent_) path = "/" + o->name_ + path;
    return path;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return Attach(type.create(), &type);
}

// Takes ownership and fills in the back pointer, type and order before OnComponentAdded, so the
// scene sees a complete component. Without a given type, the registry is asked by the dynamic type
// of the object.
Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->type_ = type ? type : TypeRegistry::Instance().Find(std::type_index(typeid(*raw)));
    raw->order_ = scene_->NextOrder();
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(*raw);
    return raw;
}

void GameObject::RemoveComponent(Component& component) { scene_->Destroy(component); }

// Matches the type itself or one of its bases by walking the base chain. A component without a
// registered type has no chain and is not found here.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (component->destroyed_) continue;
        for (const TypeInfo* t = component->type_; t; t = t->base)
            if (t == &type) return component.get();
    }
    return nullptr;
}

// Appends in depth-first order, this object's components before its children's, which decides what
// GetComponentInChildren returns first. Unless inactive objects are included, an inactive one ends
// its whole branch.
void GameObject::CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : components_)
        if (!component->destroyed_) out.push_back(component.get());
    for (const GameObject* child : children_) child->CollectComponentsInChildren(out, includeInactive);
}

void GameObject::SetSurvivesSceneLoad(bool survives) {
    if (parent_ && survives) {
        Log::Warning("object " + Path() + ": only root objects survive scene loads");
        return;
    }
    survives_ = survives;
}

void GameObject::SetHiddenService(bool hidden) {
    hiddenService_ = hidden;
    if (!detached_) scene_->MarkStructureChanged();
    if (hidden) survives_ = true;
}

}  // namespace engine
