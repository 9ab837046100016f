/*
 * Checks the zones that offer the on-screen interaction button: when the button appears, which
 * zone its tap reaches, and what the action does to objects, hints, doors and the encounter timer.
 * Each test loads a level, builds its zones and objects, and calls a zone's enter hook with the
 * rig's collider, mostly after a Step, to bring up the button. A tap then runs the action, and
 * RunFor moves time on for the delayed effects. The zones share one button, so entering and
 * leaving in a different order changes whose action a tap runs.
 */
#include "game/interaction/ApplyObject.h"
#include "game/interaction/EnableInteractionButton.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/InteractableAsDoor.h"
#include "game/interaction/ObjectInteraction.h"
#include "game/interaction/OpenDoor.h"
#include "tests/game/InteractionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

#include <string>

namespace {

using engine::GameObject;
using game::Interactable;

// Zones are entered and left by calling their contact hooks with the rig's collider, as the
// physics step does; the sight ray is real (physics runs), so walls between zone and player count.
class InteractableTest : public interaction_testing::InteractionFixture {};

// The wall stands at z 3 and reaches from y 0 to y 3. A line from the zone's centre (0, 1.5, 6) to
// the aim point at (0, 1.2, 0) crosses it at height 1.35, well inside, so only the precise setting
// decides whether the button shows.
TEST_F(InteractableTest, TheButtonShowsOnlyWithASightLineUnlessTheZoneIsImprecise) {
    struct Case {
        const char* name;
        bool wall;
        bool precise;
        bool shown;
    };
    for (const Case c : {Case{"clear line", false, true, true}, Case{"wall between", true, true, false},
                         Case{"wall, imprecise", true, false, true}}) {
        SCOPED_TRACE(c.name);
        LoadInteractionLevel(4);
        if (c.wall) AddWall({0.0f, 1.5f, 3.0f}, {6.0f, 3.0f, 0.2f});
        Interactable& note = MakeZone<Interactable>("Note", {0.0f, 1.5f, 6.0f});
        note.preciseInteraction = c.precise;
        Step();
        note.OnTriggerEnter(RigCollider());
        EXPECT_EQ(ButtonShown(), c.shown);
        // Only the blocked, precise case has to name what it struck. The ASSERT leaves the test
        // before the next line can dereference a null object.
        if (c.wall && c.precise) {
            ASSERT_NE(note.hit.object.Get(), nullptr);
            EXPECT_EQ(note.hit.object.Get()->name(), "Wall");
        }
    }
}

// The zones are 2 wide and 0.5 apart, so they overlap and the rig can be inside both at once. One
// tap must log one event, which shows that the second zone replaced the first one's action on the
// button and did not add to it.
TEST_F(InteractableTest, TheZoneEnteredLastOwnsTheButtonAndLeavingEitherHidesIt) {
    LoadInteractionLevel(4);
    Interactable& first = MakeZone<Interactable>("First", {0.0f, 1.5f, 2.0f});
    Interactable& second = MakeZone<Interactable>("Second", {0.5f, 1.5f, 2.0f});
    first.logEvent = "FirstUsed";
    second.logEvent = "SecondUsed";
    first.shouldSendLog = second.shouldSendLog = true;
    Step();

    first.OnTriggerEnter(RigCollider());
    second.OnTriggerEnter(RigCollider());
    TapButton();
    EXPECT_EQ(LogCount("event Is:: Level4:SecondUsed"), 1);
    EXPECT_EQ(LogCount("event Is:: Level4:FirstUsed"), 0);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(second.objCol.Get()->enabled()) << "the used zone switches off";

    // The unused zone takes the button again; leaving it hides the button and drops its listener.
    first.OnTriggerEnter(RigCollider());
    EXPECT_TRUE(ButtonShown());
    // Second was already used and First owns the button now, yet Second's exit still hides it: the
    // exit hook does not ask who the owner is.
    second.OnTriggerExit(RigCollider());
    EXPECT_FALSE(ButtonShown());
    first.OnTriggerEnter(RigCollider());
    first.OnTriggerExit(RigCollider());
    // The exit has hidden the button, so it is forced visible here. Otherwise a count of zero
    // could come from a tap that found no button, and would say nothing about the listener.
    Button()->SetActive(true);
    TapButton();
    EXPECT_EQ(LogCount("event Is:: Level4:FirstUsed"), 0) << "a left zone's action no longer runs";
}

// Sets nearly every option of one zone and checks what happens at the tap, then what waits for a
// delay. At the tap the related object goes off, both hint indexes become 1, the encounter value
// becomes 25 and the encounter is scheduled.
TEST_F(InteractableTest, TheActionRunsItsListInOrder) {
    LoadInteractionLevel(4);
    game::HintManager& hints = Hints();
    hints.ShowHint({"first", "second", "third"}, 0, {});
    GameObject* related = World().CreateGameObject("Sparkle");
    GameObject* target = World().CreateGameObject("NextStage");
    target->SetActive(false);
    Interactable& pickup = MakeZone<Interactable>("Pickup", {0.0f, 1.5f, 3.0f});
    pickup.relatedParticle = related;
    pickup.targetParticle = target;
    pickup.targetEnableTime = 1.0f;
    pickup.hintIndexAfterAction = 1;
    pickup.shouldSendLog = true;  // with an empty logEvent nothing is logged
    pickup.shouldResetEnemyEncounterTimer = true;
    pickup.enemyEncounterResetValue = 25;
    pickup.showLevelComplete = true;
    pickup.waitTimeForLevelComplete = 2.0f;
    Step();
    pickup.OnTriggerEnter(RigCollider());
    // Other code may already have logged events for this level, so the test compares with this
    // count and does not expect zero.
    const int eventsBefore = LogCount("event Is:: Level4:");
    TapButton();

    EXPECT_FALSE(related->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(hints.instructionIndex, 1);
    EXPECT_EQ(hints.hintIndex, 1);
    EXPECT_EQ(LogCount("event Is:: Level4:"), eventsBefore);
    EXPECT_EQ(game::Constant::EncounterTime, 25);
    EXPECT_TRUE(patrol_->IsInvoking("StartEncounterWithPlayer"));
    // The delays both count from the tap. At 1.1 s the 1 s target is on but the 2 s win is still
    // pending; another 1.0 s makes 2.1 s, and the level is won.
    RunFor(1.1f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(Hud().isLevelWon);
    RunFor(1.0f);
    EXPECT_TRUE(Hud().isLevelWon);
}

// With no option set, a tap still moves the instruction from 0 to 1, while the hint index becomes
// -1 and not 0.
TEST_F(InteractableTest, DefaultSettingsAdvanceTheInstructionAndClearTheHintIndex) {
    LoadInteractionLevel(4);
    game::HintManager& hints = Hints();
    hints.ShowHint({"first", "second"}, 0, {});
    Interactable& plain = MakeZone<Interactable>("Plain", {0.0f, 1.5f, 3.0f});
    Step();
    plain.OnTriggerEnter(RigCollider());
    TapButton();
    EXPECT_EQ(hints.instructionIndex, 1);
    EXPECT_EQ(hints.hintIndex, -1);
}

// Follows the model through three stages: up by 0.5 in the first half second, over to the halfway
// point by about 1.15 s, and hidden by 1.65 s.
TEST_F(InteractableTest, ACollectedObjectRisesFliesHalfwayAndHides) {
    LoadInteractionLevel(4);
    GameObject* key = World().CreateGameObject("KeyModel");
    key->transform().SetPosition({0.0f, 1.0f, 4.0f});
    Interactable& pickup = MakeZone<Interactable>("Pickup", {0.0f, 1.5f, 4.0f});
    pickup.mObject = key;
    Step();
    pickup.OnTriggerEnter(RigCollider());
    const int plays = EffectPlays();
    TapButton();
    EXPECT_EQ(EffectPlays(), plays + 1);
    EXPECT_EQ(EffectSource().clipName(), "key_pickup");
    RunFor(0.55f);
    EXPECT_NEAR(key->transform().position().y, 1.5f, 0.02f);
    RunFor(0.6f);
    // Halfway from where it was (0, 1, 4) toward the rig at (0, 2, 0).
    const glm::vec3 halfway{0.0f, 1.5f, 2.0f};
    // Halfway is measured from the starting place, not from the raised one. Starting at (0, 1.5,
    // 4) would give (0, 1.75, 2), which is 0.25 off and outside the 0.05 tolerance.
    EXPECT_LT(glm::distance(key->transform().position(), halfway), 0.05f);
    EXPECT_TRUE(key->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(key->activeSelf());
}

TEST_F(InteractableTest, SceneBoundResponsesRunAfterTheAction) {
    LoadInteractionLevel(4);
    Interactable& pickup = MakeZone<Interactable>("Pickup", {0.0f, 1.5f, 3.0f});
    GameObject* door = World().CreateGameObject("Gate");
    auto* gate = door->AddComponent<game::OpenDoor>();
    GameObject* leaf = World().CreateGameObject("Leaf", door);
    gate->leftDoor = leaf;
    // The listener is bound by method name, as scene data does it. The ASSERT stops the test if
    // that name cannot be bound on OpenDoor.
    ASSERT_TRUE(pickup.onInteracted.AddPersistentListener(*gate, "DoorTrigger"));
    Step();
    pickup.OnTriggerEnter(RigCollider());
    TapButton();
    RunFor(1.1f);
    // Euler angles may read -90 as 270, so the check uses the wrapped difference, which is 0 for
    // both.
    EXPECT_NEAR(engine::math::DeltaAngle(leaf->transform().eulerAngles().y, -90.0f), 0.0f, 0.1f);
}

// The flag and the pivot's 90 degree turn are set together so the door starts out open in state
// and in pose. The zone learns its door from the collider that enters it, and only then does the
// rig bring up the button.
TEST_F(InteractableTest, ADoorInteractableClosesTheDoorItOverlaps) {
    LoadInteractionLevel(10);
    game::DoorManual& door = MakeDoor("BedroomDoor");
    door.isOpen = true;
    door.doorPivot.Get()->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& lockZone = MakeZone<game::InteractableAsDoor>("LockBedroomDoor", {0.0f, 1.5f, 3.0f});
    lockZone.mObject = door.doorPivot.Get();
    Step();

    // Until the door is known the rig is ignored; the door's own zone overlaps from the start.
    lockZone.OnTriggerEnter(RigCollider());
    EXPECT_FALSE(ButtonShown());
    lockZone.OnTriggerEnter(*door.gameObject()->GetComponent<engine::Collider>());
    EXPECT_EQ(lockZone.doorManual.Get(), &door);
    lockZone.OnTriggerEnter(RigCollider());
    ASSERT_TRUE(ButtonShown());
    TapButton();
    RunFor(2.1f);
    EXPECT_NEAR(engine::math::DeltaAngle(door.doorPivot.Get()->transform().localEulerAngles().y, 0.0f), 0.0f, 0.01f);
    EXPECT_TRUE(door.doorPivot.Get()->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(door.doorPivot.Get()->activeSelf()) << "the leaf is closed, not collected";
}

// The opener shows its crowbar, waits, then opens the door behind an active lock object. Door2 is
// null in both cases, so Door1 alone decides. With Door1 inactive, the crowbar and the opener
// still go off, but the padlock and the closed door stay as they were.
TEST_F(InteractableTest, TheGateOpenerUnlocksTheFirstDoorWhoseLockIsActive) {
    struct Case {
        const char* name;
        bool door1;
        bool opens;
    };
    for (const Case c : {Case{"inner garage door", true, true}, Case{"neither door", false, false}}) {
        SCOPED_TRACE(c.name);
        LoadInteractionLevel(4);
        game::DoorManual& door = MakeDoor("GarageInnerDoor");
        door.isClosedDoor = true;
        GameObject* lockObject = World().CreateGameObject("GarageInnerLock", door.gameObject());
        lockObject->SetTag("GarrageDoor");
        lockObject->AddComponent<game::OpenDoor>()->leftDoor = door.doorPivot.Get();
        lockObject->SetActive(c.door1);
        GameObject* crowbar = World().CreateGameObject("CrowbarInLock");
        crowbar->SetActive(false);
        GameObject* padlock = World().CreateGameObject("Padlock");
        GameObject* opener = World().CreateDetached("GaragePry");
        // The opener starts when it becomes active, so it is built detached and inactive. That
        // lets its references be filled in before anything runs.
        opener->SetActive(false);
        auto* apply = opener->AddComponent<game::ApplyObject>();
        apply->Object = crowbar;
        apply->Door1 = lockObject;
        apply->Door2 = nullptr;
        apply->Doorlock = padlock;
        World().AttachLoaded({opener});

        opener->SetActive(true);
        // No Step comes between, so the crowbar must appear during SetActive itself.
        EXPECT_TRUE(crowbar->activeSelf());
        RunFor(2.6f);
        EXPECT_FALSE(crowbar->activeSelf());
        EXPECT_FALSE(opener->activeSelf());
        EXPECT_EQ(padlock->activeSelf(), !c.opens);
        EXPECT_EQ(door.isClosedDoor, !c.opens);
        EXPECT_EQ(door.isOpen, c.opens);
        // The door's flags change before its leaf has finished turning, so the yaw is read only
        // after another 1.1 s.
        RunFor(1.1f);
        const float yaw = door.doorPivot.Get()->transform().eulerAngles().y;
        EXPECT_NEAR(engine::math::DeltaAngle(yaw, c.opens ? -90.0f : 0.0f), 0.0f, 0.1f);
    }
}

TEST_F(InteractableTest, TheButtonsPointerAndTheVisitCounter) {
    LoadInteractionLevel(4);
    GameObject* pointer = World().FindByPath("/HUD/HUDITems/InteractionHolder/Collection/Pointer");
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(Button()->GetComponent<game::EnableInteractionButton>(), nullptr);
    Interactable& pickup = MakeZone<Interactable>("Pickup", {0.0f, 1.5f, 3.0f});
    Step();
    EXPECT_FALSE(pointer->activeSelf());
    pickup.OnTriggerEnter(RigCollider());
    EXPECT_TRUE(pointer->activeSelf());
    pickup.OnTriggerExit(RigCollider());
    EXPECT_FALSE(pointer->activeSelf());

    auto& counter = *pickup.gameObject()->AddComponent<game::ObjectInteraction>();
    // The counter is static and outlives a scene, so an earlier test could leave it above zero.
    game::Constant::objectsCounter = 0;
    counter.OnTriggerEnter(*Player().GetComponent<engine::Collider>());
    counter.OnTriggerEnter(RigCollider());
    EXPECT_EQ(game::Constant::objectsCounter, 1) << "only the player's body counts";
}

}  // namespace
