/*
 * Drives the menu's real storyboard pager by timer, method calls, dot taps and finger drags, and
 * checks which page ends up on show. Each test begins with Open, which loads the menu and
 * activates the pager, then moves it and lets frames run before looking. ShownPage is the shared
 * check: it compares the pager's own answer with the colours of the dots. Pages count from 1 in
 * the checks and from 0 inside the pager.
 */
#include "game/ui/menus/Paging.h"
#include "tests/game/MenuFixture.h"

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using game::Paging;

// The menu's storyboard: four pages, automatic advance every 4 s.
class PagingTest : public menu_testing::MenuFixture {
public:
    Paging& Open(bool autoPlay) {
        OpenMenu();
        Paging& pager = *World().FindAllByName("storyBoard").front()->GetComponent<Paging>();
        // Set ahead of SetActive(true), so the frames stepped after activation already run in the
        // chosen mode.
        pager.Auto_Play = autoPlay;
        pager.gameObject()->SetActive(true);
        Step(2);
        return pager;
    }
    // The page the strip shows, from 1, after checking that exactly its dot is white.
    int ShownPage(const Paging& pager) {
        // Counting catches both no white dot and two of them; whiteName keeps the last one found,
        // which a count of 1 makes the only one.
        int white = 0;
        std::string whiteName;
        for (const auto& dot : pager.dots) {
            const engine::Color c = dot.Get()->GetComponent<engine::Image>()->color;
            if (c.r == 1.0f && c.g == 1.0f) {
                ++white;
                whiteName = dot.Get()->name();
            } else {
                EXPECT_FLOAT_EQ(c.r, 0.5f) << "other dots are grey";
            }
        }
        EXPECT_EQ(white, 1);
        const int page = pager.ShownPage() + 1;
        EXPECT_EQ(whiteName, std::to_string(page)) << "the dot named k stands for page k";
        return page;
    }
    bool ContinueShown() { return Shown(Named("Continue")); }
    std::string Caption() { return Named("StoryCaption")->GetComponent<engine::Text>()->text(); }
};

TEST_F(PagingTest, BuildsItsPagesAndDotsAndOpensOnThePageOne) {
    Paging& pager = Open(false);
    ASSERT_EQ(pager.pages.size(), 4u);
    ASSERT_EQ(pager.dots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const engine::GameObject* page = pager.pages[i].Get();
        EXPECT_EQ(page->name(), "Page" + std::to_string(i + 1));
        EXPECT_EQ(page->GetComponent<engine::Image>()->sprite.name, "storyboard/page" + std::to_string(i + 1));
        EXPECT_NEAR(page->GetComponent<engine::RectTransform>()->width(), pager.PageWidth(), 0.01f);
        // dots runs opposite to pages: dots[0] is named 4 and dots[3] is named 1, so a dot must be
        // looked up by name, not by page index.
        EXPECT_EQ(pager.dots[i].Get()->name(), std::to_string(4 - i));
    }
    EXPECT_NEAR(pager.Scroll_Rect.Get()->width(), 4 * pager.PageWidth(), 0.01f);
    EXPECT_EQ(ShownPage(pager), 1);
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Caption(), pager.StoryCaptions[0]);
}

TEST_F(PagingTest, AutoAdvanceKeepsEachPageItsDelayAndStopsAfterTheLast) {
    Paging& pager = Open(true);
    RunFor(3.8f);
    EXPECT_EQ(ShownPage(pager), 1);
    EXPECT_TRUE(Logged("storyboard: page 1 of 4"));
    for (int page = 2; page <= 4; ++page) {
        // Counted from Open, the checks fall at 3.8 s, 4.8 s, 7.8 s, 8.8 s and so on: 0.2 s before
        // a 4 s mark and 0.8 s after it, which leaves time for the scroll.
        RunFor(1.0f);  // the 4 s are up and the strip has scrolled on
        EXPECT_EQ(ShownPage(pager), page);
        EXPECT_EQ(ContinueShown(), page == 4);
        EXPECT_EQ(Caption(), pager.StoryCaptions[page - 1]);
        RunFor(3.0f);
        EXPECT_EQ(ShownPage(pager), page) << "still within its 4 s";
    }
    // Long enough for two more advances, so staying on page 4 means the timer has ended, not that
    // it is still waiting.
    RunFor(10.0f);
    EXPECT_EQ(ShownPage(pager), 4);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(pager.Auto_Play);
}

TEST_F(PagingTest, SwipesWrapAfterTheLastPageAndStopAtTheFirst) {
    Paging& pager = Open(false);
    pager.JumpToPreviousPage();
    Step();
    EXPECT_EQ(ShownPage(pager), 1);
    for (int page = 2; page <= 4; ++page) {
        pager.JumpToNextPage();
        Step();
        EXPECT_EQ(ShownPage(pager), page);
    }
    EXPECT_TRUE(ContinueShown());
    pager.JumpToNextPage();
    Step();
    EXPECT_EQ(ShownPage(pager), 1);
    EXPECT_FALSE(ContinueShown());
}

TEST_F(PagingTest, DotsAndFingerSwipesMoveBetweenPages) {
    Paging& pager = Open(false);
    Tap("3");
    EXPECT_EQ(ShownPage(pager), 3);
    EXPECT_EQ(pager.currentPage, 2);

    const float y = 360.0f;
    Swipe({900, y}, {500, y});  // to the left: the next page
    EXPECT_EQ(ShownPage(pager), 4);
    Swipe({400, y}, {800, y});  // to the right: the previous page
    EXPECT_EQ(ShownPage(pager), 3);
    // Three drags back from page 3 reach 2, then 1, and the third has nowhere to go: only the
    // forward direction wraps.
    Swipe({400, y}, {800, y});
    Swipe({400, y}, {800, y});
    Swipe({400, y}, {800, y});
    EXPECT_EQ(ShownPage(pager), 1);
}

TEST_F(PagingTest, ResetAllRebuildsFromTheFirstPage) {
    Paging& pager = Open(false);
    pager.JumpToNextPage();
    Step();
    pager.ResetAll();
    Step(2);
    EXPECT_EQ(pager.pages.size(), 4u);
    EXPECT_EQ(pager.Scroll_Rect.Get()->gameObject()->childCount(), 4) << "the old pages are gone";
    EXPECT_EQ(ShownPage(pager), 1);
}

}  // namespace
