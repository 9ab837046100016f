/*
 * Builds the page strip and its dots from two templates, then moves the strip either by direct
 * jumps or by a stepped coroutine. currentPage is the page being aimed at, while position is
 * measured from the strip's real x in OnScroll; the continue button, dots and caption follow the
 * measured value. Two coroutines share this state: AutoPlay, held in auto_, starts a MoveTo, held
 * in scroll_, for each page, and the previous one is stopped before another starts.
 */
#include "game/ui/menus/Paging.h"

#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

const engine::Color kDotOff{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kDotOn = engine::Color::White();
constexpr float kStep = 100.0f;  // canvas units per step of an animated scroll

}  // namespace

void Paging::Reflect(engine::TypeBuilder<Paging>& type) {
    type.Field("MoveTime", &Paging::MoveTime)
        .Field("isTesting", &Paging::isTesting)
        .Field("Auto_Play", &Paging::Auto_Play)
        .Field("Auto_Replay", &Paging::Auto_Replay)
        .Field("AutoPlayDelay", &Paging::AutoPlayDelay)
        .Field("Pages", &Paging::Pages)
        .Field("StoryImages", &Paging::StoryImages)
        .Field("StoryCaptions", &Paging::StoryCaptions)
        .Field("caption", &Paging::caption)
        .Field("story", &Paging::story)
        .Field("Button", &Paging::Button)
        .Field("PageWith", &Paging::PageWith)
        .Field("Scroll_Rect", &Paging::Scroll_Rect)
        .Field("Button_Rect", &Paging::Button_Rect)
        .Field("DummyImage", &Paging::DummyImage)
        .Field("DummyToggleButton", &Paging::DummyToggleButton)
        .Method("SetNumberOfImages", &Paging::SetNumberOfImages)
        .Method("ResetAll", &Paging::ResetAll)
        .Method("SetRectPositionByPage", &Paging::SetRectPositionByPage)
        .Method("OnScroll", &Paging::OnScroll)
        .Method("SetButtons", &Paging::SetButtons)
        .Method("JumpToNextPage", &Paging::JumpToNextPage)
        .Method("JumpToPreviousPage", &Paging::JumpToPreviousPage)
        .Method("StartAgain", &Paging::StartAgain)
        .Method("JumpToFirstPage", &Paging::JumpToFirstPage)
        .Method("OnCancelBtn", &Paging::OnCancelBtn);
}

float Paging::PageWidth() const {
    const engine::RectTransform* frame = PageWith.Get();
    return frame ? frame->width() : 0.0f;
}

// The small offset absorbs float rounding: a strip resting at 1.99995 pages counts as page 2, not
// 1. A strip halfway through a swipe, at 1.5, still counts as page 1.
int Paging::ShownPage() const { return static_cast<int>(std::floor(position + 1e-4f)); }

void Paging::SizeStrip() {
    if (engine::RectTransform* strip = Scroll_Rect.Get()) strip->SetWidth(PageWidth() * static_cast<float>(Pages));
}

void Paging::Start() {
    currentPage = 0;
    // Saved before the advance starts, because AutoPlay counts AutoPlayDelay itself down and needs
    // the full value for the next page.
    savedDelay = AutoPlayDelay;
    pages.clear();
    dots.clear();
    SizeStrip();
    SetNumberOfImages();
    if (const engine::RectTransform* strip = Scroll_Rect.Get()) startX = strip->anchoredPosition().x;
    // Called directly so that the button, dots and first caption are set before any scrolling
    // happens.
    OnScroll();
    if (Auto_Play) StartAutoPlay();
}

// Appends to pages and dots without clearing them, so Start and ResetAll empty both lists first.
void Paging::SetNumberOfImages() {
    engine::RectTransform* strip = Scroll_Rect.Get();
    engine::RectTransform* dotRow = Button_Rect.Get();
    const engine::GameObject* pageTemplate = DummyImage.Get();
    const engine::GameObject* dotTemplate = DummyToggleButton.Get();
    if (!strip || !dotRow || !pageTemplate || !dotTemplate) {
        engine::Log::Warning(Describe() + ": the strip, the dot row or a template is missing; no pages are built");
        return;
    }
    for (int i = 0; i < Pages; ++i) {
        engine::GameObject* page = scene().Instantiate(*pageTemplate, strip->gameObject());
        page->SetName("Page" + std::to_string(i + 1));
        page->transform().SetLocalScale(glm::vec3(1.0f));
        page->SetActive(true);
        if (auto* image = page->GetComponent<engine::Image>()) {
            if (isTesting) {
                image->color = engine::Color{engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), 1.0f};
            } else if (i < static_cast<int>(StoryImages.size())) {
                // Pages beyond the end of StoryImages keep the template's own picture.
                image->sprite = StoryImages[static_cast<std::size_t>(i)];
            }
        }
        pages.emplace_back(page);

        engine::GameObject* dot = scene().Instantiate(*dotTemplate, dotRow->gameObject());
        // Names run backwards along the row: with 5 pages the first dot is "5" and the last is
        // "1".
        dot->SetName(std::to_string(Pages - i));
        dot->transform().SetLocalScale(glm::vec3(1.0f));
        dot->SetActive(true);
        dots.emplace_back(dot);
    }
    // A fresh layout of the new children.
    if (auto* layout = strip->gameObject()->GetComponent<engine::LayoutGroup>()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}

// Jumps without animation: currentPage 2 at a width of 1920 puts the strip at x -3840.
void Paging::SetRectPositionByPage() {
    if (engine::RectTransform* strip = Scroll_Rect.Get())
        strip->SetAnchoredPosition(glm::vec2(-static_cast<float>(currentPage) * PageWidth(), 0.0f));
}

// An index outside the list matches no dot and leaves them all grey.
void Paging::ColourDots(int whiteIndex) {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        const engine::GameObject* dot = dots[static_cast<std::size_t>(i)].Get();
        auto* image = dot ? dot->GetComponent<engine::Image>() : nullptr;
        if (image) image->color = i == whiteIndex ? kDotOn : kDotOff;
    }
}

void Paging::OnScroll() {
    previousPosition = position;
    const engine::RectTransform* strip = Scroll_Rect.Get();
    const float width = PageWidth();
    // A missing PageWith gives width 0, which must not reach the division below.
    if (!strip || width <= 0.0f) return;
    position = std::abs(strip->anchoredPosition().x - startX) / width;
    const int shown = ShownPage();
    ScreenSupport::SetShown(Button, shown == Pages - 1);
    // Mirrors the reversed dot names: with 5 pages and shown 1, index 3 turns white, which is the
    // dot named "2".
    ColourDots(Pages - 1 - shown);
    // OnScroll can run many times within one page, so the caption and log change only with the
    // page. Starting loggedPage_ at -1 lets page 0 through the first time.
    if (shown != loggedPage_) {
        loggedPage_ = shown;
        if (engine::Text* words = caption.Get())
            words->SetText(shown >= 0 && shown < static_cast<int>(StoryCaptions.size())
                               ? StoryCaptions[static_cast<std::size_t>(shown)]
                               : std::string());
        engine::Log::Info("storyboard: page " + std::to_string(shown + 1) + " of " + std::to_string(Pages));
    }
}

void Paging::SetButtons(const std::string& name) {
    int k = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
    // The whole name must be a number from 1 to Pages; "3a", an empty name or "0" is refused
    // before anything moves.
    if (error != std::errc() || end != name.data() + name.size() || k < 1 || k > Pages) {
        engine::Log::Warning(Describe() + ": '" + name + "' names no page dot");
        return;
    }
    // A scroll still running would go on shifting the strip after the jump.
    StopScroll();
    ColourDots(Pages - k);
    currentPage = k - 1;
    dotPressed = true;
    SetRectPositionByPage();
}

void Paging::JumpToNextPage() {
    if (currentPage < Pages) ++currentPage;
    // Besides wrapping, this handles the value Pages that a finished AutoPlay leaves behind.
    if (currentPage >= Pages) currentPage = 0;
    // A running AutoPlay reads this same field, so the new page gets a full countdown.
    AutoPlayDelay = savedDelay;
    SetRectPositionByPage();
}

void Paging::JumpToPreviousPage() {
    if (currentPage > 0) --currentPage;
    AutoPlayDelay = savedDelay;
    SetRectPositionByPage();
}

void Paging::StopScroll() {
    if (!scroll_.IsEmpty()) StopCoroutine(scroll_);
    scroll_ = {};
}

// Moves left only; a target to the right skips the loop and is reached by the final snap. Steps
// can overshoot: from 0 to -1920 takes 20 steps and stops at -2000, which the snap corrects. The
// snap uses currentPage, not targetX, so a swipe made during the scroll decides where it lands.
engine::Task Paging::MoveTo(float targetX) {
    while (true) {
        engine::RectTransform* strip = Scroll_Rect.Get();
        if (!strip || strip->anchoredPosition().x - targetX <= 1.0f) break;
        co_await engine::WaitSeconds(MoveTime / 10000.0f);
        // Fetched again because the strip may have gone during the wait.
        strip = Scroll_Rect.Get();
        if (!strip) break;
        strip->SetAnchoredPosition(strip->anchoredPosition() - glm::vec2(kStep, 0.0f));
    }
    OnScroll();
    SetRectPositionByPage();
    dotPressed = false;
}

engine::Task Paging::AutoPlay() {
    while (currentPage < Pages) {
        StopScroll();
        scroll_ = StartCoroutine(MoveTo(-static_cast<float>(currentPage) * PageWidth()));
        // Counts in whole seconds while the scroll runs alongside: a delay of 2.5 takes three
        // waits. This is the loop's only suspension, so pages are held only when the delay is
        // above 0.
        while (AutoPlayDelay > 0.0f) {
            co_await engine::WaitSeconds(1.0f);
            AutoPlayDelay -= 1.0f;
        }
        AutoPlayDelay = savedDelay;
        if (currentPage < Pages) ++currentPage;
        // Clears only the flag; the loop goes by currentPage, so the last page is still scrolled
        // to and held. With 3 pages it ends with currentPage at 3.
        if (currentPage == Pages - 1) Auto_Play = false;
    }
}

void Paging::StartAutoPlay() {
    // Two loops at once would both count down AutoPlayDelay and both raise currentPage.
    if (!auto_.IsEmpty()) StopCoroutine(auto_);
    auto_ = StartCoroutine(AutoPlay());
}

void Paging::StartAgain() {
    Auto_Play = true;
    StartAutoPlay();
}

void Paging::JumpToFirstPage() {
    SetRectPositionByPage();
    if (Auto_Replay) StartAutoPlay();
}

void Paging::ResetAll() {
    for (const auto& page : pages)
        if (engine::GameObject* object = page.Get()) scene().Destroy(*object);
    for (const auto& dot : dots)
        if (engine::GameObject* object = dot.Get()) scene().Destroy(*object);
    pages.clear();
    dots.clear();
    // Both coroutines stop before the rebuild, so neither moves the new strip towards an old
    // target.
    StopScroll();
    if (!auto_.IsEmpty()) StopCoroutine(auto_);
    auto_ = {};
    currentPage = 0;
    SizeStrip();
    SetNumberOfImages();
    if (engine::RectTransform* strip = Scroll_Rect.Get()) {
        strip->SetAnchoredPosition(glm::vec2(0.0f, strip->anchoredPosition().y));
        // Must match the x just set, since OnScroll measures the position from startX.
        startX = 0.0f;
    }
    OnScroll();
    if (Auto_Play) StartAutoPlay();
}

// Destroys the panel instead of hiding it; with no story set, the press does nothing.
void Paging::OnCancelBtn() {
    if (engine::GameObject* panel = story.Get()) scene().Destroy(*panel);
}

}  // namespace game
