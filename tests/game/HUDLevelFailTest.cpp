/*
 * Follows the HUD from the enemy's catch through the revive popup to one of its ends: a revive,
 * the fail screen or a win. LoadCaughtLevel prepares the scene and Catch starts the failure; the
 * popup then counts down about ten seconds of game time unless a video result, No Thanks, a win or
 * a closed advert ends the offer first. Rewarded results arrive through the service event bus, so
 * a test sets the answer it wants beforehand. Screens, stored preferences and log lines are the
 * evidence, and repeated cases compare log counts before and after.
 */
#include "game/ui/hud/HUD.h"

#include "tests/game/HudFixture.h"

#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/NeighbourController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/ServiceEvent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;
using game::HUD;
using game::PreferenceManager;

// Counting this line shows how often an end screen was put up: a fail handled twice would appear
// as a second advert.
constexpr const char* kNativeAdLine = "publisher services: native advert shown";
// Seconds from the catch to the popup; tests that call LevelFailed directly pass the same value.
constexpr float kCatchDelay = 3.0f;
// Away from the origin and from the catch point, so a moved enemy and an unmoved player can both
// be told by position.
const glm::vec3 kRevivePosition{4.0f, 0.0f, 6.0f};
const glm::vec3 kCatchPoint{-2.0f, 0.0f, 1.5f};

// The HUD prefab's scene with an enemy controller on the enemy (a revive position and one
// background-music object) and the player standing at the catch point.
class HudLevelFailTest : public hud_testing::HudFixture {
public:
    void LoadCaughtLevel(int level) {
        LoadLevel(level);
        // These pointers are set anew at each load, since a test may load several levels in turn.
        music_ = World().CreateGameObject("Music");
        music_->SetTag("BGsound");
        GameObject* spot = World().CreateGameObject("RevivePosition");
        spot->transform().SetPosition(kRevivePosition);
        enemy_ = Hud().scaryChild.Get()->AddComponent<game::NeighbourController>();
        // Both revive positions are the same spot, so the expected place does not depend on which
        // one is picked.
        enemy_->childRevivePosition = spot;
        enemy_->childRevivePosition2 = spot;
        Player().transform().SetPosition(kCatchPoint);
        Step();
    }

    // The enemy's catch: hit overlay after 1.2 s, the popup after 3 s.
    void Catch() {
        // Music off and alert on are set by hand so that a revive has something to undo: the
        // watched-video test expects the music back and the alert gone.
        music_->SetActive(false);
        enemy_->isAlert = true;
        enemy_->onLevelFailed();
    }

    void CatchAndWaitForThePopup() {
        Catch();
        // Stops about 0.1 s into the countdown. As that lasts about 10 s, a further wait of 10.5 s
        // or more runs past its end.
        RunFor(kCatchDelay + 0.1f);
        ASSERT_TRUE(Shown(Hud().NeedChanceScreen));
    }

    [[nodiscard]] float RingFill() { return Hud().RelifeFiller.Get()->GetComponent<engine::Image>()->fillAmount(); }

    int LogIndex(const std::string& text) const {
        // Compares whole lines and gives the position of the first match, or -1 when there is
        // none, so two results tell which event was logged first.
        const auto& lines = log_.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return static_cast<int>(i);
        return -1;
    }

    GameObject* music_ = nullptr;
    game::NeighbourController* enemy_ = nullptr;
};

TEST_F(HudLevelFailTest, ACatchOpensThePopupAfterThreeSecondsAndTheFailScreenAboutTenSecondsLater) {
    LoadCaughtLevel(5);
    HUD& hud = Hud();
    const int unlockedBefore = PreferenceManager::getLevelLockingIndex();
    Catch();
    // The controls go and the fail is recorded at the catch itself, before any screen is shown.
    EXPECT_FALSE(Shown(hud.joyStickControl));
    EXPECT_FALSE(Shown(hud.HUDITems));
    EXPECT_FALSE(hud.ShowObjectivebtn.Get()->parent()->activeSelf());
    EXPECT_FALSE(Movement().isActive);
    EXPECT_EQ(PreferenceManager::GetLevelFailStatus(5), 1);

    RunFor(1.25f);
    EXPECT_TRUE(Shown(hud.hitOverlay));
    EXPECT_GT(engine::Tweens::Count(*Movement().mainCamera.Get()), 0) << "the camera shakes";
    // With 1.25 s gone, this stops at 2.95 s and the next 0.1 s reaches 3.05 s, so the two checks
    // lie on either side of the delay.
    RunFor(kCatchDelay - 1.25f - 0.05f);
    EXPECT_FALSE(Shown(hud.NeedChanceScreen));
    RunFor(0.1f);
    EXPECT_TRUE(Shown(hud.NeedChanceScreen));
    EXPECT_EQ(LogCount("event Is:: LevelFail:Level5:Hint_" + std::to_string(Hints().hintIndex) + "_Instruction_" +
                       std::to_string(Hints().instructionIndex)),
              1);
    EXPECT_EQ(LogCount("event Is:: RevivePopUpShown:Level5"), 1);
    EXPECT_EQ(LogCount("event Is:: LevelFail:HasLives:No"), 1);
    EXPECT_EQ(hud.RelifeCounterText.Get()->text(), "0");

    // The ring runs down on game time.
    RunFor(5.0f);
    // The popup has been up for about 5.05 s of 10, which leaves 1 - 0.505 = 0.495 of the ring.
    EXPECT_NEAR(RingFill(), 0.5f, 0.03f);
    EXPECT_FALSE(Shown(hud.LevelFailScreen));
    // This reaches 12.75 s after the catch, about 9.75 s into the countdown; the next 0.6 s
    // carries it past 10.
    RunFor(4.7f);
    EXPECT_FALSE(Shown(hud.LevelFailScreen));
    RunFor(0.6f);
    EXPECT_TRUE(Shown(hud.LevelFailScreen));
    EXPECT_FALSE(Shown(hud.NeedChanceScreen));
    EXPECT_LT(RingFill(), 0.02f);
    EXPECT_TRUE(Constant::LevelWinFailDone);
    EXPECT_FALSE(Player().GetComponent<game::PlayerController>()->origin.Get()->activeSelf());
    EXPECT_EQ(LogCount(kNativeAdLine), 1);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), unlockedBefore);

    hud.HideHitOverlay();
    EXPECT_FALSE(Shown(hud.hitOverlay));
}

TEST_F(HudLevelFailTest, AWatchedVideoRevivesInPlaceWithTheEnemyResetAndTheHiddenPlayerOut) {
    LoadCaughtLevel(4);
    HUD& hud = Hud();
    // Half a second of video leaves time to look at the frozen clock and tap again before the
    // result arrives.
    services_->SetRewardedDelaySeconds(0.5f);
    game::AlertComponent::hidePlayer = true;  // caught in the hiding place's glide
    Manager().ActionCompleted = true;
    GameObject* alert = hud.WitchIndicator.Get()->FindChild("Alert");
    alert->SetActive(true);
    CatchAndWaitForThePopup();
    RunFor(1.0f);
    GameObject* camera = Movement().mainCamera.Get();
    // The rig and the camera are turned away from rest so that the checks below can see the revive
    // straighten them.
    Rig().transform().SetEulerAngles({20.0f, 130.0f, 0.0f});
    camera->transform().SetLocalEulerAngles({-10.0f, 0.0f, 5.0f});

    Tap(hud.WatchVideoBtn);
    EXPECT_EQ(Eng().time().TimeScale(), 0.0f);
    const float frozenAt = hud.relifeCountdown();
    Tap(hud.WatchVideoBtn);  // a second tap while the video plays asks for nothing more
    // The video's delay runs on while game time is frozen, so 0.6 s covers its 0.5 s.
    RunFor(0.6f);

    EXPECT_EQ(LogCount("接收到消息：【relife】，发放奖励：True"), 1);
    EXPECT_NEAR(hud.relifeCountdown(), frozenAt, 1e-4f) << "the countdown stood still during the video";
    EXPECT_EQ(Eng().time().TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(hud.NeedChanceScreen));
    EXPECT_FALSE(Shown(hud.hitOverlay));
    EXPECT_FALSE(alert->activeSelf());
    EXPECT_FALSE(game::AlertComponent::hidePlayer);
    EXPECT_TRUE(Movement().isActive);
    EXPECT_EQ(Movement().movementSpeed, kMovementSpeed);
    for (const auto& object : {hud.joyStickControl, hud.HUDITems, hud.HintMod, hud.ShowObjectivebtn})
        EXPECT_TRUE(Shown(object)) << object.Get()->name();
    EXPECT_TRUE(hud.ShowObjectivebtn.Get()->parent()->activeSelf());
    EXPECT_EQ(Player().transform().position(), kCatchPoint);
    // A quaternion and its negative are the same rotation, so an absolute w of 1 means unrotated
    // whichever sign comes out.
    EXPECT_NEAR(std::abs(Rig().transform().rotation().w), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(camera->transform().rotation().w), 1.0f, 1e-5f);
    EXPECT_EQ(enemy_->transform().position(), kRevivePosition);
    EXPECT_FALSE(enemy_->isAlert);
    EXPECT_TRUE(music_->activeSelf());
    EXPECT_EQ(LogCount("event Is:: Gameplay:Relife:Success:Level4"), 1);
    // The revive does not erase the fail mark made at the catch.
    EXPECT_EQ(PreferenceManager::GetLevelFailStatus(4), 1);

    // The countdown is over: no fail screen comes later, and the level can still be won.
    RunFor(12.0f);
    EXPECT_FALSE(Shown(hud.LevelFailScreen));
    EXPECT_FALSE(Constant::LevelWinFailDone);
    hud.ShowLevelWin();
    EXPECT_TRUE(Shown(hud.LevelWinScreen));
}

TEST_F(HudLevelFailTest, AFailedOrEmptyVideoFailsAtOnceWithoutUnlocking) {
    for (const auto answer : {engine::RewardedAnswer::Fail, engine::RewardedAnswer::NoFill}) {
        SCOPED_TRACE(engine::PublisherServices::RewardedAnswerName(answer));
        LoadCaughtLevel(6);
        const int unlockedBefore = PreferenceManager::getLevelLockingIndex();
        services_->SetRewardedAnswer(answer);
        CatchAndWaitForThePopup();
        // Counted once the popup is open, so the difference holds just what the tap and the time
        // after it bring.
        const int adsBefore = LogCount(kNativeAdLine);
        Tap(Hud().WatchVideoBtn);
        Step(2);
        EXPECT_EQ(Eng().time().TimeScale(), 1.0f);
        EXPECT_FALSE(Shown(Hud().NeedChanceScreen));
        EXPECT_TRUE(Shown(Hud().LevelFailScreen));
        EXPECT_EQ(LogCount(kNativeAdLine) - adsBefore, 1);
        // Eleven seconds would carry a countdown that was still running past its end, and a second
        // fail would add another advert.
        RunFor(11.0f);
        EXPECT_EQ(LogCount(kNativeAdLine) - adsBefore, 1) << "the countdown ended with the final fail";
        EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), unlockedBefore);
        EXPECT_EQ(LogCount("event Is:: Gameplay:Relife:Success:Level6"), 0);
    }
}

// "no rewarded advert" is reported only when the popup can offer nothing: no revive held and no
// video to watch.
TEST_F(HudLevelFailTest, TheRevivePopupReportsAMissingVideoOnlyWhenNoneCanBeShown) {
    struct Case {
        engine::RewardedAnswer answer;
        int revivesHeld;
        int reported;
    };
    // Fail still counts as a video on offer, so nothing is reported for it here. With NoFill the
    // report depends on the revives held: none gives 1, one gives 0.
    for (const Case& c : {Case{engine::RewardedAnswer::Success, 0, 0}, Case{engine::RewardedAnswer::Fail, 0, 0},
                          Case{engine::RewardedAnswer::NoFill, 0, 1}, Case{engine::RewardedAnswer::NoFill, 1, 0}}) {
        SCOPED_TRACE(std::string(engine::PublisherServices::RewardedAnswerName(c.answer)) + ", revives " +
                     std::to_string(c.revivesHeld));
        LoadCaughtLevel(6);
        Constant::ShouldShowRelifeGift = true;
        PreferenceManager::SetRelifeCounter(c.revivesHeld);
        services_->SetRewardedAnswer(c.answer);
        const int before = LogCount("event Is:: LevelFail:rAdAvailable:No");
        CatchAndWaitForThePopup();
        EXPECT_EQ(LogCount("event Is:: LevelFail:rAdAvailable:No") - before, c.reported);
    }
}

TEST_F(HudLevelFailTest, OnlyTheReliefRequestsResultRevives) {
    LoadCaughtLevel(7);
    HUD& hud = Hud();
    CatchAndWaitForThePopup();
    auto& bus = services_->events();
    // Two near misses: the right name under another event id, then the right id with another name.
    // A revive needs both to match.
    bus.Publish("test", engine::ServiceEvent{"OtherEvent", "relife", true});
    bus.Publish("test", engine::ServiceEvent{game::PublisherAds::kRewardedResultEventId, "GiveHint", true});
    Step();
    // This line shows that the second event was received, so it was its name that kept it from
    // reviving.
    EXPECT_EQ(LogCount("接收到消息：【GiveHint】，发放奖励：True"), 1);
    EXPECT_TRUE(Shown(hud.NeedChanceScreen));
    EXPECT_FALSE(Shown(hud.LevelFailScreen));
    // The enemy is still at the origin and not at the revive position.
    EXPECT_EQ(enemy_->transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(LogCount("event Is:: Gameplay:Relife:Success:Level7"), 0);

    // The countdown goes on to the final fail.
    RunFor(10.5f);
    EXPECT_TRUE(Shown(hud.LevelFailScreen));
}

TEST_F(HudLevelFailTest, TheOfferEndsOnceWhetherDeclinedOrOvertakenByAWin) {
    struct Case {
        const char* name;
        bool win;  // a win trigger while the popup shows; otherwise No Thanks
    };
    for (const Case c : {Case{"no thanks", false}, Case{"win", true}}) {
        SCOPED_TRACE(c.name);
        LoadCaughtLevel(8);
        HUD& hud = Hud();
        CatchAndWaitForThePopup();
        const int adsBefore = LogCount(kNativeAdLine);
        if (c.win) {
            hud.ShowLevelWin();
        } else {
            Tap(hud.NeedChanceScreen.Get()->FindChild("NoThanksButton"));
        }
        // Long enough for a countdown that was not stopped to run out and put the fail screen over
        // the outcome.
        RunFor(11.0f);
        EXPECT_FALSE(Shown(hud.NeedChanceScreen));
        EXPECT_EQ(Shown(hud.LevelFailScreen), !c.win);
        EXPECT_EQ(Shown(hud.LevelWinScreen), c.win);
        // One advert in either case, whether the offer ends in the fail screen or the win screen.
        EXPECT_EQ(LogCount(kNativeAdLine) - adsBefore, 1);
    }
}

TEST_F(HudLevelFailTest, FailsAreMarkedAndCountedOnLevelThreeButIgnoredAfterAWin) {
    LoadLevel(3);
    // With the key room marked as reached, a fail on level 3 also marks the inventory tutorial as
    // shown.
    PreferenceManager::SetKeyRoomReachStatus(1);
    Hud().LevelFailed(kCatchDelay);
    EXPECT_EQ(PreferenceManager::GetInventoryTutorialShown(), 1);
    Hud().LevelFailed(kCatchDelay);
    EXPECT_EQ(PreferenceManager::GetLevel3FailCounter(), 2);
    EXPECT_EQ(PreferenceManager::GetLevelFailStatus(3), 1);
    const int first = LogIndex("event Is:: Level3Fail:1");
    EXPECT_GE(first, 0);
    EXPECT_GT(LogIndex("event Is:: Level3Fail:2"), first);

    LoadLevel(4);
    Hud().LevelFailed(kCatchDelay);
    // Preferences last across the load: the level 3 count stays at 2 while level 4 gets its own
    // fail mark.
    EXPECT_EQ(PreferenceManager::GetLevel3FailCounter(), 2);
    EXPECT_EQ(PreferenceManager::GetLevelFailStatus(4), 1);

    LoadLevel(5);
    Hud().ShowLevelWin();
    Hud().LevelFailed(kCatchDelay);
    // Runs half a second past the moment the popup would have opened.
    RunFor(kCatchDelay + 0.5f);
    EXPECT_EQ(PreferenceManager::GetLevelFailStatus(5), 0);
    EXPECT_FALSE(Shown(Hud().NeedChanceScreen));
}

TEST_F(HudLevelFailTest, AReviveFromAClosedAdvertGivesTheReviveBackAtOnce) {
    LoadCaughtLevel(9);
    HUD& hud = Hud();
    CatchAndWaitForThePopup();
    // The call grants one revive and spends it at once: the stored count is back at 0 while the
    // text still reads 1 from the grant.
    hud.RewardOnAdClosed();
    EXPECT_EQ(PreferenceManager::GetRelifeCounter(), 0);
    EXPECT_EQ(PreferenceManager::GetFreeRelifeUsed(), 0);
    EXPECT_EQ(hud.RelifeCounterText.Get()->text(), "1");
    EXPECT_FALSE(Shown(hud.WatchVideoBtn));
    EXPECT_TRUE(Shown(hud.SimpleRelifeBtn));
    EXPECT_FALSE(Shown(hud.NeedChanceScreen));
    const std::vector<std::string> order = {"event Is:: LevelFail:RelifeOffer:Received",
                                            "event Is:: ReviveSuccessfullyByRad:Level9",
                                            "event Is:: LevelFail:RelifeOffer:Used",
                                            "event Is:: Gameplay:Relife:Success:Level9"};
    // Starts at 1 because each entry is compared with the one before it; the grant has to be
    // logged before the revive and its use.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_GT(LogIndex(order[i]), LogIndex(order[i - 1])) << order[i];
}

}  // namespace
