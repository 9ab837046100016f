#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawCommand.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Engine;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask;
class ScrollRect;
class Text;

// Runs the screen-space UI:
//  input phase: routes this frame's pointer events (sampled by the InputSystem, which it needs)
//    to UI elements: a press goes to the top-most live raycast-target graphic under the pointer
//    (draw order: canvases by sort order, then hierarchy order, later siblings on top), and from
//    there up to the nearest object handling it (PointerHandlers.h); each finger separately;
//  layout pass: layout groups, scroll motion and scroll notifications, transform mirroring,
//    text layout-rebuild callbacks, then the draw list of the canvases;
//  GUI pass: Gui calls made from components' OnGUI join the draw list in the caller's place:
//    an object under a canvas draws its GUI right after its own subtree (under later siblings
//    and canvases that sort higher); GUI of objects outside every canvas comes last.
// Everything runs on real time, every frame, also at time scale 0. Hidden elements neither draw
// nor take input. The draw list is complete once the frame has run. An object under a canvas
// without a RectTransform is a transparent container (it takes its parent's rectangle) and
// should keep a zero local position.
class UiSystem final : public EngineModule {
public:
    static inline const glm::vec2 kDefaultScreenSize{1280.0f, 720.0f};
    // Screen pixels a pressed pointer moves before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    void OnAdded(Engine& engine) override;
    void OnInput() override;
    void OnLayout() override;
    void OnSceneLoaded() override;
    // Writes every live element's layout into its transform (also done by the layout pass).
    void SyncTransforms();
    void OnRender() override;
    void OnGui() override;
    void OnSceneUnloading() override;

    // The drawable size in pixels (the window sets it; headless keeps the default).
    void SetScreenSize(int width, int height);
    [[nodiscard]] glm::vec2 ScreenSize() const { return screenSize_; }
    [[nodiscard]] int ScreenWidth() const { return static_cast<int>(screenSize_.x); }
    [[nodiscard]] int ScreenHeight() const { return static_cast<int>(screenSize_.y); }

    // The player's interface size: multiplies the scale factor of every canvas that follows it
    // (Canvas::followUiScale), kept within kMinUiScale..kMaxUiScale. Texts draw in the player's
    // language when the engine has a Localization module.
    static constexpr float kMinUiScale = 0.8f;
    static constexpr float kMaxUiScale = 1.1f;
    void SetUiScale(float scale);
    [[nodiscard]] float UiScale() const { return uiScale_; }

    // The object of the top-most live raycast-target graphic at a screen point, or null.
    [[nodiscard]] GameObject* Raycast(glm::vec2 screenPoint) const;
    // The primary pointer (the first touch, else the mouse) is over such an element.
    [[nodiscard]] bool IsPointerOverUI() const;
    [[nodiscard]] bool IsPointerOverUI(int pointerId) const;

    [[nodiscard]] const std::vector<UiDrawCommand>& DrawList() const { return drawList_; }

    // Canvas side.
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Gui side: adds a command whose rect is in GUI coordinates (origin top-left, y down), in the
    // place of the component whose OnGUI is running.
    void AddGuiCommand(UiDrawCommand command);

private:
    struct Node {
        GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        UiFrame frame;
        glm::vec2 parentPivot{0.0f};
        Rect screen;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
        bool isCanvasRoot = false;
        Canvas* canvas = nullptr;
    };
    struct PointerState {
        int id = 0;
        Handle<GameObject> press;
        Handle<GameObject> click;
        Handle<GameObject> drag;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool dragging = false;
        bool useDragThreshold = true;
    };

    // The UI tree as the layout walks it (live canvases by sort order, each object's subtree
    // in hierarchy order, hidden objects left out), with each object's UI components looked up
    // once. Kept while the scene's structure and liveness and the canvases stay as they were;
    // only the frames are worked out again from it.
    struct Shape {
        GameObject* object = nullptr;
        int parent = -1;  // index of the parent's shape; -1 for a canvas root
        RectTransform* rect = nullptr;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        Canvas* canvas = nullptr;  // canvas roots
        // Ranges in the component lists below.
        std::uint32_t layouts = 0, layoutsEnd = 0, scrolls = 0, scrollsEnd = 0;
        std::uint32_t texts = 0, textsEnd = 0, graphics = 0, graphicsEnd = 0;
    };
    struct Tree {
        std::vector<Shape> shapes;
        std::vector<LayoutGroup*> layouts;
        std::vector<ScrollRect*> scrolls;
        std::vector<Text*> texts;
        std::vector<Graphic*> graphics;
        std::vector<std::pair<const Canvas*, int>> canvases;  // with the sort order they had
        std::uint64_t structure = 0;
        std::uint64_t liveness = 0;
        std::uint64_t canvasList = 0;
    };

    [[nodiscard]] std::vector<Canvas*> SortedCanvases() const;
    // Nodes of the current tree, their frames worked out now.
    void Collect(std::vector<Node>& out) const;
    [[nodiscard]] bool TreeCurrent() const;
    void BuildTree() const;
    void AddShape(GameObject& object, int parent, Canvas* canvas) const;
    // Calls f on every T of node i's object (from the tree's lists while the structure holds)
    // until f returns true; returns whether it did.
    template <class T, class F>
    bool EachOfNode(const std::vector<Node>& nodes, std::size_t i, std::vector<T*> Tree::*list,
                    std::uint32_t Shape::*begin, std::uint32_t Shape::*end, F&& f) const;
    PointerState* FindState(int id);
    void RoutePointerDown(int id, glm::vec2 position);
    void RoutePointerMove(int id, glm::vec2 position);
    void RoutePointerUp(int id, glm::vec2 position);
    void BuildDrawList(const std::vector<Node>& nodes);
    // The tree's nodes with only their objects (no frames), for passes that need no more.
    void CollectObjects(std::vector<Node>& out) const;

    Engine* engine_ = nullptr;
    glm::vec2 screenSize_ = kDefaultScreenSize;
    float uiScale_ = 1.0f;
    std::vector<Handle<Canvas>> canvases_;
    std::uint64_t canvasListVersion_ = 1;
    mutable Tree tree_;
    std::vector<Node> laidOut_;  // the nodes of the last SyncTransforms
    mutable std::vector<Node> down_;  // Collect's scratch: what each node hands to its children
    std::vector<PointerState> pointers_;
    std::vector<UiDrawCommand> drawList_;
    // This frame's GUI commands, by where they go in the draw list, merged in at the pass's end.
    std::vector<std::pair<std::size_t, UiDrawCommand>> guiCommands_;
    // Per drawn object, the draw-list index just past its subtree's commands (this frame only,
    // looked up by address, never followed).
    std::unordered_map<const GameObject*, std::size_t> subtreeEnds_;
    bool warnedNoInput_ = false;
};

}  // namespace engine
