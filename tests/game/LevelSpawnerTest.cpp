/*
 * Checks how the spawner picks a level and builds it: replay against stored level, the episode
 * lists, features held back in early levels, and the data handed to inventory, hints, player and
 * enemy. The fixture installs a scene builder that makes a small gameplay scene from scratch on
 * each load, while static holders and preferences carry over. A test sets its level, and a
 * template tweak if needed, before LoadGamePlay, and then inspects the objects through the
 * fixture's pointers, which the builder refreshes at every load.
 */
#include "game/core/LevelSpawner.h"

#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/Inventory.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/HintManager.h"
#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;
using game::LevelData;
using game::LevelSpawner;
using game::PreferenceManager;
using game::ToolsIds;

// Records the level that its creation step saw (it is created before the spawner in scene order).
class LevelProbe final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelProbe>&) {}
    void Awake() override { seenLevel = Constant::CurrLevel; }
    // The value -1 means that Awake has not run, which cannot be mistaken for a level number.
    int seenLevel = -1;
};

// Number of episode 1 templates. Their names are "Level0" plus the number, which keeps two digits
// as long as this stays below 10.
constexpr int kLevels = 8;

// The level number is the x coordinate, so a position also tells which template it came from:
// level 3 puts the player at (3, 0, 1) and the child at (3, 0, -5).
glm::vec3 PlayerStart(int level) { return {static_cast<float>(level), 0.0f, 1.0f}; }
glm::vec3 ChildStart(int level) { return {static_cast<float>(level), 0.0f, -5.0f}; }

// The gameplay scene in small: the HUD with its enemy indicator and hide button, the hide module,
// the hint manager, the inventory, the player with its camera rig, the enemy, the inner house and
// the spawner, plus 8 level templates for episode 1 and one for episode 2. Each load builds it
// afresh, as loading "GamePlay" does; the static holders and saved data carry over.
class LevelScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::TypeRegistry::Instance().Add<LevelProbe>("LevelProbe");
        // The scene name is ignored, so any load builds the same small scene. The builder captures
        // the fixture, through which Build hands out its pointers.
        Eng().SetSceneBuilder([this](const std::string&, engine::Scene& scene) {
            Build(scene);
            return true;
        });
    }

    // Loads the scene and runs its first frame (level resolution, then the build).
    void LoadGamePlay() {
        Eng().LoadScene(Constant::SCENE::GAME_PLAY);
        // A load can still be pending after the call. One step completes it, and the next one is
        // the first frame of the new scene.
        if (Eng().SceneLoadPending()) Step();
        Step();
    }
    // As the menu's level button does.
    static void ChooseLevel(int level) { PreferenceManager::setCurrentLevel(level); }

    // Builds one level root with start positions, a two-point route, one hint and its LevelData.
    // The whole tree is detached and is marked as a template at the end, so the spawner has to
    // make a copy for play.
    GameObject* MakeTemplate(engine::Scene& scene, const std::string& name, int level) {
        GameObject* root = scene.CreateDetached(name);
        auto* data = root->AddComponent<LevelData>();
        GameObject* playerStart = scene.CreateDetached("PlayerStartPosition", root);
        playerStart->transform().SetPosition(PlayerStart(level));
        // Player and child get different yaw angles, 90 and 180 degrees, so that swapped start
        // points would be noticed.
        playerStart->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        GameObject* childStart = scene.CreateDetached("ChildStartPosition", root);
        childStart->transform().SetPosition(ChildStart(level));
        childStart->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        GameObject* route = scene.CreateDetached("ChildlevelWayPoints", root);
        for (int i = 0; i < 2; ++i) {
            GameObject* point = scene.CreateDetached("WP" + std::to_string(i), route);
            point->transform().SetPosition({static_cast<float>(i), 0.0f, 3.0f});
            data->ChildlevelWayPoints.emplace_back(point->AddComponent<game::WayPoint>());
        }
        GameObject* hint = scene.CreateDetached("Hint0", root);
        auto* hintData = hint->AddComponent<game::HintData>();
        hintData->Hint = "look under the bed";

        data->PlayerStartPosition = playerStart;
        data->ChildStartPosition = childStart;
        data->WaitBeforeWaypointMovement = 100.0f;  // no leg starts while a test runs
        data->shouldChildEnableInLevel = true;
        data->ChildWaypointLoopMovement = true;
        // Depends on the level, so the timer seen after a build shows its source: level 3 gives
        // 33.
        data->enemyCounterTime = 30 + level;
        data->levelDataHintIndex = 0;
        data->instructions = {name + " first", name + " second"};
        data->HintsDetails = {hintData};
        data->toolsForLevel = {ToolsIds::Crowbar, ToolsIds::Glue};
        // Runs after the defaults, so a test can override them, and before the root is marked as a
        // template. It is applied to the templates of both episodes.
        if (tweak_) tweak_(level, *data);
        scene.MarkTemplate(*root);
        return root;
    }

    void Build(engine::Scene& scene) {
        std::vector<engine::Handle<GameObject>> episode1;
        // Levels count from 1 while the list counts from 0, so level 3 is the entry at index 2.
        for (int level = 1; level <= kLevels; ++level) {
            episode1.emplace_back(MakeTemplate(scene, "Level0" + std::to_string(level), level));
        }
        // Episode 2 has a single template, which lets a test ask for a level beyond its end.
        std::vector<engine::Handle<GameObject>> episode2{MakeTemplate(scene, "Explore01", 1)};

        GameObject* probe = scene.CreateDetached("Probe");
        probe_ = probe->AddComponent<LevelProbe>();

        GameObject* hudObject = scene.CreateDetached("HUD");
        hudObject->SetTag(Constant::TAG::HUD);
        hud_ = hudObject->AddComponent<game::HUD>();
        witchIndicator_ = scene.CreateDetached("WitchIndicator", hudObject);
        hideBtn_ = scene.CreateDetached("HideBtn", hudObject);
        hud_->WitchIndicator = witchIndicator_;
        hud_->HideBtn = hideBtn_;

        GameObject* hideModule = scene.CreateDetached("HideModule");
        hideModule->SetTag("HideModule");
        hideSpot_ = scene.CreateDetached("HideSpot", hideModule);
        // A second child that must stay active, as a check that hiding affects just the first
        // child of the module.
        scene.CreateDetached("OtherSpot", hideModule);

        GameObject* hintObject = scene.CreateDetached("Hint");
        hintObject->SetTag(Constant::TAG::HINT);
        hints_ = hintObject->AddComponent<game::HintManager>();
        instructionBar_ = scene.CreateDetached("InstructionBar", hintObject);
        instructionText_ = instructionBar_->AddComponent<engine::Text>();
        hints_->instructionBar = instructionBar_;
        hints_->InstructionText = instructionText_;

        GameObject* inventoryObject = scene.CreateDetached("Inventory");
        inventory_ = inventoryObject->AddComponent<game::Inventory>();

        player_ = scene.CreateDetached("Player");
        player_->SetTag(Constant::TAG::PLAYER);
        // The camera rig is a child of the player, so its world rotation includes the player's.
        rig_ = scene.CreateDetached("PlayerCam", player_);
        rig_->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});

        enemy_ = scene.CreateDetached("Neighbor");
        enemy_->SetTag(Constant::TAG::ENEMY);
        patrol_ = enemy_->AddComponent<game::WayPointMovement>();

        innerHouse_ = scene.CreateDetached("InnerHouse");

        GameObject* spawnerObject = scene.CreateDetached("LevelSpawner");
        spawner_ = spawnerObject->AddComponent<LevelSpawner>();
        spawner_->levelEp1 = episode1;
        spawner_->levelEp2 = episode2;
        spawner_->scaryChild = enemy_;
        spawner_->Player = player_;
        spawner_->playerCam = rig_;
        spawner_->innerHouseElements = innerHouse_;
        spawner_->inventory = inventory_;

        // The objects are attached together once all references are set, with the probe first and
        // the spawner last. This order is what makes the probe's Awake come before the spawner's.
        // The templates are left out of the list, so they stay detached.
        scene.AttachLoaded({probe, hudObject, hideModule, hintObject, inventoryObject, player_, enemy_, innerHouse_,
                            spawnerObject});
    }

    // Null when the spawner built no level.
    GameObject* Copy() const { return spawner_->currentLevelObject.Get(); }

    // Must be set before LoadGamePlay, because templates are made during the load. Empty means no
    // change.
    std::function<void(int, LevelData&)> tweak_;
    // These pointers belong to the most recently built scene. Another load overwrites them, so a
    // copy taken by a test before that load must not be used after it.
    LevelProbe* probe_ = nullptr;
    game::HUD* hud_ = nullptr;
    GameObject* witchIndicator_ = nullptr;
    GameObject* hideBtn_ = nullptr;
    GameObject* hideSpot_ = nullptr;
    game::HintManager* hints_ = nullptr;
    GameObject* instructionBar_ = nullptr;
    engine::Text* instructionText_ = nullptr;
    game::Inventory* inventory_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* rig_ = nullptr;
    GameObject* enemy_ = nullptr;
    game::WayPointMovement* patrol_ = nullptr;
    GameObject* innerHouse_ = nullptr;
    LevelSpawner* spawner_ = nullptr;
};

TEST_F(LevelScene, ResolvesAPendingReplayOnceAndOtherwiseTheStoredLevel) {
    struct Case {
        int stored;  // 0: nothing stored
        int replay;
        int expected;
    };
    // The case with nothing stored has to come first, as a level stored by a later case stays in
    // the preferences. In {3, 5, 5} the pending replay of 5 wins over the stored 3.
    const Case cases[] = {{0, 0, 1}, {3, 0, 3}, {3, 5, 5}, {7, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", replay " << c.replay);
        if (c.stored > 0) ChooseLevel(c.stored);
        Constant::ReplayLevel = c.replay;
        LoadGamePlay();
        EXPECT_EQ(LevelSpawner::currentLevel, c.expected);
        EXPECT_EQ(Constant::CurrLevel, c.expected);
        // The replay request is used up by the load, otherwise the following load would repeat it.
        EXPECT_EQ(Constant::ReplayLevel, 0);
        // Every other creation step already sees the level, even one created before the spawner.
        EXPECT_EQ(probe_->seenLevel, c.expected);
        ASSERT_NE(Copy(), nullptr);
        // Compares just the start of the name, so the copy may carry a suffix after the template's
        // name.
        EXPECT_EQ(Copy()->name().rfind("Level0" + std::to_string(c.expected), 0), 0u) << Copy()->name();
    }
}

TEST_F(LevelScene, RetryOfAChosenLevelReplaysItAndTheNextLoadTakesTheStoredLevel) {
    ChooseLevel(4);
    LoadGamePlay();
    EXPECT_EQ(Constant::CurrLevel, 4);

    // Retry on level 4, while the store meanwhile holds another level.
    Constant::ReplayLevel = LevelSpawner::currentLevel;
    // Stored 5 and replay 4 now disagree. The replay wins once, and the load after it, with no
    // replay pending, falls back to 5.
    ChooseLevel(5);
    LoadGamePlay();
    EXPECT_EQ(Constant::CurrLevel, 4);

    LoadGamePlay();
    EXPECT_EQ(Constant::CurrLevel, 5);
}

TEST_F(LevelScene, EarlyLevelsHideTheEnemyIndicatorHidingAndTheInnerHouse) {
    struct Case {
        int level;
        bool indicator;  // also the inner house
        bool hiding;     // the hide module's first child and the hide button
    };
    // The levels sit on both sides of each threshold: the indicator and inner house appear from
    // level 3, hiding from level 7.
    const Case cases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {6, true, false}, {7, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        ChooseLevel(c.level);
        LoadGamePlay();
        EXPECT_EQ(witchIndicator_->activeSelf(), c.indicator);
        EXPECT_EQ(innerHouse_->activeSelf(), c.indicator);
        EXPECT_EQ(hideSpot_->activeSelf(), c.hiding);
        EXPECT_EQ(hideBtn_->activeSelf(), c.hiding);
        EXPECT_TRUE(hideSpot_->parent()->GetChild(1)->activeSelf());
    }
}

TEST_F(LevelScene, BuildHandsTheCopysDataToInventoryHintsPlayerAndEnemy) {
    ChooseLevel(3);
    LoadGamePlay();
    GameObject* copy = Copy();
    ASSERT_NE(copy, nullptr);
    // The level in play must be an active copy in the scene and no longer count as a template.
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_TRUE(copy->activeInHierarchy());

    EXPECT_EQ(inventory_->levelTools(), (std::vector<ToolsIds>{ToolsIds::Crowbar, ToolsIds::Glue}));

    EXPECT_EQ(hints_->instructionIndex, 0);
    EXPECT_EQ(hints_->hintIndex, 0);
    EXPECT_EQ(instructionText_->text(), "Level03 first");
    ASSERT_EQ(hints_->hints_data.size(), 1u);
    ASSERT_NE(hints_->hints_data[0].Get(), nullptr);
    // The hint reference must have been remapped to the copy. A record still pointing into the
    // template would have the same text but fail this check.
    EXPECT_TRUE(hints_->hints_data[0]->gameObject()->IsChildOf(*copy));

    EXPECT_NEAR(glm::distance(player_->transform().position(), PlayerStart(3)), 0.0f, 1e-4f);
    // DeltaAngle compares angles around the circle, so -270 or 450 degrees would count as 90 too.
    EXPECT_NEAR(engine::math::DeltaAngle(player_->transform().eulerAngles().y, 90.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::math::DeltaAngle(rig_->transform().eulerAngles().y, 90.0f), 0.0f, 1e-3f);

    EXPECT_TRUE(enemy_->activeSelf());
    EXPECT_NEAR(glm::distance(enemy_->transform().position(), ChildStart(3)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::math::DeltaAngle(enemy_->transform().eulerAngles().y, 180.0f), 0.0f, 1e-3f);
    // The patrol runs the copy's route, not the template's.
    ASSERT_EQ(patrol_->wayPointsData.size(), 2u);
    for (const auto& point : patrol_->wayPointsData) {
        ASSERT_NE(point.Get(), nullptr);
        EXPECT_TRUE(point->gameObject()->IsChildOf(*copy));
    }
    EXPECT_TRUE(patrol_->isLoop);
    EXPECT_FALSE(patrol_->moveRandomInWayPoints);
    // Both times come from the level's enemyCounterTime, 30 + 3 for this level.
    EXPECT_EQ(patrol_->enemyInteractionTime, 33);
    EXPECT_EQ(spawner_->GetEncounterTime(), 33);
}

TEST_F(LevelScene, StartCinematicKeepsTheEnemyOutUntilEnableScaryChild) {
    tweak_ = [](int, LevelData& data) { data.isStartCinematicOn = true; };
    ChooseLevel(4);
    LoadGamePlay();
    // Ten more frames show that the enemy is held back and not merely a frame late.
    Step(10);
    EXPECT_FALSE(enemy_->activeSelf());
    EXPECT_TRUE(patrol_->wayPointsData.empty());

    // The call does the work that the build skipped: it activates the enemy, places it at the
    // child start and hands the patrol its two waypoints.
    spawner_->EnableScaryChild();
    EXPECT_TRUE(enemy_->activeSelf());
    EXPECT_NEAR(glm::distance(enemy_->transform().position(), ChildStart(4)), 0.0f, 1e-4f);
    EXPECT_EQ(patrol_->wayPointsData.size(), 2u);
}

TEST_F(LevelScene, EnemyLeftOutOfALevelStaysHidden) {
    tweak_ = [](int, LevelData& data) { data.shouldChildEnableInLevel = false; };
    ChooseLevel(5);
    LoadGamePlay();
    // Half a hundred frames are not needed; 30 are enough to show that nothing switches the enemy
    // on after the first frame.
    Step(30);
    EXPECT_FALSE(enemy_->activeSelf());
    EXPECT_TRUE(patrol_->wayPointsData.empty());
}

TEST_F(LevelScene, ExploreEpisodeUsesItsOwnListAndHidesTheHintBar) {
    Constant::CurrEP = 2;
    ChooseLevel(1);
    LoadGamePlay();
    ASSERT_NE(Copy(), nullptr);
    // Level 1 exists in both episodes, so the name of the copy tells which list was used.
    EXPECT_EQ(Copy()->name().rfind("Explore01", 0), 0u) << Copy()->name();
    EXPECT_FALSE(instructionBar_->activeSelf());
    // An index of -1 shows that no instruction was started, while a level of episode 1 begins at
    // 0.
    EXPECT_EQ(hints_->instructionIndex, -1);
}

TEST_F(LevelScene, LevelWithoutATemplateLogsAnErrorAndBuildsNothing) {
    // The error in the log is expected here, and the test counts it to be exactly one.
    allowErrors_ = true;
    Constant::CurrEP = 2;
    ChooseLevel(3);  // the explore list holds one level
    LoadGamePlay();
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_EQ(log_.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("no template for level 3")) << testing::PrintToString(log_.Texts());
}

TEST_F(LevelScene, EveryStartOfLevelSixMarksTheHideTutorialUnplayed) {
    for (int level : {5, 6, 7}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // Set to played before every load, so a 0 afterwards must come from that load. Levels 5
        // and 7 are the neighbours that must leave the flag alone.
        PreferenceManager::setHideTutorialPlayed(1);
        ChooseLevel(level);
        LoadGamePlay();
        EXPECT_EQ(PreferenceManager::getHideTutorialPlayed(), level == 6 ? 0 : 1);
    }
}

}  // namespace
