/*
 * Checks the HUD prefab and the HUD's everyday duties: which objects start shown or hidden,
 * winning, the rating offer, pausing, switching the controls, the hide tutorial, the free hint
 * offer, the quit event and its place on the service event bus. Tests load a level through the
 * fixture, drive the HUD by direct calls, taps or the escape key, then read object flags, movement
 * and look speeds, the time scale and log lines. Several loop over cases and load a level for each
 * one, so HUD references are fetched again after the load.
 */
#include "game/ui/hud/HUD.h"

#include "tests/game/HudFixture.h"

#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HintSource.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/ServiceEvent.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Handle;
using game::Constant;
using game::HUD;
using game::PreferenceManager;

// Pausing and winning each show one native advert, so counting this line tells how often they
// really took effect.
constexpr const char* kNativeAdLine = "publisher services: native advert shown";

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HudTest : public hud_testing::HudFixture {};

TEST_F(HudTest, ThePrefabOpensOnTheObjectiveThenEveryScreenIsHiddenAndTheControlsShown) {
    // Leaving the objective screen open lets the opening state be checked before CloseObjective
    // brings on the normal play state.
    LoadLevel(7, /*closeObjective=*/false);
    HUD& hud = Hud();
    EXPECT_TRUE(hud.gameObject()->CompareTag("HUD"));
    EXPECT_TRUE(Shown(hud.LevelObjectiveScreen));
    EXPECT_FALSE(Shown(hud.HUDITems));
    EXPECT_FALSE(Shown(hud.joyStick));
    CloseObjective();
    const std::vector<std::pair<const char*, Handle<GameObject>>> hidden = {
        {"LevelWinScreen", hud.LevelWinScreen}, {"LevelFailScreen", hud.LevelFailScreen},
        {"PauseScreen", hud.PauseScreen}, {"NeedChanceScreen", hud.NeedChanceScreen},
        {"LevelObjectiveScreen", hud.LevelObjectiveScreen}, {"rateUsPanel", hud.rateUsPanel},
        {"waitingBg", hud.waitingBg}, {"hitOverlay", hud.hitOverlay},
        {"doorOpenButton", hud.doorOpenButton}, {"doorCloseButton", hud.doorCloseButton},
        {"keyUnlockBtn", hud.keyUnlockBtn}, {"hideTutorial", hud.hideTutorial},
        {"unHideTutorial", hud.unHideTutorial}, {"forwardJoystickTutorial", hud.forwardJoystickTutorial},
        {"ghostIndicatorTutorial", hud.ghostIndicatorTutorial}, {"inventoryUseTutorial", hud.inventoryUseTutorial},
        {"SimpleRelifeBtn", hud.SimpleRelifeBtn}, {"Revive2", hud.Revive2}};
    for (const auto& [name, object] : hidden) {
        // A null handle means that the prefab left this reference unset; the test stops here,
        // since the next line reads through it.
        ASSERT_NE(object.Get(), nullptr) << name;
        EXPECT_FALSE(object.Get()->activeSelf()) << name;
    }
    const std::vector<std::pair<const char*, Handle<GameObject>>> shown = {
        {"joyStickControl", hud.joyStickControl}, {"joyStick", hud.joyStick}, {"CNControlCamera", hud.CNControlCamera},
        {"HUDITems", hud.HUDITems}, {"ShowObjectivebtn", hud.ShowObjectivebtn}, {"HintMod", hud.HintMod},
        {"Hintbar", hud.Hintbar}, {"pauseBtn", hud.pauseBtn}, {"HideBtn", hud.HideBtn},
        {"WitchIndicator", hud.WitchIndicator}, {"RelifeFiller", hud.RelifeFiller}, {"WatchVideoBtn", hud.WatchVideoBtn},
        {"Revive1", hud.Revive1}};
    for (const auto& [name, object] : shown) {
        ASSERT_NE(object.Get(), nullptr) << name;
        // activeSelf is an object's own flag whatever its parents' state, so a button set ready
        // inside a hidden screen counts as shown.
        EXPECT_TRUE(object.Get()->activeSelf()) << name;
    }
    EXPECT_NE(hud.RelifeCounterText.Get(), nullptr);
    // The hide module's first child holds the hide button.
    GameObject* hideModule = World().FindWithTag("HideModule");
    ASSERT_NE(hideModule, nullptr);
    // The hide tutorial switches this child on to bring up the button, which would have no effect
    // if the button sat elsewhere.
    EXPECT_TRUE(hud.HideBtn.Get()->IsChildOf(*hideModule->GetChild(0)));
    // A win switches off this button's parent. Were that the HUD itself, the win screen and
    // everything else under it would go too.
    EXPECT_NE(hud.ShowObjectivebtn.Get()->parent(), hud.gameObject());
}

TEST_F(HudTest, TwoWinTriggersShowTheLevelCompleteScreenOnce) {
    LoadLevel(4);
    HUD& hud = Hud();
    GameObject* topButtons = hud.ShowObjectivebtn.Get()->parent();
    // One trigger is left pending for 0.5 s while the next line fires another at once, so the
    // pending one arrives after the level is already won.
    hud.Invoke("ShowLevelWin", 0.5f);
    hud.ShowLevelWin();

    EXPECT_TRUE(hud.isLevelCompleted);
    EXPECT_TRUE(hud.isLevelWon);
    EXPECT_TRUE(Constant::LevelWinFailDone);
    EXPECT_TRUE(Shown(hud.LevelWinScreen));
    EXPECT_FALSE(topButtons->activeSelf());
    EXPECT_FALSE(hud.scaryChild.Get()->activeSelf());
    EXPECT_FALSE(Player().GetComponent<game::PlayerController>()->origin.Get()->activeSelf());
    EXPECT_FALSE(Shown(hud.HUDITems));
    EXPECT_FALSE(Shown(hud.HintMod));
    EXPECT_FALSE(Shown(hud.joyStickControl));
    EXPECT_EQ(Movement().movementSpeed, 0.0f);

    // The level-complete screen goes away; the second trigger must not bring it back.
    hud.LevelWinScreen.Get()->SetActive(false);
    // One second takes in the pending call at 0.5 s.
    RunFor(1.0f);
    EXPECT_FALSE(Shown(hud.LevelWinScreen));
    // A second win would show another advert, so the count catches a repeat even if the screen
    // stayed hidden.
    EXPECT_EQ(LogCount(kNativeAdLine), 1);
}

TEST_F(HudTest, RateUsIsOfferedAfterLevels369UntilAccepted) {
    enum class Answer { None, Accept, Dismiss };
    // One step of a run: the level won, whether the panel should appear, and the button then
    // tapped. None taps nothing.
    struct Win {
        int level;
        bool offered;
        Answer answer;
    };
    // Accepting at level 3 ends the offers, so 6 and 9 bring none. After a dismissal at 3 the
    // offer returns at 6, while 4 is not one of the offering levels.
    const std::vector<std::vector<Win>> runs = {
        {{3, true, Answer::Accept}, {6, false, Answer::None}, {9, false, Answer::None}},
        {{3, true, Answer::Dismiss}, {4, false, Answer::None}, {6, true, Answer::None}},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Preferences are wiped between runs but not between the levels of a run, because the
        // answer has to be remembered from one level to the next.
        PreferenceManager::DeleteAll();
        opened_.clear();
        for (const Win& win : runs[r]) {
            LoadLevel(win.level);
            HUD& hud = Hud();
            hud.ShowLevelWin();
            EXPECT_EQ(Shown(hud.rateUsPanel), win.offered) << "run " << r << " level " << win.level;
            if (win.answer == Answer::Accept) Tap(hud.rateUsPanel.Get()->GetChild(0)->FindChild("RateButton"));
            if (win.answer == Answer::Dismiss) Tap(hud.rateUsPanel.Get()->GetChild(0)->FindChild("LaterButton"));
            if (win.answer != Answer::None) {
                EXPECT_FALSE(Shown(hud.rateUsPanel));
            }
        }
        // The first win of a run carries the answer that decides it: accepting stores the rating
        // and opens one page, dismissing does neither.
        const bool accepted = runs[r][0].answer == Answer::Accept;
        EXPECT_EQ(PreferenceManager::getHasRated(), accepted) << "run " << r;
        EXPECT_EQ(opened_.size(), accepted ? 1u : 0u) << "run " << r;
    }
    // The count covers both runs: one accepted at level 3 and the other dismissed.
    EXPECT_EQ(LogCount("event Is:: Level3:RateUsPressed"), 1);
}

TEST_F(HudTest, BackKeyPausesUnlessAPanelOwnsIt) {
    struct Case {
        const char* panel;  // shown before the key, or null
        bool pauses;
    };
    const Case cases[] = {{nullptr, true},          {"NeedChanceScreen", false}, {"LevelObjectiveScreen", false},
                          {"PauseScreen", false},   {"LevelWinScreen", false},   {"LevelFailScreen", false},
                          {"rateUsPanel", false}};
    for (const Case& c : cases) {
        LoadLevel(5);
        HUD& hud = Hud();
        const std::vector<std::pair<std::string, Handle<GameObject>>> panels = {
            {"NeedChanceScreen", hud.NeedChanceScreen}, {"LevelObjectiveScreen", hud.LevelObjectiveScreen},
            {"PauseScreen", hud.PauseScreen},           {"LevelWinScreen", hud.LevelWinScreen},
            {"LevelFailScreen", hud.LevelFailScreen},   {"rateUsPanel", hud.rateUsPanel}};
        // Puts up the one panel that the case names; a null name leaves them all as they are.
        for (const auto& [name, object] : panels)
            if (c.panel && name == c.panel) object.Get()->SetActive(true);
        // Taken once the panel is up, so the difference is due to the key. The pause screen is
        // itself one of the cases, where seeing it shown would prove nothing, so the advert stands
        // as the sign of a pause.
        const int adsBefore = LogCount(kNativeAdLine);
        // The end and pause screens hide some controls themselves when shown: a key that does not
        // pause leaves the controls as they were.
        const std::vector<Handle<GameObject>> controls = {hud.HUDITems, hud.joyStick, hud.HintMod,
                                                          hud.ShowObjectivebtn};
        std::vector<bool> shownBefore;
        for (const auto& control : controls) shownBefore.push_back(Shown(control));

        PressKey("escape");
        const std::string label = c.panel ? c.panel : "no panel";
        EXPECT_EQ(LogCount(kNativeAdLine) - adsBefore, c.pauses ? 1 : 0) << label;
        // A pause hides all four controls. The cast turns the proxy that vector<bool> returns into
        // a plain bool, so both arms of the conditional have one type.
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(Shown(controls[i]), c.pauses ? false : static_cast<bool>(shownBefore[i])) << label << " control " << i;
        if (!c.panel) {
            EXPECT_TRUE(Shown(hud.PauseScreen));
        }
    }
}

TEST_F(HudTest, ThePauseButtonPauses) {
    LoadLevel(2);
    HUD& hud = Hud();
    // The button has the same result as the escape key with no panel open: the pause screen,
    // hidden HUD items and one advert.
    Tap(hud.pauseBtn);
    EXPECT_TRUE(Shown(hud.PauseScreen));
    EXPECT_FALSE(Shown(hud.HUDITems));
    EXPECT_EQ(LogCount(kNativeAdLine), 1);
}

TEST_F(HudTest, PlayerControlsAreDisabledRestoredAndTheJoystickAlone) {
    LoadLevel(5);
    HUD& hud = Hud();
    const std::vector<Handle<GameObject>> controls = {hud.joyStickControl, hud.ShowObjectivebtn, hud.HUDITems, hud.HintMod};
    // Switched on first; otherwise finding it off after the disable would prove nothing.
    HeadBob().SetEnabled(true);

    hud.DisablePlayerControls();
    EXPECT_EQ(Movement().movementSpeed, 0.0f);
    EXPECT_EQ(Look().horizontalRotationSpeed, 0.0f);
    EXPECT_EQ(Look().verticalRotationSpeed, 0.0f);
    EXPECT_FALSE(HeadBob().enabled());
    for (const auto& object : controls) EXPECT_FALSE(Shown(object)) << object.Get()->name();

    hud.EnableControls();
    EXPECT_EQ(Movement().movementSpeed, kMovementSpeed);
    EXPECT_EQ(Look().horizontalRotationSpeed, kHorizontalLook);
    EXPECT_EQ(Look().verticalRotationSpeed, kVerticalLook);
    EXPECT_FALSE(HeadBob().enabled());  // the head-bob is left off
    for (const auto& object : controls) EXPECT_TRUE(Shown(object)) << object.Get()->name();

    // Narrower than DisablePlayerControls: the stick goes and walking stops, but the look speed
    // and the other HUD items stay as they are.
    hud.DisableJoyStick();
    EXPECT_FALSE(Shown(hud.joyStickControl));
    EXPECT_EQ(Movement().movementSpeed, 0.0f);
    EXPECT_EQ(Look().horizontalRotationSpeed, kHorizontalLook);
    EXPECT_TRUE(Shown(hud.HUDITems));
    hud.EnableJoyStick();
    EXPECT_TRUE(Shown(hud.joyStickControl));
}

TEST_F(HudTest, TheHideTutorialFreezesTimeUntilThePlayerHides) {
    LoadLevel(6);
    HUD& hud = Hud();
    GameObject* hideHolder = World().FindWithTag("HideModule")->GetChild(0);
    // The holder and the button are both hidden beforehand, so the tutorial has to switch on both
    // for the button to be visible.
    hideHolder->SetActive(false);
    hud.HideBtn.Get()->SetActive(false);
    // A known starting index, since ending the tutorial moves it on by one, here from 0 to 1.
    Hints().instructionIndex = 0;

    hud.EnableHideTutorialPanel();
    EXPECT_EQ(Eng().time().TimeScale(), 0.0f);
    EXPECT_TRUE(hideHolder->activeSelf());
    EXPECT_TRUE(Shown(hud.HideBtn));
    EXPECT_TRUE(Shown(hud.hideTutorial));

    // Ending the tutorial sets time running again and takes the hide button away together with the
    // panel.
    hud.DisableHideTutorialPanel();
    EXPECT_EQ(Eng().time().TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(hud.hideTutorial));
    EXPECT_FALSE(Shown(hud.HideBtn));
    EXPECT_EQ(Hints().instructionIndex, 1);
    EXPECT_EQ(LogCount("event Is:: Level6:HideTutorial:End"), 1);
}

// Level 1 has no hints: its "+1" is hidden and the offer of a stored hint does not open; from
// level 2 on the button opens the offer and pauses the game.
TEST_F(HudTest, TheFreeHintOfferIsOnlyMadeInLevelsWithHints) {
    for (const int level : {1, 2, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LoadLevel(level);
        GameObject* button = World().FindByPath("/HUD/HintMod/freeHintBtn");
        GameObject* popup = World().FindByPath("/HUD/FreeHint/freeHintPopup");
        ASSERT_TRUE(button && popup);
        const bool hints = level > 1;
        // activeInHierarchy also takes the parents into account, so the button counts as hidden
        // even when a parent is what hides it.
        EXPECT_EQ(button->activeInHierarchy(), hints);
        // Levels 2 and 4 go through the button. On level 1 the popup is asked for directly, so the
        // refusal has to come from ShowFreeHintPopup and not from the hidden button.
        if (hints) {
            Tap(button);
        } else {
            World().FindObjectOfType<game::HintSource>()->ShowFreeHintPopup();  // a press that gets through anyway
        }
        EXPECT_EQ(popup->activeSelf(), hints);
        EXPECT_EQ(Eng().time().TimeScale(), hints ? 0.0f : 1.0f);
        // An open popup leaves the clock at 0, so it is set running again before the next level is
        // loaded.
        Eng().time().SetTimeScale(1.0f);
    }
}

TEST_F(HudTest, QuittingDuringALevelLogsTheInstructionReached) {
    LoadLevel(4);
    // Set by hand so that the 2 in the logged event can come only from the hint source's current
    // index.
    Hints().instructionIndex = 2;
    Eng().Quit();
    EXPECT_EQ(LogCount("event Is:: Quit:Level4:Instruction:2"), 1);
}

TEST_F(HudTest, RewardedResultsReachTheHudUntilItIsDestroyed) {
    LoadLevel(4);
    auto& bus = services_->events();
    const auto listeners = [&bus] { return bus.SubscriberCount(game::PublisherAds::kRewardedResultEventId); };
    // Other objects may listen for the same event, so later checks compare with this count and not
    // with a fixed number.
    const std::size_t withHud = listeners();
    bus.Publish("test", engine::ServiceEvent{game::PublisherAds::kRewardedResultEventId, "relife", true});
    EXPECT_EQ(LogCount("接收到消息：【relife】，发放奖励：True"), 1);

    // A new level scene: the old scene's listeners have left the bus, the new ones joined it.
    LoadLevel(5);
    EXPECT_EQ(listeners(), withHud);
    World().Destroy(*Hud().gameObject());
    Step();
    // Exactly one listener leaves with the HUD; an unchanged count would mean a subscription that
    // outlives its owner.
    EXPECT_EQ(listeners(), withHud - 1);
}

}  // namespace
