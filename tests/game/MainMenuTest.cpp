/*
 * Plays the main menu through taps and the escape key and checks the panels shown, the log lines,
 * the addresses opened and the scenes loaded. A test stores the player's progress first and then
 * opens the menu, which sets up its locks from it. Starting a level replaces the menu, so a probe
 * component copies the menu's last look into a global while the load is pending, and the test
 * reads that copy afterwards. The last test needs no menu and calls LevelDescription directly.
 */
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/menus/LevelDescription.h"
#include "game/ui/menus/MainMenu.h"
#include "tests/game/MenuFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using game::Constant;
using game::PreferenceManager;

// What the menu showed in the frame it asked for a scene (the menu is gone once it loads).
struct LoadSnapshot {
    bool taken = false;
    bool loadingShown = false;
    bool storyShown = false;
    std::string description;
};
// Global because the probe goes away with the menu scene, while the test reads the result after
// the load. SetUp clears it for each test.
LoadSnapshot gSnapshot;

// Copies the menu's state once, in the first LateUpdate that finds a scene load pending.
// LateUpdate follows the frame's Update calls, so panels switched there already have their final
// state.
class LoadProbe final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LoadProbe>&) {}
    void LateUpdate() override {
        // The taken flag keeps the first copy if the load stays pending for longer, and it blocks
        // any later copy until the test clears gSnapshot.
        if (gSnapshot.taken || !engine().SceneLoadPending()) return;
        // Relies on a MainMenu being in the scene; OpenMenuWithLocked ensures that by opening the
        // menu before it creates the probe.
        const auto* menu = scene().FindObjectOfType<game::MainMenu>();
        gSnapshot.taken = true;
        gSnapshot.loadingShown = menu->waitingBG.Get()->activeInHierarchy();
        gSnapshot.storyShown = menu->storyBoard.Get()->activeInHierarchy();
        gSnapshot.description = menu->DescriptionText.Get()->text();
    }
};

class MainMenuTest : public menu_testing::MenuFixture {
public:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::TypeRegistry::Instance().Add<LoadProbe>("MainMenuTestLoadProbe");
        gSnapshot = {};
    }
    void OpenMenuWithLocked(int locked) {
        // Stored before OpenMenu, because the menu takes its locks from this value. The probe
        // comes last so that it lives in the opened menu's world.
        PreferenceManager::setLevelLockingIndex(locked);
        OpenMenu();
        World().CreateGameObject("Probe")->AddComponent<LoadProbe>();
    }
    void OpenEpisodes() {
        Tap("Play");
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
        ASSERT_TRUE(Shown(Named("levelScreen")));
    }
    // Looked up by full path because the levels share the child names LockedObj and currentObj, so
    // the name alone would not say which level is meant.
    bool Locked(int n) { return Shown(At("/MenuCanvas/levelScreen/" + EpisodeOf(n) + "/Levels/Level" + std::to_string(n) + "/LockedObj")); }
    bool Current(int n) { return Shown(At("/MenuCanvas/levelScreen/" + EpisodeOf(n) + "/Levels/Level" + std::to_string(n) + "/currentObj")); }
    // Five levels to an episode, with the rest in the last one: 5 gives EasyEpisode, 6 and 10 give
    // MediumEpisode, 11 gives HardEpisode.
    static std::string EpisodeOf(int n) { return n <= 5 ? "EasyEpisode" : (n <= 10 ? "MediumEpisode" : "HardEpisode"); }
    // Usable only while the menu scene is loaded, as the search result is dereferenced directly.
    game::MainMenu& Menu() { return *World().FindObjectOfType<game::MainMenu>(); }
};

TEST_F(MainMenuTest, AFreshStoreOpensOnlyLevelOneAndTheEasyEpisode) {
    OpenMenuWithLocked(1);
    EXPECT_TRUE(Logged("event Is:: MainMenu"));
    OpenEpisodes();
    EXPECT_TRUE(Logged("event Is:: MainMenu:PLayButton"));
    EXPECT_TRUE(Logged("publisher services: native advert shown"));
    EXPECT_TRUE(Shown(At("/MenuCanvas/levelScreen/episodeMenu/Medium/Lock")));
    EXPECT_TRUE(Shown(At("/MenuCanvas/levelScreen/episodeMenu/Hard/Lock")));

    Tap("Medium");
    Tap("Hard");
    EXPECT_TRUE(Shown(Named("episodeMenu"))) << "closed groups do not open";
    Tap("Easy");
    EXPECT_FALSE(Shown(Named("episodeMenu")));
    EXPECT_TRUE(Shown(Named("EasyEpisode")));
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Current(1));
    for (int n = 2; n <= 5; ++n) {
        EXPECT_TRUE(Locked(n)) << n;
        EXPECT_FALSE(Current(n)) << n;
    }
}

TEST_F(MainMenuTest, MediumAndHardOpenAtTheirThresholdsWithTheirBadges) {
    struct Case {
        int locked;
        bool medium;
        bool hard;
    };
    // 5 and 6 lie on either side of the Medium threshold, 10 and 11 on either side of the Hard
    // one, and 17 is beyond both.
    for (const Case& c : {Case{5, false, false}, Case{6, true, false}, Case{10, true, false}, Case{11, true, true},
                          Case{17, true, true}}) {
        SCOPED_TRACE("LevelLocked " + std::to_string(c.locked));
        OpenMenuWithLocked(c.locked);
        OpenEpisodes();
        EXPECT_EQ(Shown(At("/MenuCanvas/levelScreen/episodeMenu/Medium/Lock")), !c.medium);
        EXPECT_EQ(Shown(At("/MenuCanvas/levelScreen/episodeMenu/Hard/Lock")), !c.hard);
        Tap("Medium");
        EXPECT_EQ(Shown(Named("MediumEpisode")), c.medium);
        // An opened Medium panel has to be left before Hard can be tapped; if Medium was closed,
        // the episode menu is still showing.
        if (c.medium) Tap(At("/MenuCanvas/levelScreen/MediumEpisode/Back"));
        Tap("Hard");
        EXPECT_EQ(Shown(Named("HardEpisode")), c.hard);
    }
}

TEST_F(MainMenuTest, LevelButtonsShowOpenCurrentAndLockedLooks) {
    // One stored value gives all three looks: level 6 is open and current, 7 is locked, and 5 is
    // open but no longer current.
    OpenMenuWithLocked(6);
    OpenEpisodes();
    Tap("Medium");
    EXPECT_FALSE(Locked(6));
    EXPECT_TRUE(Current(6));
    EXPECT_TRUE(Locked(7));
    EXPECT_FALSE(Current(7));
    Tap(At("/MenuCanvas/levelScreen/MediumEpisode/Back"));
    Tap("Easy");
    EXPECT_FALSE(Locked(5));
    EXPECT_FALSE(Current(5));
}

TEST_F(MainMenuTest, ALockedLevelStartsNothingAndAnOpenOneStartsBehindItsObjective) {
    // With 4 stored, level 5 is the first locked one and level 3 lies well inside the open range.
    OpenMenuWithLocked(4);
    OpenEpisodes();
    Tap("Easy");
    Tap("Level5");
    EXPECT_TRUE(loaded_.empty());
    EXPECT_FALSE(Logged("event Is:: MainMenu:LevelScreen:Level5"));
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 1);

    Tap("Level3");
    EXPECT_EQ(loaded_, std::vector<std::string>{"GamePlay"});
    EXPECT_TRUE(Logged("event Is:: MainMenu:LevelScreen:Level3"));
    EXPECT_EQ(Constant::CurrEP, 1);
    EXPECT_EQ(Constant::CurrLevel, 3);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 3);
    // Asserted first, since without a snapshot the checks below would compare default values.
    ASSERT_TRUE(gSnapshot.taken);
    EXPECT_TRUE(gSnapshot.loadingShown);
    EXPECT_EQ(gSnapshot.description, game::AssistantText::Objective(3));
}

TEST_F(MainMenuTest, TheStoryboardShowsBeforeLevelOneOnceAndContinueStartsIt) {
    OpenMenuWithLocked(1);
    // Both sources are fetched before the tap and stay valid for the checks, because showing the
    // storyboard loads no scene.
    auto* music = Menu().menuBgSound.Get();
    auto* thunder = At("/ExteriorEffect/ThunderSound")->GetComponent<engine::AudioSource>();
    OpenEpisodes();
    Tap("Easy");
    Tap("Level1");
    EXPECT_TRUE(loaded_.empty());
    EXPECT_TRUE(Shown(Named("storyBoard")));
    // The status is stored as soon as the storyboard shows, not when Continue is tapped; it is
    // what sends the second visit below straight to loading.
    EXPECT_EQ(PreferenceManager::GetStoryBoardStatus(), 1);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_TRUE(thunder->mute());

    RunFor(14.0f);  // four pages of 4 s, the scroll between them
    ASSERT_TRUE(Shown(Named("Continue")));
    Tap("Continue");
    EXPECT_EQ(loaded_, std::vector<std::string>{"GamePlay"});
    ASSERT_TRUE(gSnapshot.taken);
    EXPECT_FALSE(gSnapshot.storyShown);
    EXPECT_TRUE(gSnapshot.loadingShown);
    EXPECT_EQ(gSnapshot.description, game::AssistantText::Objective(1));

    // Back in the menu another time: level 1 goes straight to loading.
    gSnapshot = {};
    // The cleared snapshot lets the new probe take its own copy, while the storyboard status of
    // the first visit is kept on purpose.
    OpenMenuWithLocked(1);
    OpenEpisodes();
    Tap("Easy");
    Tap("Level1");
    EXPECT_EQ(loaded_, std::vector<std::string>{"GamePlay"});
    EXPECT_FALSE(gSnapshot.storyShown);
    EXPECT_EQ(gSnapshot.description, game::AssistantText::Objective(1));
}

TEST_F(MainMenuTest, TheBackKeyOnEachPanel) {
    struct Case {
        const char* panel;
        bool closes;  // false: the back key leaves the panel as it is
    };
    for (const Case& c : {Case{"levelScreen", true}, Case{"rateUsPopup", true}, Case{"privacyPolicyPopup", true},
                          Case{"ExplorePanel", true}, Case{"storyBoard", false}, Case{"waitingBG", false}}) {
        SCOPED_TRACE(c.panel);
        // The menu is opened anew for each panel, so a panel that ignores the key cannot stay open
        // into the next round.
        OpenMenuWithLocked(1);
        Named(c.panel)->SetActive(true);
        Step();
        PressKey("escape");
        EXPECT_EQ(Shown(Named(c.panel)), !c.closes);
        // The key must be used up by the panel, or ignored there; it may not also reach the main
        // panel's quit.
        EXPECT_FALSE(Eng().QuitRequested());
    }
    // An episode panel inside the level screen: the level screen closes with it.
    OpenMenuWithLocked(1);
    OpenEpisodes();
    Tap("Easy");
    PressKey("escape");
    EXPECT_FALSE(Shown(Named("levelScreen")));
    EXPECT_FALSE(Eng().QuitRequested());
    // The main panel: the quit request goes to the publisher layer.
    PressKey("escape");
    EXPECT_TRUE(Logged("publisher services: quit requested"));
    EXPECT_TRUE(Eng().QuitRequested());
}

TEST_F(MainMenuTest, TheExplorePanelStartsEpisodeTwo) {
    OpenMenuWithLocked(3);
    Tap("Explore");
    ASSERT_TRUE(Shown(Named("ExplorePanel")));
    // Closed once and opened again, so the start is also tried on a panel that has been dismissed
    // before.
    Tap(At("/MenuCanvas/ExplorePanel/Box/Close"));
    EXPECT_FALSE(Shown(Named("ExplorePanel")));
    Tap("Explore");
    Tap("ExploreStart");
    EXPECT_TRUE(Logged("event Is:: MainMenu:Episode2"));
    EXPECT_EQ(Constant::CurrEP, 2);
    EXPECT_EQ(loaded_, std::vector<std::string>{"GamePlay"});
    EXPECT_TRUE(gSnapshot.loadingShown);
    EXPECT_EQ(gSnapshot.description, "Explore the House...!!!");
}

TEST_F(MainMenuTest, RateUsPrivacyAndThePublisherPages) {
    OpenMenuWithLocked(1);
    // The expected addresses come from the same settings the menu is given, so changing the data
    // does not break the test.
    const engine::PublisherSettings& pages = publisher_->settings();
    Tap("RateUs");
    ASSERT_TRUE(Shown(Named("rateUsPopup")));
    Tap(At("/MenuCanvas/rateUsPopup/Box/Later"));
    EXPECT_FALSE(Shown(Named("rateUsPopup")));
    EXPECT_TRUE(opened_.empty());
    Tap("RateUs");
    Tap(At("/MenuCanvas/rateUsPopup/Box/Yes"));
    EXPECT_FALSE(Shown(Named("rateUsPopup")));
    EXPECT_TRUE(Logged("event Is:: MainMenu:RateUsPressed"));
    // Exactly one address shows that Later opened nothing. It is also asserted because back() on
    // an empty vector is undefined.
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_.back(), engine::AddressOpener::StorePageAddress(pages.applicationId));

    Tap("Privacy");
    Tap(At("/MenuCanvas/privacyPolicyPopup/Box/Read"));
    EXPECT_TRUE(Logged("event Is:: MainMenu:PrivacyPolicyPressed"));
    EXPECT_EQ(opened_.back(), pages.privacyPolicyAddress);
    EXPECT_FALSE(Shown(Named("privacyPolicyPopup")));

    const std::pair<const char*, std::string> buttons[] = {
        {"Facebook", pages.facebookAddress},          {"Twitter", pages.twitterAddress},
        {"MoreGames", pages.moreGamesAddress},        {"CustomerService", pages.customerServiceAddress},
        {"Terms", pages.privacyPolicyAddress},
    };
    // Each tap is compared with the latest address only. Terms is expected to open the same page
    // as the privacy policy.
    for (const auto& [name, address] : buttons) {
        Tap(name);
        EXPECT_EQ(opened_.back(), address) << name;
    }
    EXPECT_TRUE(Logged("event Is:: MainMenu:FacebookPressed"));
    EXPECT_TRUE(Logged("event Is:: MainMenu:TwitterPressed"));
}

TEST_F(MainMenuTest, TheSplashAsksForTheIconAdvertAndLoadsTheMenu) {
    ASSERT_TRUE(Eng().LoadSceneNow("Splash"));
    // Emptied after the splash has loaded, so the list holds only the scene that the splash itself
    // asks for.
    loaded_.clear();
    Step();
    EXPECT_TRUE(Logged("publisher services: native icon advert shown"));
    EXPECT_TRUE(Logged("event Is:: Splash"));
    EXPECT_EQ(loaded_, std::vector<std::string>{"Menu"});
}

TEST(LevelDescription, ExploreThenReplayThenTheNextLevel) {
    struct Case {
        int episode;
        int replay;
        int level;
        std::string expected;
    };
    // The rows go by precedence. Episode 2 wins over both numbers, a nonzero replay level wins
    // over the current one, and otherwise the level after the current one counts, so 3 gives
    // Objective(4). After 16 there is no next objective and the text is empty.
    const Case cases[] = {
        {2, 5, 3, "Explore the House...!!!"},
        {1, 5, 3, game::AssistantText::Objective(5)},
        {1, 0, 3, game::AssistantText::Objective(4)},
        {1, 0, 16, ""},
    };
    for (const Case& c : cases) {
        Constant::CurrEP = c.episode;
        Constant::ReplayLevel = c.replay;
        Constant::CurrLevel = c.level;
        EXPECT_EQ(game::LevelDescription::Description(), c.expected) << c.episode << " " << c.replay << " " << c.level;
    }
    // These values are static, so they are put back for the tests that run later in the same
    // process.
    Constant::ResetToInitialValues();
}

}  // namespace
