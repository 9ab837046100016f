/*
 * Carries the UI through a frame: OnInput turns pointer events into handler calls, OnLayout
 * settles layout, scrolling and text and builds the draw list, and OnRender and OnGui open and
 * close the GUI pass, whose commands are merged into that list. Drawing and hit tests share nodes
 * that Collect derives from a cached tree, rebuilt when the scene's structure or liveness, the
 * canvas list or a sort order changes. Nodes stand parents first, so a forward walk hands frames
 * down and a backward walk meets the topmost element first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace engine {
namespace {

// Rounds of text layout-rebuild callbacks per layout pass; a callback that keeps changing its
// text goes on in the next frame.
constexpr int kMaxRebuildRounds = 8;

// The nearest object, from `from` up through its ancestors, with a live component implementing H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    // A null start skips the loop and gives null, so the result of a raycast that hit nothing can
    // be passed straight in.
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->IsLive()) return o;
    return nullptr;
}

// Calls `f` on every live component of `target` implementing H (a handler may change the
// object's components, so the list is copied first).
template <class H, class F>
void Send(GameObject* target, F&& f) {
    if (!target) return;
    std::vector<Component*> components;
    for (const auto& c : target->components()) components.push_back(c.get());
    for (Component* c : components)
        if (auto* handler = dynamic_cast<H*>(c); handler && c->IsLive()) f(*handler);
}

// One handler that declines the threshold switches it off for the whole object. A null target, or
// one without a live DragHandler, gives true.
bool UsesDragThreshold(GameObject* target) {
    bool uses = true;
    Send<DragHandler>(target, [&uses](DragHandler& h) { uses = uses && h.UsesDragThreshold(); });
    return uses;
}

Color Clamped(Color c) { return Color{math::Clamp01(c.r), math::Clamp01(c.g), math::Clamp01(c.b), math::Clamp01(c.a)}; }

}  // namespace

void UiSystem::OnAdded(Engine& engine) {
    engine_ = &engine;
    // Canvases that went live before the module was added register now.
    for (Canvas* canvas : engine.scene().FindObjectsOfType<Canvas>())
        if (canvas->IsLive()) RegisterCanvas(*canvas);
}

void UiSystem::SetUiScale(float scale) { uiScale_ = std::clamp(scale, kMinUiScale, kMaxUiScale); }

// Holds each side at one pixel or more, so a 0 x 0 window is laid out as 1 x 1.
void UiSystem::SetScreenSize(int width, int height) {
    screenSize_ = glm::vec2(static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height)));
}

// Registering twice is harmless: a canvas already listed is left alone. The version step makes the
// cached tree stale.
void UiSystem::RegisterCanvas(Canvas& canvas) {
    for (const auto& h : canvases_)
        if (h.Get() == &canvas) return;
    canvases_.push_back(Handle<Canvas>(&canvas));
    ++canvasListVersion_;
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    // Also sweeps out handles whose canvas is already gone.
    std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return h.Get() == &canvas || !h; });
    ++canvasListVersion_;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> result;
    for (const auto& h : canvases_) {
        Canvas* canvas = h.Get();
        if (!canvas || !canvas->IsLive()) continue;
        // A canvas below another one is left out, because AddShape reaches its objects through the
        // outer canvas; listing it as well would lay out and draw them twice. Equal sort orders
        // fall back to creation order.
        bool nested = false;
        for (const GameObject* p = canvas->gameObject()->parent(); p && !nested; p = p->parent())
            nested = p->GetComponent<Canvas>() != nullptr;
        if (!nested) result.push_back(canvas);
    }
    std::stable_sort(result.begin(), result.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
    });
    return result;
}

bool UiSystem::TreeCurrent() const {
    if (!engine_) return false;
    const Scene& scene = engine_->scene();
    // The versions must be compared before the loop below: the tree holds raw canvas pointers, and
    // they may be read as long as structure, liveness and canvas list are unchanged.
    if (tree_.structure != scene.StructureVersion() || tree_.liveness != scene.LivenessVersion() ||
        tree_.canvasList != canvasListVersion_) {
        return false;
    }
    // (Canvases come and go with the structure and liveness.) A new sort order reorders them.
    for (const auto& [canvas, order] : tree_.canvases)
        if (canvas->sortOrder != order) return false;
    return true;
}

// Adds the object and its subtree in hierarchy order, so a parent's index is lower than its
// children's. An inactive object leaves out its whole subtree. `canvas` is set for a root alone; a
// root takes its frame from the canvas, so its RectTransform is not recorded.
void UiSystem::AddShape(GameObject& object, int parent, Canvas* canvas) const {
    if (!object.activeSelf()) return;
    Shape shape;
    shape.object = &object;
    shape.parent = parent;
    shape.canvas = canvas;
    if (!canvas) shape.rect = object.GetComponent<RectTransform>();
    shape.group = object.GetComponent<CanvasGroup>();
    shape.mask = object.GetComponent<RectMask>();
    // Components of one kind from the whole tree share one flat list, and a shape keeps its
    // half-open range in it. If the list holds 5 graphics and this object has 2, its range is 5 to
    // 7. The tag argument carries just the type.
    const auto take = [&object](auto& list, std::uint32_t& begin, std::uint32_t& end, auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        begin = static_cast<std::uint32_t>(list.size());
        for (T* component : object.GetComponents<T>()) list.push_back(component);
        end = static_cast<std::uint32_t>(list.size());
    };
    take(tree_.layouts, shape.layouts, shape.layoutsEnd, static_cast<LayoutGroup*>(nullptr));
    take(tree_.scrolls, shape.scrolls, shape.scrollsEnd, static_cast<ScrollRect*>(nullptr));
    take(tree_.texts, shape.texts, shape.textsEnd, static_cast<Text*>(nullptr));
    take(tree_.graphics, shape.graphics, shape.graphicsEnd, static_cast<Graphic*>(nullptr));
    // Children get the parent's index rather than a pointer, as the vector may reallocate while
    // the recursion adds to it.
    const int index = static_cast<int>(tree_.shapes.size());
    tree_.shapes.push_back(shape);
    for (GameObject* child : object.children()) AddShape(*child, index, nullptr);
}

void UiSystem::BuildTree() const {
    tree_ = Tree{};
    const Scene& scene = engine_->scene();
    tree_.structure = scene.StructureVersion();
    tree_.liveness = scene.LivenessVersion();
    tree_.canvasList = canvasListVersion_;
    for (Canvas* canvas : SortedCanvases()) {
        tree_.canvases.emplace_back(canvas, canvas->sortOrder);
        AddShape(*canvas->gameObject(), -1, canvas);
    }
}

// Works out one node per shape, at the same index, in a single forward walk. EachOfNode relies on
// the matching indices.
void UiSystem::Collect(std::vector<Node>& out) const {
    out.clear();
    if (!engine_) return;
    if (!TreeCurrent()) BuildTree();
    // What each node hands down to its children: its frame, alpha, raycast flag and clip.
    std::vector<Node>& down = down_;
    // Sized up front and filled by index. A parent's entry is complete by the time a child reads
    // it, because parents come first.
    down.resize(tree_.shapes.size());
    out.reserve(tree_.shapes.size());
    for (std::size_t i = 0; i < tree_.shapes.size(); ++i) {
        const Shape& shape = tree_.shapes[i];
        Node node;
        if (shape.parent < 0) {
            node.isCanvasRoot = true;
            node.canvas = shape.canvas;
            node.frame = shape.canvas->RootFrame(screenSize_);
        } else {
            // Starts as a copy of what the parent hands down, so an object without a RectTransform
            // keeps its parent's frame.
            node = down[static_cast<std::size_t>(shape.parent)];
        }
        node.object = shape.object;
        if (!node.isCanvasRoot) {
            // Taken before the frame is replaced by the object's own; SyncTransforms needs the
            // distance between the two pivots.
            node.parentPivot = node.frame.pivotPoint;
            node.rect = shape.rect;
            if (node.rect) node.frame = node.rect->ChildFrame(node.frame);
        }
        if (shape.group && shape.group->IsLive()) {
            // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that does
            // not block raycasts switches them off for its whole subtree, and a group further down
            // cannot switch them on again.
            node.alpha *= math::Clamp01(shape.group->alpha);
            node.blocksRaycasts = node.blocksRaycasts && shape.group->blocksRaycasts;
        }
        node.screen = node.frame.ScreenRect();
        out.push_back(node);
        // A mask clips what lies under it, not itself.
        if (shape.mask && shape.mask->IsLive()) {
            // Nested masks narrow the clip to their overlap. The node has already been copied to
            // `out`, so this reaches the children alone.
            node.clip = node.clipped ? node.clip.Intersect(node.screen) : node.screen;
            node.clipped = true;
        }
        // Cleared so that the children copying this entry are not taken for canvas roots.
        node.isCanvasRoot = false;
        node.canvas = nullptr;
        down[i] = node;
    }
}

// Calls `f` on the node's components of one kind until it returns true, and reports whether it
// did; visitors that want every component return false. The member pointers name the tree's list
// and the shape's range in it, and must belong to the same kind.
template <class T, class F>
bool UiSystem::EachOfNode(const std::vector<Node>& nodes, std::size_t i, std::vector<T*> Tree::*list,
                          std::uint32_t Shape::*begin, std::uint32_t Shape::*end, F&& f) const {
    // The nodes were collected from the tree; once a handler changed the scene's structure, the
    // object's components are looked up afresh, as they then may differ.
    if (engine_ && engine_->scene().StructureVersion() == tree_.structure && i < tree_.shapes.size() &&
        tree_.shapes[i].object == nodes[i].object) {
        const Shape& shape = tree_.shapes[i];
        const std::vector<T*>& components = tree_.*list;
        for (std::uint32_t c = shape.*begin; c < shape.*end; ++c)
            if (f(*components[c])) return true;
        return false;
    }
    for (T* component : nodes[i].object->GetComponents<T>())
        if (f(*component)) return true;
    return false;
}

// Gives the topmost object with a live raycast-target graphic at the point. Nodes are collected
// afresh at each call, so the answer follows changes made by handlers earlier in the same frame.
// Alpha plays no part: a fully transparent graphic still takes the hit.
GameObject* UiSystem::Raycast(glm::vec2 point) const {
    std::vector<Node> nodes;
    Collect(nodes);
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const Node& node = nodes[i];
        if (!node.blocksRaycasts || !node.screen.Contains(point)) continue;
        if (node.clipped && !node.clip.Contains(point)) continue;
        if (EachOfNode(nodes, i, &Tree::graphics, &Shape::graphics, &Shape::graphicsEnd,
                       [](const Graphic& g) { return g.raycastTarget && g.IsLive(); })) {
            return node.object;
        }
    }
    return nullptr;
}

bool UiSystem::IsPointerOverUI() const {
    const InputSystem* input = engine_ ? engine_->GetModule<InputSystem>() : nullptr;
    const InputSystem::Pointer* primary = input ? input->PrimaryPointer() : nullptr;
    return primary && Raycast(primary->position) != nullptr;
}

bool UiSystem::IsPointerOverUI(int pointerId) const {
    const InputSystem* input = engine_ ? engine_->GetModule<InputSystem>() : nullptr;
    const InputSystem::Pointer* pointer = input ? input->FindPointer(pointerId) : nullptr;
    return pointer && Raycast(pointer->position) != nullptr;
}

// The pointer leads into pointers_, so it goes stale once that vector gains or loses an entry.
// Look it up again after calling handlers.
UiSystem::PointerState* UiSystem::FindState(int id) {
    for (PointerState& s : pointers_)
        if (s.id == id) return &s;
    return nullptr;
}

void UiSystem::OnInput() {
    InputSystem* input = engine_ ? engine_->GetModule<InputSystem>() : nullptr;
    if (!input) {
        if (!warnedNoInput_) Log::Warning("ui: no InputSystem module, UI pointer input is off");
        warnedNoInput_ = true;
        return;
    }
    input->Sample();
    const std::vector<InputSystem::PointerEvent> events = input->FramePointerEvents();
    for (const InputSystem::PointerEvent& e : events) {
        switch (e.phase) {
        case InputSystem::PointerPhase::Down: RoutePointerDown(e.id, e.position); break;
        case InputSystem::PointerPhase::Move: RoutePointerMove(e.id, e.position); break;
        case InputSystem::PointerPhase::Up: RoutePointerUp(e.id, e.position); break;
        }
    }
}

void UiSystem::RoutePointerDown(int id, glm::vec2 position) {
    // Keeps one state per pointer id: a second press without a release between them replaces the
    // first.
    std::erase_if(pointers_, [id](const PointerState& s) { return s.id == id; });
    GameObject* hit = Raycast(position);
    // The three targets are sought separately from the same hit, so a press on a button inside a
    // scroll area can click the button and drag the area.
    GameObject* press = FindHandler<PointerDownHandler>(hit);
    GameObject* click = FindHandler<PointerClickHandler>(hit);
    // Lets an element with just a click handler count as pressed. With a null press,
    // RoutePointerMove would skip its release branch, and a drag of a parent that began on this
    // element could still end in a click.
    if (!press) press = click;
    GameObject* drag = FindHandler<DragHandler>(hit);
    PointerState state;
    state.id = id;
    state.press = press;
    state.click = click;
    state.drag = drag;
    state.pressPosition = state.lastPosition = position;
    state.useDragThreshold = UsesDragThreshold(drag);
    pointers_.push_back(state);
    const PointerEventData data{id, position, position, glm::vec2(0.0f), false};
    Send<PointerDownHandler>(press, [&data](PointerDownHandler& h) { h.OnPointerDown(data); });
}

// Moves for an id with no stored press are ignored. The first move that starts a drag sends
// OnBeginDrag and then OnDrag with the same data.
void UiSystem::RoutePointerMove(int id, glm::vec2 position) {
    PointerState* state = FindState(id);
    if (!state) return;
    PointerEventData data{id, position, state->pressPosition, position - state->lastPosition, state->dragging};
    state->lastPosition = position;
    GameObject* drag = state->drag.Get();
    if (drag && !state->dragging) {
        const glm::vec2 moved = position - state->pressPosition;
        // Compares squares, which saves the root: a move of (3, 4) gives 25 against the threshold
        // squared.
        if (!state->useDragThreshold || glm::dot(moved, moved) >= kDragThreshold * kDragThreshold) {
            state->dragging = true;
            data.dragging = true;
            Send<DragHandler>(drag, [&data](DragHandler& h) { h.OnBeginDrag(data); });
            state = FindState(id);  // a handler may have pressed another pointer: re-find
            if (!state) return;
            // The drag takes the pointer over: an element pressed below it is released, no click.
            GameObject* press = state->press.Get();
            // When the pressed object is also the dragged one, press and click are kept, so it
            // gets its pointer-up, and possibly its click, at the release.
            if (press && press != drag) {
                // Cleared before the handlers run, so RoutePointerUp does not send a second
                // pointer-up for this press.
                state->press.Reset();
                state->click.Reset();
                Send<PointerUpHandler>(press, [&data](PointerUpHandler& h) { h.OnPointerUp(data); });
                state = FindState(id);
                if (!state) return;
            }
        }
    }
    if (state->dragging && drag) Send<DragHandler>(drag, [&data](DragHandler& h) { h.OnDrag(data); });
}

void UiSystem::RoutePointerUp(int id, glm::vec2 position) {
    PointerState* found = FindState(id);
    if (!found) return;
    // Copied and erased before any handler is called, so handlers that change the pointer list
    // cannot disturb the rest of the release. The order is pointer-up, click, end of drag.
    const PointerState state = *found;
    std::erase_if(pointers_, [id](const PointerState& s) { return s.id == id; });
    const PointerEventData data{id, position, state.pressPosition, position - state.lastPosition, state.dragging};
    Send<PointerUpHandler>(state.press.Get(), [&data](PointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = state.click.Get();
    // Clicks if the release point still leads to the same click handler. Sliding off the element
    // cancels it, while releasing over its child counts, because the search climbs from the hit.
    if (click && FindHandler<PointerClickHandler>(Raycast(position)) == click)
        Send<PointerClickHandler>(click, [&data](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (state.dragging) Send<DragHandler>(state.drag.Get(), [&data](DragHandler& h) { h.OnEndDrag(data); });
}

void UiSystem::SyncTransforms() {
    // The transforms mirror the layout: world positions of UI objects are screen pixels.
    std::vector<Node>& nodes = laidOut_;
    Collect(nodes);
    for (const Node& node : nodes) {
        if (node.isCanvasRoot) {
            Transform& t = node.object->transform();
            const float s = node.frame.scale.x;
            // A canvas root sits at the middle of the screen, (400, 300) for 800 x 600, and keeps
            // its own z. Position and scale are written just when they differ.
            const glm::vec3 position(screenSize_.x * 0.5f, screenSize_.y * 0.5f, t.position().z);
            if (t.position() != position) t.SetPosition(position);
            const glm::vec3 scale(s, s, 1.0f);
            if (t.localScale() != scale) t.SetLocalScale(scale);
        } else if (node.rect) {
            // Passes the offset from the parent's pivot in screen pixels: pivots at x 400 and 460
            // give 60.
            node.rect->SyncTransform(node.frame.pivotPoint - node.parentPivot);
        }
    }
}

void UiSystem::OnSceneLoaded() {
    // Before the new scene's first start steps, so a tween begun there starts from the laid-out
    // position rather than from an element's unsynced transform.
    SyncTransforms();
}

// A cheaper Collect: nodes line up with the tree's shapes but have just their object set, which is
// enough for EachOfNode.
void UiSystem::CollectObjects(std::vector<Node>& out) const {
    out.clear();
    if (!engine_) return;
    if (!TreeCurrent()) BuildTree();
    out.resize(tree_.shapes.size());
    for (std::size_t i = 0; i < tree_.shapes.size(); ++i) {
        const Shape& shape = tree_.shapes[i];
        out[i].object = shape.object;
        // Working out a frame takes up script writes to the transform; do that at the same time.
        if (shape.rect) (void)shape.rect->anchoredPosition();
    }
}

void UiSystem::OnLayout() {
    // Unscaled time lets scrolling go on while game time is slowed or stopped.
    const float realSeconds = engine_ ? engine_->time().UnscaledDeltaTime() : 0.0f;
    // Layout groups, scrolling and text rebuilds need the objects only; the frames are worked
    // out for mirroring the layout into the transforms, and serve the draw list as well unless a
    // text rebuild (which may run game code) came between.
    std::vector<Node> nodes;
    CollectObjects(nodes);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EachOfNode(nodes, i, &Tree::layouts, &Shape::layouts, &Shape::layoutsEnd, [](LayoutGroup& group) {
            if (group.IsLive()) group.LayoutIfNeeded();
            return false;
        });
    // Collected again, so that nodes and tree agree if the layout groups changed the scene.
    CollectObjects(nodes);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EachOfNode(nodes, i, &Tree::scrolls, &Shape::scrolls, &Shape::scrollsEnd, [realSeconds](ScrollRect& scroll) {
            if (scroll.IsLive()) scroll.UpdateScroll(realSeconds);
            return false;
        });

    // Also fills laidOut_, which BuildDrawList reads below.
    SyncTransforms();

    bool rebuilt = false;
    // One text's rebuild can leave another one pending, so rounds repeat until one finds nothing
    // to do or the limit is reached.
    for (int round = 0; round < kMaxRebuildRounds; ++round) {
        bool any = false;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EachOfNode(nodes, i, &Tree::texts, &Shape::texts, &Shape::textsEnd, [&any](Text& text) {
                if (text.IsLive() && text.LayoutRebuildPending()) {
                    text.RebuildLayout();
                    any = true;
                }
                return false;
            });
        if (!any) break;
        rebuilt = true;
    }

    if (rebuilt) Collect(laidOut_);
    BuildDrawList(laidOut_);
}

// Writes one command per live graphic in node order, later ones on top, and records in
// subtreeEnds_ where each object's subtree ends in the list, so that AddGuiCommand can place GUI
// commands there.
void UiSystem::BuildDrawList(const std::vector<Node>& nodes) {
    drawList_.clear();
    subtreeEnds_.clear();
    const Localization* localization = engine_ ? engine_->GetModule<Localization>() : nullptr;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        EachOfNode(nodes, i, &Tree::graphics, &Shape::graphics, &Shape::graphicsEnd, [&](const Graphic& graphic) {
            const Graphic* g = &graphic;
            if (!g->IsLive()) return false;
            UiDrawCommand command;
            command.rect = node.screen;
            const Color tint = g->tint();
            Color c{g->color.r * tint.r, g->color.g * tint.g, g->color.b * tint.b, g->color.a * tint.a};
            // Clamped before the group alpha is applied: a colour alpha of 2 under a group at 0.5
            // gives 0.5, whereas clamping the product alone would give 1 and hide the fade.
            c.a = math::Clamp01(c.a) * node.alpha;
            command.color = Clamped(c);
            command.clipped = node.clipped;
            command.clip = node.clip;
            command.source = node.object->Id();
            command.rotationDegrees = node.object->transform().eulerAngles().z;
            if (node.rect) command.pivot = node.rect->pivot();
            // Must come before the localization check, which reads the kind and text this call
            // fills in.
            g->FillDrawCommand(command, std::abs(node.frame.scale.y));
            if (localization && command.kind == UiDrawCommand::Kind::Text && !command.text.empty())
                command.text = localization->Display(command.text);
            drawList_.push_back(std::move(command));
            return false;
        });
        // Recorded for objects without graphics too, giving their GUI commands a place. For a
        // panel with one image and a label child, the panel first gets 1 and the label 2; the
        // backward walk below raises the panel to 2.
        subtreeEnds_[node.object] = drawList_.size();
    }
    // Nodes come in hierarchy order, so every descendant is seen before its ancestor here.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const GameObject* parent = nodes[i].object->parent();
        const auto own = subtreeEnds_.find(nodes[i].object);
        const auto up = parent ? subtreeEnds_.find(parent) : subtreeEnds_.end();
        if (own != subtreeEnds_.end() && up != subtreeEnds_.end()) up->second = std::max(up->second, own->second);
    }
}

void UiSystem::OnRender() {
    guiCommands_.clear();
    Gui::BeginPass(*this);
}

// Merges the queued GUI commands into the draw list. A command with slot k goes in front of draw
// command k: slot 2 in a list of three gives 0, 1, GUI, 2. The stable sort keeps the calling order
// within a slot.
void UiSystem::OnGui() {
    Gui::EndPass();
    // The positions count the list before merging and would be wrong afterwards.
    subtreeEnds_.clear();
    if (guiCommands_.empty()) return;
    std::stable_sort(guiCommands_.begin(), guiCommands_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UiDrawCommand> merged;
    merged.reserve(drawList_.size() + guiCommands_.size());
    auto gui = guiCommands_.begin();
    // Runs one step past the last draw command, so that a slot equal to the list's size is placed
    // as well.
    for (std::size_t i = 0; i <= drawList_.size(); ++i) {
        for (; gui != guiCommands_.end() && gui->first <= i; ++gui) merged.push_back(std::move(gui->second));
        if (i < drawList_.size()) merged.push_back(std::move(drawList_[i]));
    }
    // What is left has the largest possible slot, meaning no drawn ancestor was found, and ends up
    // on top of everything else.
    for (; gui != guiCommands_.end(); ++gui) merged.push_back(std::move(gui->second));
    drawList_ = std::move(merged);
    guiCommands_.clear();
}

void UiSystem::AddGuiCommand(UiDrawCommand command) {
    // Turns a top-left origin into a bottom-left one: on a 1080 high screen, y 930 with height 50
    // becomes 1080 - 930 - 50 = 100.
    command.rect.y = screenSize_.y - command.rect.y - command.rect.height;
    command.color = Clamped(command.color);
    // In the caller's place: past the subtree of its nearest drawn ancestor-or-self object.
    std::size_t slot = std::numeric_limits<std::size_t>::max();
    // Without a calling component the loop does not run, and the command keeps the topmost slot.
    const Component* caller = engine_ ? engine_->scene().GuiCaller() : nullptr;
    for (const GameObject* o = caller ? caller->gameObject() : nullptr; o; o = o->parent()) {
        if (const auto it = subtreeEnds_.find(o); it != subtreeEnds_.end()) {
            slot = it->second;
            break;
        }
    }
    guiCommands_.emplace_back(slot, std::move(command));
}

// Presses do not outlive their scene: a move or release that arrives later finds no state and is
// ignored.
void UiSystem::OnSceneUnloading() { pointers_.clear(); }

}  // namespace engine
