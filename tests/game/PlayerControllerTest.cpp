/*
 * Runs the player controller in a scene with physics and a baked navigation mesh, and checks how
 * it answers to tutorial zones, how it stops and restores movement, and how it guides the player
 * with an arrow. The fixture wires player, camera rig, HUD and floor together while they are
 * detached, attaches them in one go, bakes the mesh and steps once. Tests then change stored
 * flags, speeds or hints, let time pass, and read the outcome from panels, log events and
 * component fields. PathGuide adds a hint manager with one hint record and its destination marker
 * on top of that scene.
 */
#include "game/player/PlayerController.h"

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/ArrowLookAt.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/HintManager.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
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
using game::PlayerController;
using game::PreferenceManager;

// The player (capsule, movement and player controller) standing on a floor, its camera rig with
// the look component, a HUD with its tutorial panels (all hidden), and a saved-data store of the
// test's own.
class PlayerControllerScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        storePath_ = std::filesystem::temp_directory_path() /
                     ("hh-player-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                      std::to_string(::getpid()) + ".db");
        // Starts from an empty store, so a flag that a test does not set reads as its default.
        std::filesystem::remove(storePath_);
        ASSERT_EQ(store_.Open(storePath_), engine::StoreOpenResult::Opened);
        PreferenceManager::Bind(&store_);

        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
        // The engine owns the module; the pointer is kept for the bake below and for asking for
        // the same paths the controller gets.
        navigation_ = &Eng().AddModule(std::make_unique<engine::NavigationSystem>());
        engine::Scene& scene = World();

        // An L of floor: a strip along x (z 0..2) and a strip along z at its far end (x 8..10).
        house_ = scene.CreateDetached("House");
        house_->AddComponent<engine::NavMeshSurface>();
        // This strip covers x 0 to 10 and z 0 to 2, the next x 8 to 10 and z 1 to 11. They overlap
        // for z 1 to 2, which joins them into one walkable surface. Both tops lie at y = 0, since
        // the centre is at -0.1 and half the height is 0.1.
        AddFloor({5, -0.1f, 1}, {10, 0.2f, 2});
        AddFloor({9, -0.1f, 6}, {2, 0.2f, 10});

        hud_ = scene.CreateDetached("HUD");
        hud_->SetTag("HUD");
        hudComponent_ = hud_->AddComponent<game::HUD>();
        // The panels are made as children of hud_, so hud_ must exist before the first Panel call.
        forwardScreen_ = Panel("ForwardTutorial");
        hidePanel_ = Panel("HideTutorial");
        ghostPanel_ = Panel("GhostTutorial");
        hudComponent_->forwardJoystickTutorial = forwardScreen_;
        hudComponent_->hideTutorial = hidePanel_;
        hudComponent_->ghostIndicatorTutorial = ghostPanel_;

        rig_ = scene.CreateDetached("Rig");
        rig_->SetTag("PlayerCam");
        rig_->transform().SetPosition({1, 2, 1});
        GameObject* camera = scene.CreateDetached("Main Camera", rig_);
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        look_ = camera->AddComponent<game::CameraFollowExample>();
        // 300, 120 and the movement speed of 4 all differ, so a test can tell which value was
        // restored where. They are in place before the scene is attached, because the controller
        // keeps them as the speeds to return to.
        look_->horizontalRotationSpeed = 300;
        look_->verticalRotationSpeed = 120;

        player_ = scene.CreateDetached("Player");
        player_->SetTag("Player");
        player_->transform().SetPosition({1, 0.1f, 1});
        player_->AddComponent<engine::CharacterController>()->center = {0, 1, 0};
        mover_ = player_->AddComponent<game::Controller3DExample>();
        mover_->movementSpeed = 4;
        controller_ = player_->AddComponent<PlayerController>();
        controller_->myController3D = mover_;
        controller_->myCameraFollowExample = look_;
        arrow_ = scene.CreateDetached("Arrow", player_);
        // The arrow and its camera start hidden, so finding them active later shows that the guide
        // switched them on.
        arrow_->SetActive(false);
        arrow_->AddComponent<game::ArrowLookAt>();
        controller_->origin = arrow_;
        arrowCam_ = scene.CreateDetached("ArrowCam");
        arrowCam_->SetActive(false);
        controller_->ArrowCam = arrowCam_;

        scene.AttachLoaded({house_, hud_, rig_, player_, arrowCam_});
        // The mesh is baked after the floors have joined the scene; path queries in the PathGuide
        // tests depend on it.
        navigation_->Rebake();
        Step();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The static facade lets go of store_ before it is closed and its file removed.
        PreferenceManager::Bind(nullptr);
        store_.Close();
        std::filesystem::remove(storePath_);
    }

    // Adds a box under house_, the object that carries the navigation surface. It is created
    // detached, so calls belong before AttachLoaded and Rebake if the floor is to be part of the
    // mesh.
    void AddFloor(glm::vec3 centre, glm::vec3 size) {
        GameObject* floor = World().CreateDetached("Floor", house_);
        floor->SetLayer(engine::Layers::NameToLayer("House"));
        floor->transform().SetPosition(centre);
        floor->AddComponent<engine::BoxCollider>()->size = size;
    }
    GameObject* Panel(const char* name) {
        GameObject* panel = World().CreateDetached(name, hud_);
        panel->SetActive(false);
        return panel;
    }
    // A trigger zone around the player; it announces itself at the next physics step.
    GameObject* AddZone(const std::string& tag) {
        GameObject* zone = World().CreateGameObject("Zone");
        // The tag is set before any step runs, because the controller picks its reaction by tag
        // when the overlap is reported.
        zone->SetTag(tag);
        zone->transform().SetPosition(player_->transform().position());
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // The box reaches 1.5 units to each side of the player, who is therefore inside without
        // having to move.
        box->size = {3, 4, 3};
        return zone;
    }
    [[nodiscard]] bool Logged(const std::string& event) const { return log_.Contains("event Is:: " + event); }

    engine::KeyValueStore store_;
    std::filesystem::path storePath_;
    engine::NavigationSystem* navigation_ = nullptr;
    GameObject* house_ = nullptr;
    GameObject* hud_ = nullptr;
    game::HUD* hudComponent_ = nullptr;
    GameObject* forwardScreen_ = nullptr;
    GameObject* hidePanel_ = nullptr;
    GameObject* ghostPanel_ = nullptr;
    GameObject* rig_ = nullptr;
    game::CameraFollowExample* look_ = nullptr;
    GameObject* player_ = nullptr;
    game::Controller3DExample* mover_ = nullptr;
    PlayerController* controller_ = nullptr;
    GameObject* arrow_ = nullptr;
    GameObject* arrowCam_ = nullptr;
};

// What is left of the zone once it has been handled. Live means active with its collider on,
// ColliderOff means the object stays active with the collider disabled, and Hidden means the
// object is inactive while the collider's own enabled flag stays set.
enum class ZoneAfter { Live, ColliderOff, Hidden };

struct ZoneCase {
    const char* what;
    const char* tag;
    int level;
    int forwardFlag, hidePlayed, ghostFlag;  // stored before entering
    const char* event;                       // design event sent, or none
    const char* panel;                       // HUD panel shown ("" for none, "-forward" hides it)
    ZoneAfter zone;
    int forwardFlagAfter, ghostFlagAfter;
};

std::ostream& operator<<(std::ostream& out, const ZoneCase& c) { return out << c.what; }

// Most tutorials come as a pair, first time and seen before, where the stored flag silences the
// second. Level 1 is the exception: its forward tutorial starts although the flag is already 1,
// while level 4 with the same flag stays quiet.
const ZoneCase kZoneCases[] = {
    {"forward, first time", "ForwardTutorial", 4, 0, 0, 0, "Level4:MoveForward:Start", "forward", ZoneAfter::ColliderOff, 1, 0},
    {"forward, seen before", "ForwardTutorial", 4, 1, 0, 0, nullptr, "", ZoneAfter::Live, 1, 0},
    {"forward in level 1, seen before", "ForwardTutorial", 1, 1, 0, 0, "Level1:MoveForward:Start", "forward",
     ZoneAfter::ColliderOff, 1, 0},
    {"end of forward", "HideForwardTutorial", 1, 1, 0, 0, nullptr, "-forward", ZoneAfter::Hidden, 1, 0},
    {"hide, not played", "HideTutorial", 6, 0, 0, 0, "Level6:HideTutorial:Start", "hide", ZoneAfter::ColliderOff, 0, 0},
    {"hide, played", "HideTutorial", 6, 0, 1, 0, nullptr, "", ZoneAfter::Live, 0, 0},
    {"ghost indicator, first time", "GhostIndicatorTutorial", 3, 0, 0, 0, "Level3:GhostIndicatorTutorial:Start", "ghost",
     ZoneAfter::Hidden, 0, 1},
    {"ghost indicator, seen before", "GhostIndicatorTutorial", 3, 0, 0, 1, nullptr, "", ZoneAfter::Live, 0, 1},
    {"an untagged zone", "Untagged", 1, 0, 0, 0, nullptr, "", ZoneAfter::Live, 0, 0},
};

class TutorialZones : public PlayerControllerScene, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(TutorialZones, StartByTagAndStoredFlag) {
    const ZoneCase& c = GetParam();
    Constant::CurrLevel = c.level;
    // The flags are stored before the zone exists, since the controller consults them as soon as
    // the overlap is reported.
    PreferenceManager::setForwardTutorialValue(c.forwardFlag);
    PreferenceManager::setHideTutorialPlayed(c.hidePlayed);
    PreferenceManager::SetGhostIndicatorTutorialStatus(c.ghostFlag);
    // An orientation that is not zero, so that the currentRotation check for the forward case
    // proves it was taken from the rig.
    rig_->transform().SetEulerAngles({10, 30, 0});
    // The row that ends the forward tutorial needs its panel showing first; otherwise finding it
    // hidden would prove nothing.
    if (std::string(c.panel) == "-forward") forwardScreen_->SetActive(true);

    GameObject* zone = AddZone(c.tag);
    Step(3);
    // The value and the flag change as soon as the zone is entered, but the panel waits for a
    // timer. The extra second comes on top of the steps already run, which takes the test past the
    // delay.
    if (std::string(c.panel) == "hide") {
        EXPECT_FALSE(hidePanel_->activeSelf()) << "the hide panel opens 1 s later";
        EXPECT_EQ(controller_->hideTutorialValue, 1);
        EXPECT_TRUE(controller_->HideTutorial);
        RunFor(1.0f);
    }

    EXPECT_EQ(forwardScreen_->activeSelf(), std::string(c.panel) == "forward");
    EXPECT_EQ(hidePanel_->activeSelf(), std::string(c.panel) == "hide");
    EXPECT_EQ(ghostPanel_->activeSelf(), std::string(c.panel) == "ghost");
    if (c.event) {
        EXPECT_TRUE(Logged(c.event)) << c.event;
    } else {
        // Looks for the common event prefix, so an event of another kind would fail the row too.
        EXPECT_FALSE(log_.Contains("event Is::"));
    }
    const auto* box = zone->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(zone->activeSelf(), c.zone != ZoneAfter::Hidden);
    EXPECT_EQ(box->enabled(), c.zone != ZoneAfter::ColliderOff);
    EXPECT_EQ(PreferenceManager::getForwardTutorialValue(), c.forwardFlagAfter);
    EXPECT_EQ(PreferenceManager::GetGhostIndicatorTutorialStatus(), c.ghostFlagAfter);
    if (std::string(c.panel) == "forward") {
        EXPECT_NEAR(controller_->currentRotation.x, 10, 1e-3f);
        EXPECT_NEAR(controller_->currentRotation.y, 30, 1e-3f);
    }
    // Also covers the zone tagged HideTutorial when the tutorial has been played: it must leave
    // the value at 0.
    if (std::string(c.panel) != "hide") {
        EXPECT_EQ(controller_->hideTutorialValue, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerController, TutorialZones, ::testing::ValuesIn(kZoneCases));

TEST_F(PlayerControllerScene, ResetRestoresTheSpeedsStoredAtCreation) {
    EXPECT_EQ(controller_->myMovementSpeed, 4);
    EXPECT_EQ(controller_->myHorizontalRotationSpeed, 300);
    EXPECT_EQ(controller_->myVerticalRotationSpeed, 120);

    // Changed after the controller stored its speeds, so neither the stop nor the reset may adopt
    // the 9.
    mover_->movementSpeed = 9;  // sprinting
    controller_->StopMovementAndRotation();
    EXPECT_EQ(mover_->movementSpeed, 0);
    EXPECT_EQ(look_->horizontalRotationSpeed, 0);
    EXPECT_EQ(look_->verticalRotationSpeed, 0);

    // 2 differs from the stored 4, the sprint's 9 and the stopped 0, so a reset from a wrong
    // source would show.
    mover_->movementSpeed = 2;  // left a hiding place
    // The call is due at 0.5 s. The first check comes at 0.25 s, before it fires, and the second
    // at 0.75 s, after it.
    controller_->Invoke("ResetMovementAndRotationSpeeds", 0.5f);
    RunFor(0.25f);
    EXPECT_EQ(mover_->movementSpeed, 2);
    RunFor(0.5f);
    EXPECT_EQ(mover_->movementSpeed, 4) << "the initial speed, not the sprint or unhide one";
    EXPECT_EQ(look_->horizontalRotationSpeed, 300);
    EXPECT_EQ(look_->verticalRotationSpeed, 120);
}

// A hint record whose destination marker stands at the far end of the L.
class PathGuide : public PlayerControllerScene {
protected:
    void SetUp() override {
        PlayerControllerScene::SetUp();
        GameObject* hintObject = World().CreateGameObject("Hints");
        hintObject->SetTag("Hint");
        hints_ = hintObject->AddComponent<game::HintManager>();
        // Linked by hand because the manager is created after the player's scene has been attached
        // and stepped.
        controller_->hintManager = hints_;
        destination_ = World().CreateGameObject("Destination");
        // On the second strip, around the corner from the player at (1, 0.1, 1).
        destination_->transform().SetPosition({9, 0, 9});
        GameObject* record = World().CreateGameObject("Hint0");
        auto* hint = record->AddComponent<game::HintData>();
        hint->RedirectPosition = destination_;
        // The first record pushed, so hintIndex 0 refers to it.
        hints_->hints_data.push_back(hint);
        Constant::CurrLevel = 5;
    }
    // Reads the target from the arrow's own component, so the tests see what the controller passed
    // on and not merely what it planned.
    [[nodiscard]] glm::vec3 ArrowTarget() const { return arrow_->GetComponent<game::ArrowLookAt>()->mTarget; }

    game::HintManager* hints_ = nullptr;
    GameObject* destination_ = nullptr;
};

TEST_F(PathGuide, PointsTheArrowAtTheNextTurnAndEndsAtTheNextInstruction) {
    hints_->hintIndex = 0;
    hints_->instructionIndex = 2;
    controller_->RedirectPlayerToHintPosition(destination_);
    EXPECT_TRUE(arrow_->activeSelf());
    EXPECT_TRUE(arrowCam_->activeSelf());
    EXPECT_TRUE(Logged("ShowDirectionHint:Level5:Start:HintNum_0_InstructionNum_2"));

    engine::NavPath expected;
    // Asks the same module for the same path. corners[0] is the start, so corners[1] is the next
    // point to walk to, and that is where the arrow should aim.
    ASSERT_TRUE(navigation_->CalculatePath(arrow_->transform().position(), destination_->transform().position(), expected));
    // A straight line from (1, 1) to (9, 9) would be at z = 5 when x = 5, where the floor ends at
    // z = 2, so the path must bend. With only two corners, corners[1] would be the destination and
    // the check could not tell a turn from the end.
    ASSERT_GT(expected.corners.size(), 2u) << "the L needs a turn";
    EXPECT_LT(glm::distance(ArrowTarget(), expected.corners[1]), 1e-4f);

    // Re-planned every 0.5 s toward the current destination.
    destination_->transform().SetPosition({5, 0, 1});
    // Long enough for one new plan, due at 0.5 s. The marker now lies on the player's own strip,
    // so no turn is left.
    RunFor(0.6f);
    EXPECT_LT(glm::distance(ArrowTarget(), glm::vec3(5, 0, 1)), 0.5f) << "a straight path: the second corner is the end";

    // Sets up the move to the next instruction: the followed hint becomes the previous one and no
    // hint is current. UpdateInstruction raises the instruction index from 2 to 3, and the End
    // event prints the values of that moment, -1 and 3.
    hints_->previousHintIndex = 0;
    hints_->hintIndex = -1;
    hints_->UpdateInstruction();
    EXPECT_FALSE(arrow_->activeSelf());
    EXPECT_FALSE(destination_->activeSelf()) << "the followed hint's marker is hidden";
    EXPECT_TRUE(arrowCam_->activeSelf());
    EXPECT_TRUE(Logged("ShowDirectionHint:Level5:End:HintNum_-1_InstructionNum_3"));
    // A further change must not log a second End, which would happen if the controller were still
    // listening.
    hints_->UpdateInstruction();
    EXPECT_EQ(log_.Count("ShowDirectionHint:Level5:End"), 1) << "unsubscribed after the first change";
}

TEST_F(PathGuide, ADestinationWithoutAPathLeavesTheArrowAsItWas) {
    // The floor ends at x = 10 and z = 11, so this point is far outside it.
    destination_->transform().SetPosition({30, 0, 30});  // off the mesh
    // A marker value high above the floor that no path corner could equal, so any write to the
    // target would be noticed.
    arrow_->GetComponent<game::ArrowLookAt>()->mTarget = {7, 7, 7};
    controller_->RedirectPlayerToHintPosition(destination_);
    // Covers the first plan and the repeats at 0.5 s and 1.0 s, none of which may touch the
    // target.
    RunFor(1.2f);
    EXPECT_EQ(ArrowTarget(), glm::vec3(7, 7, 7));
}

}  // namespace
