/*
 * Checks what makes a level count as won, and what the related trigger and ending components do to
 * the scene around them. Each test wires up one component, sets it off by calling its trigger
 * method directly or by activating its object, then advances the game with RunFor and looks at the
 * result. The fixture's colliders are passed as arguments, so no test has to move anything into a
 * zone. The delays are bracketed by a check shortly before and one shortly after the expected
 * moment.
 */
#include "game/core/Constant.h"
#include "game/ui/menus/CheckPoint.h"
#include "game/ui/menus/DisableNext.h"
#include "game/ui/menus/ExitCollider.h"
#include "game/ui/menus/Finish.h"
#include "game/ui/menus/LevelEnd.h"
#include "game/ui/menus/LevelEndingSituation.h"
#include "game/ui/menus/LevelWin.h"
#include "game/ui/menus/Next.h"
#include "tests/game/ScreensFixture.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <glm/vec3.hpp>

namespace {

using engine::GameObject;
using game::Constant;

// The HUD with its level-complete screen, and the colliders of a player and of the enemy (named
// "Neighbor", tagged "Enemy") that the tests let enter the triggers.
class WinTriggers : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        GameObject* player = World().CreateGameObject("Player");
        player->SetTag(Constant::TAG::PLAYER);
        player_ = player->AddComponent<engine::BoxCollider>();
        GameObject* enemy = World().CreateGameObject("Neighbor");
        enemy->SetTag(Constant::TAG::ENEMY);
        enemy_ = enemy->AddComponent<engine::BoxCollider>();
        GameObject* other = World().CreateGameObject("Crate");
        other->SetTag(Constant::TAG::ENEMY);  // tagged like the enemy but not named like it
        taggedCrate_ = other->AddComponent<engine::BoxCollider>();
    }

    // Both halves must hold: the HUD's flag alone, or the screen alone, does not count as a win.
    bool Won() const { return hud_->isLevelCompleted && winScreen_->activeSelf(); }
    // Not won just before `seconds`, won just after.
    void ExpectWinAfter(float seconds) {
        // Time counts from the call, so call this straight after the event that starts the
        // countdown. For 10 seconds it checks at about 9.9 and 10.1; the argument must exceed 0.1.
        RunFor(seconds - 0.1f);
        EXPECT_FALSE(Won());
        RunFor(0.2f);
        EXPECT_TRUE(Won());
    }

    engine::BoxCollider* player_ = nullptr;
    engine::BoxCollider* enemy_ = nullptr;
    engine::BoxCollider* taggedCrate_ = nullptr;
};

TEST_F(WinTriggers, FinishWaitsForTheNamedEnemyWhileReachedIsShown) {
    GameObject* reached = World().CreateGameObject("Reached");
    reached->SetActive(false);
    auto* finish = World().CreateGameObject("Finish")->AddComponent<game::Finish>();
    finish->reached = reached;
    Step();

    finish->OnTriggerEnter(*enemy_);  // reached hidden: nothing
    // Longer than the 10 second delay expected below, so a countdown started by mistake would have
    // ended in a win by now.
    RunFor(11.0f);
    EXPECT_FALSE(Won());

    reached->SetActive(true);
    finish->OnTriggerEnter(*player_);
    // The crate shares the enemy's tag, so a check by tag alone would start the countdown here.
    finish->OnTriggerEnter(*taggedCrate_);
    RunFor(11.0f);
    EXPECT_FALSE(Won());

    finish->OnTriggerEnter(*enemy_);
    ExpectWinAfter(10.0f);
}

TEST_F(WinTriggers, CheckPointWinsAtOnceSwitchesItselfOffAndFlashesLater) {
    GameObject* flash = World().CreateGameObject("FlashCam");
    flash->SetActive(false);
    GameObject* zone = World().CreateGameObject("CheckPoint");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    auto* checkPoint = zone->AddComponent<game::CheckPoint>();
    checkPoint->flashCam = flash;
    Step();

    checkPoint->OnTriggerEnter(*enemy_);
    // The zone has to stay armed after the enemy passes, or the player's entry could no longer set
    // it off.
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(Won());

    checkPoint->OnTriggerEnter(*player_);
    EXPECT_FALSE(box->enabled());
    // No time passes between the entry and this check, so the win must happen inside the trigger
    // call itself.
    EXPECT_TRUE(Won());
    RunFor(0.9f);
    EXPECT_FALSE(flash->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(flash->activeSelf());
}

TEST_F(WinTriggers, LevelEndReactsToTheEnemyTagNotThePlayer) {
    auto* levelEnd = World().CreateGameObject("LevelEnd")->AddComponent<game::LevelEnd>();
    // The default is checked before it is overwritten; the shorter delay then shows that the
    // countdown follows the field.
    EXPECT_FLOAT_EQ(levelEnd->time, 15.0f);
    levelEnd->time = 4.0f;
    Step();
    levelEnd->OnTriggerEnter(*player_);
    RunFor(5.0f);
    EXPECT_FALSE(Won());
    // Here the tag is enough: the crate that Finish ignores ends the level.
    levelEnd->OnTriggerEnter(*taggedCrate_);
    ExpectWinAfter(4.0f);
}

TEST_F(WinTriggers, LevelWinFiresFiveSecondsAfterItIsShown) {
    GameObject* bathWin = World().CreateGameObject("BathWin");
    bathWin->SetActive(false);
    bathWin->AddComponent<game::LevelWin>();
    // Six seconds while inactive must not use up the five second delay, which starts only on
    // activation.
    RunFor(6.0f);
    EXPECT_FALSE(Won());
    bathWin->SetActive(true);
    ExpectWinAfter(5.0f);
}

TEST_F(WinTriggers, NextShowsItsObjectWhenTheEnemyArrivesAndWinsTwentySecondsLater) {
    GameObject* nextT = World().CreateGameObject("NextT");
    nextT->SetActive(false);
    GameObject* reaction = World().CreateGameObject("Next");
    reaction->SetActive(false);
    auto* next = reaction->AddComponent<game::Next>();
    next->nextT = nextT;
    next->disableRedirection = true;  // reacts only when the enemy passes through
    // Activated only now, so that both fields are already set when the component starts.
    reaction->SetActive(true);
    Step();
    EXPECT_EQ(log_.CountLevel(engine::LogLevel::Warning), 0);

    next->OnTriggerEnter(*player_);
    EXPECT_FALSE(nextT->activeSelf());
    next->OnTriggerEnter(*enemy_);
    EXPECT_TRUE(nextT->activeSelf());
    ExpectWinAfter(20.0f);
}

TEST_F(WinTriggers, LevelEndingSituationShowsTheSpinnerAfterItsDelay) {
    GameObject* spinner = World().CreateGameObject("Spinner");
    spinner->SetActive(false);
    World().CreateGameObject("Ending")->AddComponent<game::LevelEndingSituation>()->spinner = spinner;
    // The spinner must appear between 1.5 and 1.7 seconds.
    RunFor(1.5f);
    EXPECT_FALSE(spinner->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(spinner->activeSelf());
}

TEST_F(WinTriggers, ExitColliderSwapsTheZonesAndAnyLeaveRestoresTheTimeScale) {
    engine::AudioSource* inside = AddSource("InsideSound");
    // A looping sound does not end by itself, so the silence checked below must come from the
    // trigger.
    inside->SetLoop(true);
    inside->Play();
    GameObject* entrance = World().CreateGameObject("Entrance");
    entrance->SetActive(false);
    GameObject* exitZone = World().CreateGameObject("Exit");
    auto* exit = exitZone->AddComponent<game::ExitCollider>();
    exit->internalSound = inside;
    exit->entranceCollider = entrance;
    Step();

    // Any scale other than 1 would do; it makes the reset visible.
    Eng().time().SetTimeScale(3.0f);
    exit->OnTriggerExit(*enemy_);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);

    exit->OnTriggerEnter(*enemy_);
    // Entering is filtered by who enters, unlike leaving, where the enemy was enough to reset the
    // time scale.
    EXPECT_TRUE(exitZone->activeSelf());
    exit->OnTriggerEnter(*player_);
    EXPECT_FALSE(inside->isPlaying());
    EXPECT_TRUE(entrance->activeSelf());
    EXPECT_FALSE(exitZone->activeSelf());
}

TEST_F(WinTriggers, DisableNextLiftsReplayAndHomeAndHidesItself) {
    GameObject* replay = World().CreateGameObject("Replay");
    GameObject* home = World().CreateGameObject("Home");
    replay->transform().SetPosition({400.0f, 200.0f, 0.0f});
    home->transform().SetPosition({800.0f, 200.0f, 0.0f});
    GameObject* marker = World().CreateGameObject("DisableNext");
    marker->SetActive(false);
    auto* disableNext = marker->AddComponent<game::DisableNext>();
    disableNext->Replay = replay;
    disableNext->Home = home;
    // Replay and Home must be assigned before this, because the move happens during activation:
    // the checks follow with no step between. Both buttons go from y 200 to 230, and x stays as it
    // was.
    marker->SetActive(true);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FLOAT_EQ(replay->transform().position().y, 230.0f);
    EXPECT_FLOAT_EQ(home->transform().position().y, 230.0f);
    EXPECT_FLOAT_EQ(home->transform().position().x, 800.0f);
}

}  // namespace
