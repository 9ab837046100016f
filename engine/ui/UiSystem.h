#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawCommand.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;

// Runs the screen-space UI:
//  input phase: routes this frame's pointer events (sampled by the InputSystem, which it needs)
//    to UI elements: a press goes to the top-most live raycast-target graphic under the pointer
//    (draw order: canvases by sort order, then hierarchy order, later siblings on top), and from
//    there up to the nearest object handling it (PointerHandlers.h); each finger separately;
//  layout pass: layout groups, scroll motion and scroll notifications, transform mirroring,
//    text layout-rebuild callbacks, then the draw list of the canvases;
//  GUI pass: Gui calls made from components' OnGUI are appended to the draw list.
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
    static constexpr float kMaxUiScale = 1.3f;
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
    // Gui side: appends a command whose rect is in GUI coordinates (origin top-left, y down).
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

    [[nodiscard]] std::vector<Canvas*> SortedCanvases() const;
    void Collect(std::vector<Node>& out) const;
    void Visit(GameObject& object, Node node, std::vector<Node>& out) const;
    PointerState* FindState(int id);
    void RoutePointerDown(int id, glm::vec2 position);
    void RoutePointerMove(int id, glm::vec2 position);
    void RoutePointerUp(int id, glm::vec2 position);
    void BuildDrawList();

    Engine* engine_ = nullptr;
    glm::vec2 screenSize_ = kDefaultScreenSize;
    float uiScale_ = 1.0f;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<PointerState> pointers_;
    std::vector<UiDrawCommand> drawList_;
    bool warnedNoInput_ = false;
};

}  // namespace engine
