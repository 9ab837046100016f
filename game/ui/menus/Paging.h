#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The opening storyboard: a horizontal strip (Scroll_Rect) of Pages full-width pages, one
// picture each, a row of page dots (Button_Rect), swipes and dot presses to move between pages,
// an optional automatic advance, and the continue button (Button), shown on the last page.
//
// At start the strip is sized to Pages page widths (PageWith's width) and filled with copies of
// DummyImage named "Page1".."PageN" showing StoryImages (random opaque colours with isTesting),
// and the dot row with copies of DummyToggleButton named with the numbers Pages..1: the dot
// named k stands for page k. The position in pages is |strip x - start x| / page width,
// evaluated by OnScroll (bound to the scroll view's change notification): the continue button
// shows exactly on the last page and that page's dot is white, the others grey. Each change of
// page is logged as "storyboard: page N of P", and `caption` (when set) shows that page's entry
// of StoryCaptions, so the story's words are a text the player's language can show.
//
// Swipes: JumpToNextPage wraps from the last page to the first, JumpToPreviousPage stops at the
// first; both restart the page's countdown. The automatic advance scrolls to each page in
// 100-unit steps MoveTime / 10000 s apart, keeps it AutoPlayDelay seconds and goes on, ending
// after the last page.
class Paging final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Paging>& type);

    float MoveTime = 0.0f;
    bool isTesting = false;
    bool Auto_Play = false;
    bool Auto_Replay = false;
    float AutoPlayDelay = 0.0f;
    int Pages = 0;
    std::vector<engine::Sprite> StoryImages;
    std::vector<std::string> StoryCaptions;  // caption of page N at position N-1
    engine::Handle<engine::Text> caption;
    engine::Handle<engine::GameObject> story;
    engine::Handle<engine::GameObject> Button;
    engine::Handle<engine::RectTransform> PageWith;
    engine::Handle<engine::RectTransform> Scroll_Rect;
    engine::Handle<engine::RectTransform> Button_Rect;
    engine::Handle<engine::GameObject> DummyImage;
    engine::Handle<engine::GameObject> DummyToggleButton;

    // Working state.
    std::vector<engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<engine::GameObject>> dots;  // the dot named k at position Pages - k
    float startX = 0.0f;
    int currentPage = 0;  // from 0
    float savedDelay = 0.0f;
    float position = 0.0f;  // in pages
    float previousPosition = 0.0f;
    bool dotPressed = false;

    void Start() override;

    void SetNumberOfImages();
    void ResetAll();
    void SetRectPositionByPage();
    void OnScroll();
    void SetButtons(const std::string& name);
    void JumpToNextPage();
    void JumpToPreviousPage();
    void StartAgain();
    void JumpToFirstPage();
    void OnCancelBtn();

    [[nodiscard]] float PageWidth() const;
    // The page the strip shows (whole part of the position), from 0.
    [[nodiscard]] int ShownPage() const;

private:
    engine::Task MoveTo(float targetX);
    engine::Task AutoPlay();
    void StartAutoPlay();
    void StopScroll();
    void ColourDots(int whiteIndex);
    void SizeStrip();

    engine::CoroutineHandle scroll_;
    engine::CoroutineHandle auto_;
    int loggedPage_ = -1;
};

}  // namespace game
