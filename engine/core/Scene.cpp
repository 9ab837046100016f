/*
 * Owns the game objects of a scene and drives their components through their lifecycle. storage_
 * holds every object, while objects_ lists only those attached to the scene; detached ones are
 * prepared, then attached or discarded. Attaching leads to Awake, OnActivatedInHierarchy and
 * OnEnable, with Start queued for RunStartQueue, and the Run methods then call components that are
 * live and started. Destroy only records a request, which ProcessDestroys carries out later. Hooks
 * may call back into the scene, so loops work on copied lists and flags are set before the hook
 * they guard.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace engine {
namespace {

// A component without type information sorts as priority 0 and, through HooksOf, is entered in
// every dispatch list.
int PriorityOf(const Component& c) { return c.Type() ? c.Type()->priority : 0; }
uint32_t HooksOf(const Component& c) { return c.Type() ? c.Type()->hooks : kHookAll; }

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // The raw pointers go before the objects they point to. This body calls no hooks itself;
    // Shutdown is the path that runs OnApplicationQuit and OnDestroy.
    objects_.clear();
    storage_.clear();
}

// Common path for both kinds of object. storage_ takes ownership in either case, but only an
// attached object enters objects_, so a detached one is not seen by dispatch or searches. Nothing
// is activated here: components are woken as they are added, or by a later Attach.
GameObject* Scene::NewObject(std::string name, GameObject* parent, bool detached) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->order_ = nextOrder_++;
    raw->detached_ = detached;
    storage_.push_back(std::move(object));
    if (parent) {
        raw->parent_ = parent;
        // An object created below a template becomes part of it, so AttachLoaded will skip it as
        // well.
        raw->template_ = parent->template_;
        parent->children_.push_back(raw);
        raw->transform_.Invalidate();
    }
    if (!detached) {
        objects_.push_back(raw);
        MarkStructureChanged();
    }
    return raw;
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    // An attached object must not hang below a detached one, so it becomes a root instead.
    if (parent && parent->detached_) {
        Log::Warning("scene: cannot create " + name + " under the detached object " + parent->Path());
        parent = nullptr;
    }
    return NewObject(std::move(name), parent, false);
}

GameObject* Scene::CreateDetached(std::string name, GameObject* parent) {
    // The opposite mix is refused too: below an attached parent the new object is left without a
    // parent.
    if (parent && !parent->detached_) parent = nullptr;
    return NewObject(std::move(name), parent, true);
}

// Lists a parent before its children, depth first, and appends to out, so several subtrees can
// share one list.
void Scene::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (GameObject* child : root.children_) CollectSubtree(*child, out);
}

// Marks the objects present now; AttachLoaded then leaves them detached, while Attach clears the
// mark.
void Scene::MarkTemplate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) o->template_ = true;
}

// Moves a detached subtree into the scene. A detached parent is ignored and root then becomes a
// scene root.
void Scene::Attach(GameObject& root, GameObject* parent) {
    if (!root.detached_) {
        Log::Warning("scene: " + root.Path() + " is already in the scene");
        return;
    }
    if (root.parent_) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is listed before any hook runs, so an Awake can already find its siblings
    // and children.
    for (GameObject* o : subtree) {
        o->detached_ = false;
        o->template_ = false;
        objects_.push_back(o);
    }
    if (parent && !parent->detached_) {
        root.parent_ = parent;
        parent->children_.push_back(&root);
    }
    root.transform_.Invalidate();
    MarkStructureChanged();
    // Asked only after the parent link is made, so the answer is for the object's final place. If
    // it is inactive, its components wait for a later Activate.
    if (root.activeInHierarchy()) Activate(root);
}

// Brings in a group of loaded roots in two passes: first all objects are listed, then their
// components are activated across the whole group by priority. An Awake can therefore find objects
// from any root of the group. Activate, in contrast, goes object by object in component order.
void Scene::AttachLoaded(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> all;
    for (GameObject* root : roots) {
        if (!root->detached_) continue;
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        for (GameObject* o : subtree) {
            if (o->template_) continue;
            o->detached_ = false;
            objects_.push_back(o);
            all.push_back(o);
        }
    }
    MarkStructureChanged();
    std::vector<Component*> components;
    for (GameObject* o : all) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components_) components.push_back(c.get());
    }
    // Higher priorities come first, and the stable sort keeps load order among equals.
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return PriorityOf(*a) > PriorityOf(*b); });
    for (Component* c : components) {
        // An earlier component's hook may have hidden this object since the list was gathered; its
        // remaining steps then wait until it is shown again.
        if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) continue;
        ActivateComponent(*c);
    }
}

void Scene::DiscardDetached(GameObject& root) { DiscardDetached(std::vector<GameObject*>{&root}); }

// Frees unattached subtrees without running OnDisable or OnDestroy. Roots that are already
// attached are skipped. Each root is unlinked from its parent first, because FreeObjects does not
// touch child lists.
void Scene::DiscardDetached(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        if (!root->detached_) continue;
        if (root->parent_) std::erase(root->parent_->children_, root);
        root->parent_ = nullptr;
        root->transform_.Invalidate();
        CollectSubtree(*root, doomed);
    }
    FreeObjects(doomed);
}

// Takes a component through up to three steps, each behind its own flag, so a call after an
// interruption resumes where the last one stopped. A disabled component still gets Awake and
// OnActivatedInHierarchy, but neither OnEnable nor a queued Start until OnEnabledChanged sees it
// enabled.
void Scene::ActivateComponent(Component& c) {
    GameObject& o = *c.gameObject_;
    if (!c.awoken_) {
        // Set before the call, so a hook that hides and shows the object again does not run Awake
        // twice.
        c.awoken_ = true;
        c.Awake();
        if (!o.activeInHierarchy() || c.destroyed_) return;
    }
    if (!c.hierarchyActive_) {
        c.hierarchyActive_ = true;
        c.OnActivatedInHierarchy();
        if (!o.activeInHierarchy()) return;
    }
    // Both flags are read again here: OnActivatedInHierarchy may have disabled the component, or
    // enabled it, in which case OnEnabledChanged has already sent OnEnable.
    if (c.enabled_ && !c.liveNotified_) {
        c.liveNotified_ = true;
        ++livenessVersion_;
        QueueStart(c);
        c.OnEnable();
    }
}

void Scene::Activate(GameObject& object) {
    // A copy, because a hook may add components and change the vector; those are activated through
    // OnComponentAdded.
    std::vector<Component*> components;
    for (auto& c : object.components_) components.push_back(c.get());
    for (Component* c : components) {
        // Hidden during one of its own steps: the rest waits for the next show.
        if (!object.activeInHierarchy()) return;
        if (!c->destroyed_) ActivateComponent(*c);
    }
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) {
        if (!object.activeInHierarchy()) return;
        // A hook may have moved the child elsewhere since the copy was taken. A child switched off
        // itself keeps its whole subtree inactive.
        if (child->activeSelf_ && child->parent_ == &object) Activate(*child);
    }
}

// Undoes ActivateComponent in reverse order. awoken_ stays set, so showing the object again does
// not repeat Awake. Where a flag is already clear its step is skipped, so inactive components may
// be passed in.
void Scene::DeactivateComponent(Component& c) {
    if (c.liveNotified_) {
        c.liveNotified_ = false;
        ++livenessVersion_;
        c.OnDisable();
    }
    if (c.hierarchyActive_) {
        c.hierarchyActive_ = false;
        c.StopAllCoroutines();
        c.OnDeactivatedInHierarchy();
    }
}

// Unlike Activate, this does not stop when a hook changes the object's state midway. Components of
// the object come before those of its children.
void Scene::Deactivate(GameObject& object) {
    std::vector<Component*> components;
    for (auto& c : object.components_) components.push_back(c.get());
    for (Component* c : components) DeactivateComponent(*c);
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children)
        if (child->activeSelf_ && child->parent_ == &object) Deactivate(*child);
}

void Scene::OnComponentAdded(Component& component) {
    MarkStructureChanged();
    GameObject& o = *component.gameObject_;
    // Components on a detached or hidden object stay untouched until Attach or Activate reaches
    // them.
    if (o.detached_ || !o.activeInHierarchy()) return;
    ActivateComponent(component);
}

void Scene::OnActiveChanged(GameObject& object, bool nowActive) {
    if (nowActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Scene::OnEnabledChanged(Component& c) {
    if (c.enabled_) {
        // Before Awake, or while the object is hidden, enabling does nothing here;
        // ActivateComponent reads enabled_ when its turn comes.
        if (c.awoken_ && c.hierarchyActive_ && !c.liveNotified_ && c.gameObject_->activeInHierarchy()) {
            c.liveNotified_ = true;
        ++livenessVersion_;
            QueueStart(c);
            c.OnEnable();
        }
    } else if (c.liveNotified_) {
        c.liveNotified_ = false;
        ++livenessVersion_;
        c.OnDisable();
    }
}

// Start runs once in a component's life, hence started_; startQueued_ prevents a second entry when
// it is disabled and enabled again before the pass. The queue holds handles, so a component freed
// in the meantime is skipped.
void Scene::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(Handle<Component>(&c));
}

void Scene::RunStartQueue() {
    // Priority order among what was queued before the pass; what becomes live during the pass is
    // appended and started in the same pass.
    std::stable_sort(startQueue_.begin(), startQueue_.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
        const Component* ca = a.Get();
        const Component* cb = b.Get();
        return (ca ? PriorityOf(*ca) : 0) > (cb ? PriorityOf(*cb) : 0);
    });
    // Goes by index because Start may queue more components, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the live test, so a component disabled before its Start leaves the queue
        // and can be queued again when next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->liveNotified_ || c->destroyed_) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

// Sorts all components of attached objects by descending priority, then by ascending order_, and
// enters each in the list of every hook it has. Inactive ones are included, since the Run methods
// test for that at call time; switching a component on or off therefore needs no rebuild.
void Scene::RebuildDispatch() {
    updateList_.clear();
    fixedList_.clear();
    lateList_.clear();
    guiList_.clear();
    std::vector<Component*> all;
    for (GameObject* o : objects_)
        for (auto& c : o->components_) all.push_back(c.get());
    std::stable_sort(all.begin(), all.end(), [](const Component* a, const Component* b) {
        const int pa = PriorityOf(*a), pb = PriorityOf(*b);
        return pa != pb ? pa > pb : a->order_ < b->order_;
    });
    for (Component* c : all) {
        const uint32_t hooks = HooksOf(*c);
        if (hooks & kHookUpdate) updateList_.push_back(c);
        if (hooks & kHookFixedUpdate) fixedList_.push_back(c);
        if (hooks & kHookLateUpdate) lateList_.push_back(c);
        if (hooks & kHookOnGUI) guiList_.push_back(c);
    }
    dispatchDirty_ = false;
}

// Components are freed only in the destruction phase and at unload, so the raw pointers of a
// snapshot stay valid through one dispatch phase.
void Scene::RunFixedUpdate() {
    if (dispatchDirty_) RebuildDispatch();
    // A hook that adds components does not disturb this copy; they are first considered in a later
    // pass. Being live is not enough for a call: Start must have run too.
    const std::vector<Component*> list = fixedList_;
    for (Component* c : list)
        if (c->liveNotified_ && c->started_ && !c->destroyed_) c->FixedUpdate();
}

void Scene::RunUpdate() {
    if (dispatchDirty_) RebuildDispatch();
    const std::vector<Component*> list = updateList_;
    for (Component* c : list)
        if (c->liveNotified_ && c->started_ && !c->destroyed_) c->Update();
}

void Scene::RunLateUpdate() {
    if (dispatchDirty_) RebuildDispatch();
    const std::vector<Component*> list = lateList_;
    for (Component* c : list)
        if (c->liveNotified_ && c->started_ && !c->destroyed_) c->LateUpdate();
}

void Scene::RunGUI() {
    if (dispatchDirty_) RebuildDispatch();
    const std::vector<Component*> list = guiList_;
    for (Component* c : list) {
        if (!c->liveNotified_ || !c->started_ || c->destroyed_) continue;
        // Names the component whose OnGUI is running; it goes back to null after the loop.
        guiCaller_ = c;
        c->OnGUI();
    }
    guiCaller_ = nullptr;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    // Negative infinity makes an undelayed request due at the next ProcessDestroys whatever the
    // clock reads. With a delay of 2 at time 10 it is due at 12, and destroyPending_ stays unset
    // by this call.
    const double due = delaySeconds > 0.0f ? engine_.time().Now() + delaySeconds : -std::numeric_limits<double>::infinity();
    if (delaySeconds <= 0.0f) object.destroyPending_ = true;
    pendingDestroys_.push_back(PendingDestroy{Handle<GameObject>(&object), {}, due});
}

void Scene::Destroy(Component& component, float delaySeconds) {
    const double due = delaySeconds > 0.0f ? engine_.time().Now() + delaySeconds : -std::numeric_limits<double>::infinity();
    if (delaySeconds <= 0.0f) component.destroyPending_ = true;
    pendingDestroys_.push_back(PendingDestroy{{}, Handle<Component>(&component), due});
}

void Scene::ProcessDestroys() {
    const double now = engine_.time().Now();
    // A destroy step may ask for more destructions; those due now run in the same phase.
    for (int round = 0; round < 64; ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_) (p.due <= now ? due : later).push_back(p);
        if (due.empty()) break;
        // Replaced before any hook runs, so requests made by the hooks are added to the new list
        // and picked up in the next round.
        pendingDestroys_ = std::move(later);
        for (auto& p : due) {
            // Both handles can come back null, for example for a child whose parent was destroyed
            // earlier in the same batch; the entry is then dropped.
            if (GameObject* o = p.object.Get()) {
                DestroyNow(*o);
            } else if (Component* c = p.component.Get()) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void Scene::DestroyNow(GameObject& object) {
    if (object.detached_) {
        DiscardDetached(object);
        return;
    }
    // The whole subtree is disabled before the first OnDestroy. It is collected only afterwards,
    // so children moved by those hooks are counted where they now are.
    if (object.activeInHierarchy()) Deactivate(object);
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            ++structureVersion_;
            // A component that never woke gets no OnDestroy, so the hook pairs with Awake.
            if (c->awoken_) c->OnDestroy();
        }
    }
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    FreeObjects(subtree);
}

void Scene::DestroyComponentNow(Component& c) {
    DeactivateComponent(c);
    if (!c.destroyed_) {
        c.destroyed_ = true;
        ++structureVersion_;
        if (c.awoken_) c.OnDestroy();
    }
    // Read before the erase, which frees c; the component must not be used after it.
    GameObject* o = c.gameObject_;
    std::erase_if(o->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    MarkStructureChanged();
}

// Releases the memory of the given objects and their components. Callers must pass whole subtrees,
// already unlinked from any surviving parent, or dangling parent and child pointers would remain.
// Duplicates are harmless because the list is turned into a set.
void Scene::FreeObjects(const std::vector<GameObject*>& doomed) {
    if (doomed.empty()) return;
    std::unordered_set<const GameObject*> set(doomed.begin(), doomed.end());
    std::erase_if(objects_, [&](GameObject* o) { return set.count(o) > 0; });
    std::erase_if(storage_, [&](const std::unique_ptr<GameObject>& o) { return set.count(o.get()) > 0; });
    MarkStructureChanged();
}

// Only the mark on a root counts: a child with survives_ set still goes when its root does not
// survive. All doomed roots are disabled before the first OnDestroy, and memory is freed only
// after the last one.
void Scene::UnloadAllButSurvivors() {
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_)
        if (!o->parent_ && !o->survives_) roots.push_back(o);
    for (GameObject* root : roots)
        if (root->activeInHierarchy()) Deactivate(*root);
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) CollectSubtree(*root, doomed);
    for (GameObject* o : doomed)
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            ++structureVersion_;
            if (c->awoken_) c->OnDestroy();
        }
    // Templates and objects still being loaded go with the scene.
    for (auto& o : storage_)
        if (o->detached_) doomed.push_back(o.get());
    FreeObjects(doomed);
    startQueue_.clear();
    pendingDestroys_.clear();
}

void Scene::Shutdown() {
    if (dispatchDirty_) RebuildDispatch();
    // Gathered first, so a quit hook may create objects without disturbing the loop. Each live
    // component hears OnApplicationQuit before any teardown starts.
    std::vector<Component*> all;
    for (GameObject* o : objects_)
        for (auto& c : o->components_) all.push_back(c.get());
    for (Component* c : all)
        if (c->liveNotified_ && !c->destroyed_) c->OnApplicationQuit();
    // With the marks cleared, the unload below takes every root.
    for (GameObject* o : objects_) o->survives_ = false;
    UnloadAllButSurvivors();
}

// Returns the index of a new change list, or -1 when the limit is reached. The index is also the
// bit number in an object's transformFeeds_ mask, so feed 2 corresponds to mask value 4.
int Scene::AddTransformFeed() {
    if (transformFeeds_.size() >= kMaxTransformFeeds) {
        Log::Error("scene: no more than " + std::to_string(kMaxTransformFeeds) + " transform feeds");
        return -1;
    }
    transformFeeds_.emplace_back();
    return static_cast<int>(transformFeeds_.size()) - 1;
}

std::vector<ObjectId> Scene::TakeTransformChanges(int feed) {
    std::vector<ObjectId> changes;
    // The swap hands over the list and leaves the feed empty in one step. An invalid index,
    // including the -1 of a failed AddTransformFeed, yields an empty result.
    if (feed >= 0 && feed < static_cast<int>(transformFeeds_.size())) changes.swap(transformFeeds_[feed]);
    return changes;
}

void Scene::NoteTransformChanged(const GameObject& object) {
    // Ids are stored instead of pointers, so an entry may outlive its object. Repeated changes add
    // repeated ids.
    for (std::size_t feed = 0; feed < transformFeeds_.size(); ++feed)
        if (object.transformFeeds_ & (1u << feed)) transformFeeds_[feed].push_back(object.Id());
}

bool Scene::Searchable(const GameObject& object) const {
    if (object.detached_ || !object.activeInHierarchy()) return false;
    // A hidden service conceals everything below it, so the whole parent chain is checked.
    for (const GameObject* o = &object; o; o = o->parent_)
        if (o->hiddenService_) return false;
    return true;
}

// Keeps one list per tag and refills it only when the structure or tag version has moved. Inactive
// objects are included, leaving the Searchable test to callers. The reference is short-lived: a
// later call may refill the list or clear the whole cache.
const std::vector<GameObject*>& Scene::TaggedObjects(std::string_view tag) const {
    auto it = tagLists_.find(std::string(tag));
    if (it == tagLists_.end()) {
        if (tagLists_.size() > 256) tagLists_.clear();  // a guard against endless distinct tags
        it = tagLists_.emplace(std::string(tag), TagList{}).first;
    }
    TagList& list = it->second;
    if (list.structure != structureVersion_ || list.tags != tagVersion_) {
        list.objects.clear();
        for (GameObject* o : objects_)
            if (o->tag_ == tag) list.objects.push_back(o);
        list.structure = structureVersion_;
        list.tags = tagVersion_;
    }
    return list.objects;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (GameObject* o : TaggedObjects(tag))
        if (Searchable(*o)) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> result;
    for (GameObject* o : TaggedObjects(tag))
        if (Searchable(*o)) result.push_back(o);
    return result;
}

GameObject* Scene::Find(std::string_view name) const {
    for (GameObject* o : objects_)
        if (o->name_ == name && Searchable(*o)) return o;
    return nullptr;
}

// Splits "/A/B/C" into the root name A and the rest B/C, which the root resolves itself. Root
// names may repeat, so a root that lacks the rest does not end the search.
GameObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* o : objects_) {
        if (o->parent_ || o->name_ != rootName) continue;
        if (GameObject* found = o->FindByPath(rest)) return found;
    }
    return nullptr;
}

// Unlike Find, this does not leave out objects below a hidden service.
std::vector<GameObject*> Scene::FindAllByName(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> result;
    for (GameObject* o : objects_)
        if (o->name_ == name && (includeInactive || o->activeInHierarchy())) result.push_back(o);
    return result;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_)
        if (!o->parent_) roots.push_back(o);
    return roots;
}

// Copies a subtree as detached objects, so no hook runs while it is half built. It records source
// and copy of each object and component in remap but leaves component fields to the caller: a
// field may refer to a part that is cloned later.
GameObject* Scene::CloneTree(const GameObject& source, GameObject* parent, RefRemap& remap,
                             std::vector<std::pair<const Component*, Component*>>& copies) {
    GameObject* copy = NewObject(source.name_, parent, true);
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->transform_.localPosition_ = source.transform_.localPosition_;
    copy->transform_.localRotation_ = source.transform_.localRotation_;
    copy->transform_.localScale_ = source.transform_.localScale_;
    copy->transform_.Invalidate();
    remap[source.Id()] = copy;
    for (const auto& c : source.components_) {
        if (c->destroyed_) continue;
        const TypeInfo* type = c->type_;
        if (!type || !type->create) {
            Log::Warning("scene: cannot copy unregistered component " + c->Describe());
            continue;
        }
        Component* made = copy->Attach(type->create(), type);
        made->enabled_ = c->enabled_;
        remap[c->Id()] = made;
        copies.emplace_back(c.get(), made);
    }
    for (const GameObject* child : source.children_) CloneTree(*child, copy, remap, copies);
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& source, GameObject* parent) {
    RefRemap remap;
    std::vector<std::pair<const Component*, Component*>> copies;
    GameObject* root = CloneTree(source, nullptr, remap, copies);
    root->name_ = source.name_ + "(Clone)";
    // Runs once the entire tree is in remap, and before Attach, so Awake sees the copied fields.
    // CloneTree skipped components without a type, so Type() is set here.
    for (auto& [src, dst] : copies) dst->Type()->CopyFields(*src, *dst, remap);
    Attach(*root, parent);
    return root;
}

GameObject* Scene::Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    RefRemap remap;
    std::vector<std::pair<const Component*, Component*>> copies;
    GameObject* root = CloneTree(source, nullptr, remap, copies);
    root->name_ = source.name_ + "(Clone)";
    for (auto& [src, dst] : copies) dst->Type()->CopyFields(*src, *dst, remap);
    // position and rotation are world values and are converted to the parent's space: below an
    // unrotated, unscaled parent at (10, 0, 0), position (12, 0, 0) becomes (2, 0, 0). A detached
    // parent is ignored, as in Attach.
    if (parent && !parent->detached_) {
        root->transform_.localPosition_ = parent->transform_.InverseTransformPoint(position);
        root->transform_.localRotation_ = glm::normalize(glm::inverse(parent->transform_.rotation()) * rotation);
    } else {
        root->transform_.localPosition_ = position;
        root->transform_.localRotation_ = glm::normalize(rotation);
    }
    // The placement is complete before Attach, so Awake and OnEnable already find the object where
    // it was asked to be.
    root->transform_.Invalidate();
    Attach(*root, parent);
    return root;
}

}  // namespace engine
