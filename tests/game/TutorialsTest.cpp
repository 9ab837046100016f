#include "game/interaction/ToolPlacer.h"
#include "game/ui/hud/tutorials/CollectTutorial.h"
#include "game/ui/hud/tutorials/GhostIndicatorTutorial.h"
#include "game/ui/hud/tutorials/Level3HintTutorial.h"
#include "game/ui/hud/tutorials/ManageLevel3Tutorials.h"
#include "game/ui/hud/tutorials/MapTutorial.h"
#include "game/ui/hud/tutorials/MovementTutorial.h"
#include "game/ui/hud/tutorials/RadarTutorial.h"
#include "game/ui/hud/tutorials/ReachKeyRoom.h"
#include "game/ui/hud/tutorials/RotateColliderTutorial.h"
#include "game/ui/hud/tutorials/RotationTutorial.h"
#include "game/ui/hud/tutorials/ShowNeighbourTutorial.h"
#include "game/ui/hud/tutorials/ShowTutorialHint.h"
#include "game/ui/hud/tutorials/TutorialPanel.h"
#include "game/ui/hud/tutorials/UpdateNumber.h"
#include "tests/game/InteractionFixture.h"

#include "game/enemy/WayPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

constexpr const char* kEventPrefix = "event Is:: ";

// The player's movement speed and its two look speeds.
struct Speeds {
    float move, horizontal, vertical;
    bool operator==(const Speeds&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Speeds& s) {
    return out << "{move " << s.move << ", yaw " << s.horizontal << ", pitch " << s.vertical << "}";
}

// The interaction fixture (HUD prefab, player with capsule, patrol, inventory) with the
// became-visible pass and a hint tutorial panel wired into the hint manager. Zones are entered by
// calling their contact hooks with the player's or the rig's collider, as the physics step does.
class TutorialsTest : public interaction_testing::InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        Eng().AddModule(std::make_unique<engine::VisibilitySystem>());
    }

    void Load(int level) {
        LoadInteractionLevel(level);
        GameObject* panel = World().CreateGameObject("HintTutorial");
        panel->SetActive(false);
        Hints().TutorialHint = panel;
        Hints().hintTutorialText = World().CreateGameObject("HintTutorialText", panel)->AddComponent<engine::Text>();
        events_ = log_.Lines().size();
    }

    engine::Collider& PlayerCollider() { return *Player().GetComponent<engine::CharacterController>(); }
    engine::Collider& Tagged(const std::string& tag) {
        GameObject* visitor = World().CreateGameObject("Visitor");
        visitor->SetTag(tag);
        auto* box = visitor->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        return *box;
    }
    GameObject* Box(const std::string& name, const glm::vec3& at, const glm::vec3& size, GameObject* parent = nullptr) {
        GameObject* zone = World().CreateGameObject(name, parent);
        zone->transform().SetPosition(at);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        return zone;
    }

    // Design events sent since the level loaded, without the prefix.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        const auto& lines = log_.Lines();
        for (std::size_t i = events_; i < lines.size(); ++i)
            if (lines[i].text.rfind(kEventPrefix, 0) == 0) out.push_back(lines[i].text.substr(std::string(kEventPrefix).size()));
        return out;
    }
    void ForgetEvents() { events_ = log_.Lines().size(); }

    Speeds PlayerSpeeds() { return {Movement().movementSpeed, Look().horizontalRotationSpeed, Look().verticalRotationSpeed}; }
    static constexpr Speeds kFree{kMovementSpeed, kHorizontalLook, kVerticalLook};
    static constexpr Speeds kFrozen{0.0f, 0.0f, 0.0f};

    bool PanelShown() { return Shown(Hints().TutorialHint); }
    std::string PanelText() { return Hints().hintTutorialText.Get()->text(); }
    float TimeScale() { return Eng().time().TimeScale(); }

    std::size_t events_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Level 1: walk, look, collect.

// The chain in the order the player meets it: walking only, then stopped with the yaw free, then
// frozen once the sign is seen, frozen while the crowbar is offered, free again once it is taken;
// each step advances the bar and sends its end / start pair.
TEST_F(TutorialsTest, TheLevelOneChainFreezesAndReleasesThePlayerInOrder) {
    Load(1);
    GameObject* toolbox = World().CreateGameObject("CrowbarBox");
    toolbox->SetActive(false);
    GameObject* lookStep = World().CreateGameObject("LookStep");
    lookStep->SetActive(false);
    GameObject* sign = World().CreateGameObject("LookSign", World().CreateGameObject("LookStepHolder", lookStep));
    sign->transform().SetPosition({-4.5f, 1.0f, 0.75f});  // 80 degrees left of the player's view
    sign->AddComponent<engine::MeshRenderer>();
    auto* rotation = sign->AddComponent<game::RotationTutorial>();
    rotation->shouldEnableTarget = true;
    rotation->target = toolbox;
    GameObject* walkHolder = World().CreateGameObject("WalkStepHolder");
    GameObject* walkStep = Box("WalkStep", {0.0f, 1.5f, 6.0f}, {4.0f, 3.0f, 1.5f}, walkHolder);
    auto* walk = walkStep->AddComponent<game::MovementTutorial>();
    walk->target = lookStep;
    auto& collect = MakeZone<game::CollectTutorial>("CrowbarPickup", {-4.5f, 1.5f, 0.0f});
    collect.toolId = game::ToolsIds::Crowbar;
    collect.mObject = World().CreateGameObject("Crowbar", collect.gameObject());
    collect.mObject.Get()->transform().SetPosition({-4.5f, 0.45f, 0.0f});
    collect.gameObject()->SetActive(false);
    const int start = Hints().instructionIndex;
    Step();
    EXPECT_EQ(PlayerSpeeds(), (Speeds{kMovementSpeed, 0.0f, 0.0f})) << "only walking at first";

    walk->OnTriggerEnter(Tagged("Untagged"));
    EXPECT_TRUE(walkHolder->activeSelf()) << "other colliders are ignored";
    walk->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(PlayerSpeeds(), (Speeds{0.0f, kHorizontalLook, 0.0f})) << "stopped, may look left and right";
    EXPECT_FALSE(walkStep->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(walkHolder->activeSelf());
    EXPECT_TRUE(lookStep->activeSelf());
    EXPECT_EQ(Hints().instructionIndex, start + 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Level1:MoveForward:End", "Level1:Rotate:Start"}));

    Step(3);
    EXPECT_FALSE(toolbox->activeSelf()) << "the sign is out of view";
    Rig().transform().SetEulerAngles({0.0f, 270.0f, 0.0f});
    Step();
    EXPECT_TRUE(toolbox->activeSelf()) << "the sign was seen: the toolbox shows";
    EXPECT_FALSE(lookStep->activeSelf());
    EXPECT_EQ(PlayerSpeeds(), kFrozen);
    EXPECT_EQ(Hints().instructionIndex, start + 2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Level1:MoveForward:End", "Level1:Rotate:Start",
                                                  "Level1:Rotate:End", "Level1:Collection:Start"}));

    // The box opened: the crowbar shows around the rig; the view turns to it.
    Rig().transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    collect.gameObject()->SetActive(true);
    Step();
    collect.OnTriggerEnter(RigCollider());
    EXPECT_EQ(LogCount("watching"), 1);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(collect.gameObject()->GetComponent<engine::BoxCollider>()->size, glm::vec3(15.0f));
    EXPECT_EQ(PlayerSpeeds(), kFrozen);
    RunFor(1.1f);
    EXPECT_NEAR(Rig().transform().eulerAngles().y, 270.0f, 1.0f) << "the view turned to the crowbar";

    TapButton();
    EXPECT_TRUE(inventory_->CheckItemFromInventory(game::ToolsIds::Crowbar));
    EXPECT_EQ(PlayerSpeeds(), kFree) << "collecting gives the controls back";
}

// The volume form of the looking step reacts to the line of sight only.
TEST_F(TutorialsTest, TheLookVolumeAnswersTheLineOfSight) {
    Load(1);
    GameObject* parent = World().CreateGameObject("LookStep");
    GameObject* tool = World().CreateGameObject("Crowbar");
    tool->SetActive(false);
    auto* look = Box("LookVolume", {0.0f, 1.5f, 5.0f}, {2.0f, 3.0f, 2.0f}, parent)->AddComponent<game::RotateColliderTutorial>();
    look->Tool = tool;
    look->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(parent->activeSelf());
    look->OnTriggerEnter(Tagged("PlayerSight"));
    EXPECT_TRUE(tool->activeSelf());
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_EQ(PlayerSpeeds(), kFrozen);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Level1:Rotate:End", "Level1:Collection:Start"}));
}

// ---------------------------------------------------------------------------------------------
// Level 2: the hint tutorial at the gate and the digit wheel.

TEST_F(TutorialsTest, BumpingTheGateStartsTheHintTutorialOncePerLoadWhileItsMarkIsZero) {
    Load(2);
    GameObject* blocker = World().CreateGameObject("GateBlocker");
    blocker->AddComponent<engine::BoxCollider>();
    auto* hint = blocker->AddComponent<game::ShowTutorialHint>();
    Hints().hintIndex = -1;
    hint->OnCollisionEnter(Tagged("Enemy"));
    EXPECT_FALSE(PanelShown());

    hint->OnCollisionEnter(PlayerCollider());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), "门是锁着的。。。\n\n使用提示按钮获取线索。。！！！");
    EXPECT_EQ(Hints().hintIndex, 0);
    EXPECT_EQ(PlayerSpeeds(), kFrozen);
    EXPECT_EQ(Events(), std::vector<std::string>{"Level2:HintTutorial:Start"});

    Hints().GiveHint();
    EXPECT_FALSE(PanelShown()) << "the hint closes it";
    hint->OnCollisionEnter(PlayerCollider());
    EXPECT_FALSE(PanelShown()) << "once per load";

    // A stored hint-tutorial mark (never written by the game) keeps it away.
    Load(2);
    game::PreferenceManager::setHintTutorialValue(1);
    auto* again = World().CreateGameObject("GateBlocker")->AddComponent<game::ShowTutorialHint>();
    again->OnCollisionEnter(PlayerCollider());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(again->isHintTutorialShow);
}

TEST_F(TutorialsTest, TheDigitWheelTurnsZeroToNineAndBack) {
    Load(13);
    GameObject* wheel = World().CreateGameObject("Wheel");
    wheel->SetActive(false);
    auto* number = wheel->AddComponent<game::UpdateNumber>();
    number->NumberText = World().CreateGameObject("Digit")->AddComponent<engine::Text>();
    GameObject* pointer = World().CreateGameObject("PassTutorial");
    number->PassTutorial = pointer;
    number->count = 8;
    wheel->SetActive(true);
    EXPECT_EQ(number->NumberText.Get()->text(), "8") << "shown when the wheel shows";

    struct Tap {
        bool tutorialShown;
        int after;
    };
    for (const Tap t : {Tap{false, 9}, Tap{true, 9}, Tap{false, 0}, Tap{false, 1}}) {
        SCOPED_TRACE(t.after);
        Hints().TutorialHint.Get()->SetActive(t.tutorialShown);
        number->OnTap();
        EXPECT_EQ(number->count, t.after);
        EXPECT_EQ(number->NumberText.Get()->text(), std::to_string(t.after));
    }
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_EQ(Events(), std::vector<std::string>{"Level13:StartEnteringPassword"}) << "the first counted tap only";

    number->PassTutorial = nullptr;
    number->OnTap();
    EXPECT_EQ(number->count, 2) << "no pointer: still turns";
}

// ---------------------------------------------------------------------------------------------
// Level 3: the tutorials after a fail, their stored marks, a revive and a replay.

class LevelThreeTutorialsTest : public TutorialsTest {
protected:
    // The third level's pieces: the key-room trigger, the hidden hint zone and the ladder spot,
    // managed by the tutorial manager (enabled last, as its object comes with the level).
    void LoadLevelThree() {
        Load(3);
        GameObject* managerObject = World().CreateGameObject("L3Manager");
        managerObject->SetActive(false);
        manager_ = managerObject->AddComponent<game::ManageLevel3Tutorials>();
        GameObject* keyRoom = Box("ReachKeyRoom", {4.25f, 1.5f, 2.0f}, {3.5f, 3.0f, 6.0f});
        keyRoom_ = keyRoom->AddComponent<game::ReachKeyRoom>();
        keyRoom_->logEvent = "KeyRoom:Reached";
        hintZone_ = Box("L3HintZone", {2.25f, 1.5f, 2.0f}, {7.5f, 3.0f, 6.0f});
        hintZone_->SetActive(false);
        hintTutorial_ = hintZone_->AddComponent<game::Level3HintTutorial>();
        ladder_ = &MakeZone<game::ToolPlacer>("LadderPlacer", {5.0f, 1.5f, 3.2f});
        ladder_->gameObject()->GetComponent<engine::BoxCollider>()->size = {1.6f, 3.0f, 1.6f};
        manager_->reachKeyRoomManager = keyRoom_;
        manager_->showHintTutorialObj = hintZone_;
        manager_->ladderPacerTutorial = ladder_;
        Hints().hintIndex = 0;  // the level's start index
        managerObject->SetActive(true);
        ForgetEvents();
    }
    GameObject* Arrow() { return World().FindObjectOfType<game::PlayerController>()->origin.Get(); }
    void EnterHintZone() {
        ASSERT_TRUE(hintZone_->activeSelf());
        hintTutorial_->OnTriggerEnter(PlayerCollider());
    }
    void Fail() {
        Hud().LevelFailed(0.0f);
        Step();
    }

    game::ManageLevel3Tutorials* manager_ = nullptr;
    game::ReachKeyRoom* keyRoom_ = nullptr;
    GameObject* hintZone_ = nullptr;
    game::Level3HintTutorial* hintTutorial_ = nullptr;
    game::ToolPlacer* ladder_ = nullptr;
};

// First run: no hint tutorial before a fail; the key room starts the inventory tutorial, which
// after the next hint makes the ladder spot larger in x and z and show its placing tutorial.
TEST_F(LevelThreeTutorialsTest, BeforeAnyFailOnlyTheInventoryTutorialRuns) {
    LoadLevelThree();
    Arrow()->SetActive(false);
    EXPECT_FALSE(hintZone_->activeSelf());
    EXPECT_EQ(Hints().hintIndex, 0);

    keyRoom_->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(keyRoom_->gameObject()->activeSelf()) << "the key room waits for the camera rig";
    keyRoom_->OnTriggerEnter(RigCollider());
    EXPECT_FALSE(keyRoom_->gameObject()->activeSelf());
    EXPECT_EQ(game::PreferenceManager::GetKeyRoomReachStatus(), 1);
    EXPECT_EQ(patrol_->enemyInteractionTime, 45);
    EXPECT_EQ(Hints().hintIndex, 1) << "pointed at the inventory record";
    EXPECT_EQ(Events(), (std::vector<std::string>{"Level3:KeyRoom:Reached", "Level3:EncounterTimeReset45",
                                                  "ShowDirectionHint:Level3:End:HintNum_1_InstructionNum_" +
                                                      std::to_string(Hints().instructionIndex)}));

    ForgetEvents();
    EnterHintZone();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), "钥匙放得太高了。。。\n\n点击提示按钮，看看怎么使用物品！！");
    EXPECT_EQ(PlayerSpeeds(), kFrozen);
    EXPECT_EQ(game::PreferenceManager::GetLevel3HintTutorialShown(), 2);
    EXPECT_FALSE(hintZone_->activeSelf());

    Hints().GiveHint();
    EXPECT_EQ(PlayerSpeeds(), kFree) << "level 3's hint gives the controls back";
    EXPECT_EQ(ladder_->gameObject()->GetComponent<engine::BoxCollider>()->size, glm::vec3(3.2f, 3.0f, 3.2f));
    EXPECT_TRUE(ladder_->shouldShowTutorial);
    Hints().hintIndex = 2;
    Hints().GiveHint();
    EXPECT_EQ(ladder_->gameObject()->GetComponent<engine::BoxCollider>()->size, glm::vec3(3.2f, 3.0f, 3.2f))
        << "once, after the first hint given after the key room";
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Level3:InventoryTutorialEnd"), 1);
    EXPECT_EQ(events.front(), "Level3:InventoryTutorialStart");
}

// A fail raises the fail count; the revive re-evaluates the tutorials: the hint tutorial zone
// shows while the key room is unreached and no guide arrow is up. A replay keeps the stored marks:
// with the key room reached, neither the hint tutorial nor the key room's first-visit steps
// return, but entering the room still ends the guide arrow.
TEST_F(LevelThreeTutorialsTest, TheHintTutorialFollowsAFailAReviveAndAReplay) {
    LoadLevelThree();
    Arrow()->SetActive(false);
    Fail();
    EXPECT_EQ(game::PreferenceManager::GetLevel3FailCounter(), 1);
    EXPECT_FALSE(hintZone_->activeSelf());

    // A revive while the guide arrow is up: no tutorial yet.
    Arrow()->SetActive(true);
    Hud().relife();
    EXPECT_FALSE(hintZone_->activeSelf());
    Fail();
    Arrow()->SetActive(false);
    Hints().hintIndex = -1;
    Hud().relife();
    EXPECT_TRUE(hintZone_->activeSelf()) << "the revive points the hint at the key room again and offers it";
    EXPECT_EQ(Hints().hintIndex, 0);

    ForgetEvents();
    EnterHintZone();
    EXPECT_EQ(PanelText(), "又被抓住了？。。。\n\n点击提示按钮，跟着箭头去钥匙房！！");
    EXPECT_EQ(PlayerSpeeds(), kFrozen);
    EXPECT_EQ(game::PreferenceManager::GetLevel3HintTutorialShown(), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"Level3:HintTutorial"});

    // A replay before the key room: shown again at once (fail counter 2, key room unreached).
    LoadLevelThree();
    Arrow()->SetActive(false);
    manager_->Manage();
    EXPECT_TRUE(hintZone_->activeSelf());

    keyRoom_->OnTriggerEnter(RigCollider());
    EXPECT_EQ(game::PreferenceManager::GetKeyRoomReachStatus(), 1);

    // A replay after the key room: nothing of the first visit comes back.
    LoadLevelThree();
    Arrow()->SetActive(false);
    manager_->Manage();
    EXPECT_FALSE(hintZone_->activeSelf());
    EXPECT_EQ(Hints().hintIndex, 0);
    Arrow()->SetActive(true);
    patrol_->enemyInteractionTime = 7;
    keyRoom_->OnTriggerEnter(RigCollider());
    EXPECT_FALSE(Arrow()->activeSelf()) << "the guide arrow ends";
    EXPECT_EQ(patrol_->enemyInteractionTime, 7);
    EXPECT_EQ(Hints().hintIndex, -1) << "a pointer still at the key room is dropped";
    EXPECT_FALSE(hintZone_->activeSelf());
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Level3:EncounterTimeReset45"), 0);

    // Key room reached and no arrow: the zone, if shown, teaches the inventory instead.
    hintZone_->SetActive(true);
    EnterHintZone();
    EXPECT_EQ(game::PreferenceManager::GetLevel3HintTutorialShown(), 2);
}

// Without a hint manager the manager only switches the key-room trigger on.
TEST_F(LevelThreeTutorialsTest, WithoutAHintManagerOnlyTheKeyRoomComesOn) {
    LoadLevelThree();
    game::PreferenceManager::SetLevel3FailCounter(1);
    World().Destroy(*Hints().gameObject());
    Step();
    keyRoom_->gameObject()->SetActive(false);
    manager_->Manage();
    EXPECT_TRUE(keyRoom_->gameObject()->activeSelf());
    EXPECT_FALSE(hintZone_->activeSelf());
}

// The kid is shown: the player stands 10 s while the kid walks on, then walks at 3 m/s whatever
// the speed before.
TEST_F(TutorialsTest, ShowingTheKidHoldsThePlayerTenSeconds) {
    Load(3);
    std::vector<engine::Handle<game::WayPoint>> route;
    for (int i = 0; i < 2; ++i) route.push_back(World().CreateGameObject("WayPoint")->AddComponent<game::WayPoint>());
    patrol_->wayPointsData = route;
    patrol_->nextLocation = 0;
    Movement().movementSpeed = 9.0f;
    auto* show = Box("NeighbourShow", {0.0f, 1.5f, -3.0f}, {3.0f, 3.0f, 1.0f})->AddComponent<game::ShowNeighbourTutorial>();
    const int start = Hints().instructionIndex;
    show->OnTriggerEnter(Tagged("Enemy"));
    EXPECT_EQ(patrol_->nextLocation, 0);

    show->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(patrol_->nextLocation, 1);
    EXPECT_EQ(Movement().movementSpeed, 0.0f);
    EXPECT_FALSE(show->gameObject()->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(Hints().instructionIndex, start + 1);
    RunFor(9.9f);
    EXPECT_EQ(Movement().movementSpeed, 0.0f);
    RunFor(0.2f);
    EXPECT_EQ(Movement().movementSpeed, 3.0f);
    EXPECT_EQ(Hints().instructionIndex, start + 2);
}

// ---------------------------------------------------------------------------------------------
// Panels and floating hints.

TEST_F(TutorialsTest, PanelsStopTimeWhileTheyShow) {
    Load(3);
    GameObject* ghostPanel = World().CreateGameObject("GhostPanel");
    ghostPanel->SetActive(false);
    auto* ghost = ghostPanel->AddComponent<game::GhostIndicatorTutorial>();
    ghostPanel->SetActive(true);
    EXPECT_EQ(TimeScale(), 0.0f);
    ghost->Done();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(ghostPanel->activeSelf());
    EXPECT_EQ(Events(), std::vector<std::string>{"Level3:GhostIndicatorTutorial:End"});

    GameObject* codePanel = World().CreateGameObject("CodePanel");
    codePanel->SetActive(false);
    codePanel->AddComponent<game::TutorialPanel>();
    codePanel->SetActive(true);
    EXPECT_EQ(TimeScale(), 0.0f);
    codePanel->SetActive(false);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(TutorialsTest, FloatingHintsGoWhenThePlayerReachesThem) {
    Load(4);
    auto* radar = Box("RadarHint", {3.0f, 1.0f, -5.5f}, {2.0f, 3.0f, 2.0f})->AddComponent<game::RadarTutorial>();
    auto* map = Box("HallMapMarker", {0.0f, 1.0f, 8.0f}, {2.0f, 3.0f, 2.0f})->AddComponent<game::MapTutorial>();
    Step();
    EXPECT_EQ(map->mHud.Get(), &Hud());
    for (engine::Component* piece : std::vector<engine::Component*>{radar, map}) {
        SCOPED_TRACE(piece->TypeName());
        piece->OnTriggerEnter(Tagged("Enemy"));
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        piece->OnTriggerEnter(PlayerCollider());
        EXPECT_FALSE(piece->gameObject()->activeSelf());
    }
    Eng().time().SetTimeScale(0.0f);
    radar->OnTriggerExit(Tagged("Untagged"));
    EXPECT_EQ(TimeScale(), 1.0f) << "any collider leaving the radar hint lets time run";
}

}  // namespace
