/*
 * Drives a hiding spot's trigger zone, and a second trigger meant for the enemy, through a scene
 * with stepped physics, and reads the results from the hide button, the tutorial panels, the log
 * and the saved flags. The fixture opens and binds a store first; a test then sets
 * Constant::CurrLevel and whatever flags it needs, and calls Build, which attaches the objects.
 * After that, moving an object and stepping the engine is what makes the zones react.
 */
#include "game/player/PlayerCheck.h"

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"
#include "game/player/EnableUnhide.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/storage/KeyValueStore.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace {

using engine::GameObject;
using game::Constant;
using game::PreferenceManager;

// A hiding spot (trigger zone with PlayerCheck) away from the player, the HUD's hide button, the
// game manager on the object tagged "Manager", and a saved-data store of the test's own. The
// scene is attached by Build, after the test has chosen the level.
class HidingSpotScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        storePath_ = std::filesystem::temp_directory_path() /
                     ("hh-hiding-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                      std::to_string(::getpid()) + ".db");
        // A file left by an earlier run under the same name would bring its stored flags into this
        // test.
        std::filesystem::remove(storePath_);
        ASSERT_EQ(store_.Open(storePath_), engine::StoreOpenResult::Opened);
        // The facade is static and keeps pointing at this member, so TearDown has to unbind it.
        PreferenceManager::Bind(&store_);
        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Unbinding comes before closing, so the facade holds no pointer to a closed store; the
        // file is deleted once nothing has it open.
        PreferenceManager::Bind(nullptr);
        store_.Close();
        std::filesystem::remove(storePath_);
    }

    // Call after CurrLevel and the stored flags are set: the button's state at creation depends on
    // the level, and the two steps at the end already let the components act on it.
    void Build(bool buttonShown) {
        engine::Scene& scene = World();
        hideBtn_ = scene.CreateDetached("HideBtn");
        hideBtn_->SetActive(buttonShown);
        manager_ = scene.CreateDetached("Manager");
        manager_->SetTag("Manager");
        gameManager_ = manager_->AddComponent<game::GameManagerScript>();

        spot_ = scene.CreateDetached("HidingSpot");
        spot_->transform().SetPosition({10, 1, 0});
        auto* box = spot_->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // Centred on (10, 1, 0), the box spans x 9 to 11, y 0 to 2 and z -1 to 1. A player at (10,
        // 0, 0) is in it, one at the origin is not.
        box->size = {2, 2, 2};
        check_ = spot_->AddComponent<game::PlayerCheck>();
        check_->hideBtn = hideBtn_;
        GameObject* hidePos = scene.CreateDetached("HidePos", spot_);
        hidePos->transform().SetLocalPosition({0.5f, 0.5f, -0.5f});
        check_->hidePos = hidePos;

        player_ = scene.CreateDetached("Player");
        player_->SetTag("Player");
        player_->AddComponent<engine::CharacterController>();
        // HidePos is not listed because it hangs under spot_ and comes in with it.
        scene.AttachLoaded({hideBtn_, manager_, spot_, player_});
        Step(2);
    }
    // Setting the transform raises no trigger notification by itself; the steps give physics time
    // to notice that the player entered or left.
    void MovePlayerTo(glm::vec3 position) {
        player_->transform().SetPosition(position);
        Step(3);
    }

    engine::KeyValueStore store_;
    std::filesystem::path storePath_;
    GameObject* hideBtn_ = nullptr;
    GameObject* manager_ = nullptr;
    game::GameManagerScript* gameManager_ = nullptr;
    GameObject* spot_ = nullptr;
    game::PlayerCheck* check_ = nullptr;
    GameObject* player_ = nullptr;
};

// One row: the inputs, then the button's expected active state at three moments, namely after
// Build, with the player in the zone, and after the player has left.
struct HideButtonCase {
    int level;
    int hidePlayed;
    bool authoredShown;  // the button as the level set-up left it
    bool atCreation, inside, afterLeaving;
};

std::ostream& operator<<(std::ostream& out, const HideButtonCase& c) {
    return out << "level " << c.level << ", hide tutorial played " << c.hidePlayed;
}

class HideButton : public HidingSpotScene, public ::testing::WithParamInterface<HideButtonCase> {};

TEST_P(HideButton, FollowsTheZoneByLevelAndTutorialWhileTheTargetIsAlwaysSet) {
    const HideButtonCase& c = GetParam();
    Constant::CurrLevel = c.level;
    PreferenceManager::setHideTutorialPlayed(c.hidePlayed);
    Build(c.authoredShown);
    EXPECT_EQ(hideBtn_->activeSelf(), c.atCreation);

    MovePlayerTo({10, 0, 0});
    EXPECT_EQ(hideBtn_->activeSelf(), c.inside);
    // HidePos has the local offset (0.5, 0.5, -0.5) under a spot at (10, 1, 0), which gives this
    // world position. It is checked for every row, including the one where no button appears.
    EXPECT_LT(glm::distance(gameManager_->movingPosition, glm::vec3(10.5f, 1.5f, -0.5f)), 1e-4f);

    MovePlayerTo({0, 0, 0});
    EXPECT_EQ(hideBtn_->activeSelf(), c.afterLeaving);
}

// The first two rows differ only in the stored flag, so at level 6 the flag decides. The level 7
// row has the flag at 0 and still shows the button inside the zone.
const HideButtonCase kHideButtonCases[] = {
    {6, 0, false, false, false, false},  // before the hide tutorial: no button
    {6, 1, false, false, true, false},
    {7, 0, true, false, true, false},    // above 6: hidden at creation
    {12, 1, true, false, true, false},
};

INSTANTIATE_TEST_SUITE_P(PlayerCheck, HideButton, ::testing::ValuesIn(kHideButtonCases));

TEST_F(HidingSpotScene, TutorialPanelButtonsPauseAndResume) {
    Constant::CurrLevel = 6;
    Build(false);
    GameObject* panel = World().CreateGameObject("Panel");
    panel->SetActive(false);
    check_->TutorialPanel = panel;
    // Calling by name and asserting the result makes the test fail if the method cannot be reached
    // under that string.
    ASSERT_TRUE(check_->CallMethod("ShowTutorialPanel"));
    EXPECT_EQ(Eng().time().TimeScale(), 0.0f);
    EXPECT_TRUE(panel->activeSelf());
    for (const char* close : {"HideTutorialPanel", "HideTutorialExit"}) {
        // Opened again on each turn so that both closing methods start from a paused game. Without
        // this the second would find the time scale at 1 and the panel hidden, and would pass
        // without doing anything.
        check_->ShowTutorialPanel();
        ASSERT_TRUE(check_->CallMethod(close));
        EXPECT_EQ(Eng().time().TimeScale(), 1.0f) << close;
        EXPECT_FALSE(panel->activeSelf()) << close;
    }
}

TEST_F(HidingSpotScene, TheEnemyNearTheUnhideTriggerStartsTheUnhideTutorial) {
    Constant::CurrLevel = 6;
    Build(false);
    GameObject* hud = World().CreateGameObject("HUD");
    hud->SetTag("HUD");
    auto* hudComponent = hud->AddComponent<game::HUD>();
    GameObject* unhidePanel = World().CreateGameObject("UnHideTutorial", hud);
    unhidePanel->SetActive(false);
    hudComponent->unHideTutorial = unhidePanel;
    hudComponent->HideBtn = hideBtn_;
    GameObject* hintObject = World().CreateGameObject("Hints");
    hintObject->SetTag("Hint");
    auto* hints = hintObject->AddComponent<game::HintManager>();
    // Remembered so that the check below is for one step forward, whatever index the manager
    // starts with.
    const int instruction = hints->instructionIndex;

    GameObject* trigger = World().CreateGameObject("UnhideTrigger");
    trigger->transform().SetPosition({-10, 1, 0});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    trigger->AddComponent<game::EnableUnhide>();

    MovePlayerTo({-10, 0, 0});  // the player is not the enemy
    EXPECT_FALSE(unhidePanel->activeSelf());
    EXPECT_EQ(PreferenceManager::getHideTutorialPlayed(), 0);
    // Takes the player out again, so that the enemy alone is in the trigger when the tutorial
    // starts.
    MovePlayerTo({0, 0, 0});

    GameObject* enemy = World().CreateGameObject("Neighbor");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition({-10, 0, 0});
    enemy->AddComponent<engine::CharacterController>();
    // The enemy is created inside the trigger and is not moved; the steps let physics report the
    // overlap.
    Step(3);
    EXPECT_TRUE(log_.Contains("event Is:: Level6:UnHideTutorial:Start"));
    EXPECT_TRUE(unhidePanel->activeSelf());
    // Build(false) left the button hidden, so its being active here comes from the tutorial. With
    // the flag now at 1, a level 6 hiding spot behaves as in the second table row.
    EXPECT_TRUE(hideBtn_->activeSelf());
    EXPECT_EQ(hints->instructionIndex, instruction + 1);
    EXPECT_EQ(PreferenceManager::getHideTutorialPlayed(), 1);
}

}  // namespace
