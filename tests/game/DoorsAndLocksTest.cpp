/*
 * Exercises door, lock, keypad, lever and similar pieces by calling their contact hooks and button
 * handlers directly, instead of moving bodies through the scene. A test first loads a level,
 * builds small objects in the world, wires their fields, fires a hook, then runs time forward with
 * RunFor or Step and reads back angles, active flags and log counts. The level load comes first
 * because some pieces act differently by level number. The code panel tests share a second fixture
 * that builds one complete keypad, with its text, blocker and gate, and leaves it hidden until the
 * test opens it.
 */
#include "game/enemy/AlertComponent.h"
#include "game/interaction/CheckPassword.h"
#include "game/interaction/Collectable.h"
#include "game/interaction/DisableDoor.h"
#include "game/interaction/DoorLiver.h"
#include "game/interaction/DoorLocks.h"
#include "game/interaction/EnableDoor.h"
#include "game/interaction/EnableLock.h"
#include "game/interaction/InputKey.h"
#include "game/interaction/LockSystem.h"
#include "game/interaction/LockerDoor.h"
#include "game/interaction/OpenBox.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/interaction/OpenDoorManually.h"
#include "game/interaction/OpenWindow.h"
#include "game/interaction/SecretDoor.h"
#include "game/interaction/SecretDoorEnable.h"
#include "game/player/SecondaryCam.h"
#include "game/ui/hud/StartHighlighter.h"
#include "tests/game/InteractionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Adds angle checks and object builders to the interaction fixture. The raw pointers returned here
// are not owned by the test; the objects are created through World().
class DoorsAndLocksTest : public interaction_testing::InteractionFixture {
protected:
    static float Yaw(const GameObject* o) { return o->transform().eulerAngles().y; }
    // Compares through DeltaAngle, so a reading of 270 matches an expected -90. A plain
    // subtraction would see them 360 degrees apart. The tolerance is a tenth of a degree.
    static bool Near(float a, float b) { return std::abs(engine::math::DeltaAngle(a, b)) < 0.1f; }
    GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = World().CreateGameObject(name, parent);
        o->SetActive(false);
        return o;
    }
    // Returns the collider rather than the object, because that is what the contact hooks take.
    // With no name given, the object is named after its tag.
    engine::Collider& Tagged(const std::string& tag, const std::string& name = "") {
        GameObject* o = World().CreateGameObject(name.empty() ? tag : name);
        o->SetTag(tag);
        return *o->AddComponent<engine::BoxCollider>();
    }
};

// The swing is relative to the pose the leaf starts in: 30 degrees opens to 30 - 90 = -60 and
// closes back to 30. RightDoor is left unset for the first round, so the opener has to work with a
// single leaf.
TEST_F(DoorsAndLocksTest, ADoubleDoorWithOneLeafSwingsItBothWaysAndTheEnemyTogglesIt) {
    LoadInteractionLevel(13);
    GameObject* opener = World().CreateGameObject("SteelDoorOpener");
    auto* swing = opener->AddComponent<game::OpenDoor>();
    GameObject* leaf = World().CreateGameObject("SteelDoorLeaf");
    leaf->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    swing->leftDoor = leaf;
    swing->DoorTrigger();
    // The swing is over within 1.05 s. Reading the angle sooner could catch the leaf on its way.
    RunFor(1.05f);
    EXPECT_TRUE(Near(Yaw(leaf), -60.0f));
    swing->DoorTriggerClose();
    RunFor(1.05f);
    EXPECT_TRUE(Near(Yaw(leaf), 30.0f));

    GameObject* right = World().CreateGameObject("Right");
    // The right leaf starts at 0 and opens the other way, to +90, while the left one goes to -60
    // again.
    swing->RightDoor = right;
    engine::Collider& enemy = Tagged("Enemy");
    swing->OnTriggerEnter(enemy);
    EXPECT_EQ(swing->doorValue, 1);
    EXPECT_EQ(LogCount("OPening the door"), 1);
    RunFor(1.05f);
    EXPECT_TRUE(Near(Yaw(leaf), -60.0f));
    EXPECT_TRUE(Near(Yaw(right), 90.0f));
    swing->OnTriggerExit(enemy);  // leaving does nothing
    // The door is open at this point, so a reaction to the player would show as doorValue dropping
    // to 0.
    swing->OnTriggerEnter(Tagged("Player"));
    EXPECT_EQ(swing->doorValue, 1);
    // The same contact that opened the door now closes it: doorValue goes from 1 back to 0, and
    // the leaves return to 30 and 0.
    swing->OnTriggerEnter(enemy);
    EXPECT_EQ(swing->doorValue, 0);
    EXPECT_EQ(LogCount("Closing the door"), 1);
    RunFor(1.05f);
    EXPECT_TRUE(Near(Yaw(leaf), 30.0f));
    EXPECT_TRUE(Near(Yaw(right), 0.0f));
}

// Follows one lock through a refused attempt and a successful one. The lock's KeyID and the key's
// ObjectID are both 1, and that shared number ties them together.
TEST_F(DoorsAndLocksTest, AKeyPickedUpOpensItsLockedDoorFromTheUnlockButton) {
    LoadInteractionLevel(9);
    game::HUD& hud = Hud();
    game::DoorManual& door = MakeDoor("BasementDoor");
    // Lock and key are built detached so that KeyID, ObjectID and the keys list are filled in
    // before AttachLoaded brings the two objects into the scene.
    GameObject* lockObject = World().CreateDetached("BasementKeyLock");
    lockObject->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* lock = lockObject->AddComponent<game::OpenDoorByKey>();
    lock->KeyID = 1;
    GameObject* keyObject = World().CreateDetached("KeyA");
    // The key starts hidden, so finding it active after AttachLoaded shows that something switched
    // it on. With one entry in the list, there is no other key that could have been picked.
    keyObject->SetActive(false);
    auto* key = keyObject->AddComponent<game::Collectable>();
    key->ObjectID = 1;
    lock->keys = {keyObject};
    World().AttachLoaded({lockObject, keyObject});
    ASSERT_TRUE(keyObject->activeSelf()) << "the only key is shown";
    // The door's collider touches the lock before the player's rig does. The test sets no door
    // field on the lock, so keep this contact ahead of the button taps that are meant to open the
    // door.
    lock->OnTriggerEnter(*door.gameObject()->GetComponent<engine::Collider>());

    lock->OnTriggerEnter(RigCollider());
    ASSERT_TRUE(Shown(hud.keyUnlockBtn));
    // A tap without the key leaves the door shut and plays the locked sound, but keeps the button
    // up so that the player can try again.
    Tap(hud.keyUnlockBtn);
    EXPECT_FALSE(door.isOpen) << "no key yet";
    EXPECT_TRUE(Shown(hud.keyUnlockBtn));
    EXPECT_EQ(EffectSource().clipName(), "door_locked");

    // Collecting the key is the one thing that changes between the two taps, so it accounts for
    // the different result.
    key->onCollection();
    Tap(hud.keyUnlockBtn);
    EXPECT_TRUE(door.isOpen);
    EXPECT_FALSE(Shown(hud.keyUnlockBtn));
    EXPECT_TRUE(door.isClosedDoor) << "it stays marked locked";
}

// Fixture for the code panel: InputKey writes digits into a text, and CheckPassword compares that
// text with the password.
class CodePanelTest : public DoorsAndLocksTest {
protected:
    // Call this after the level is loaded. It leaves the panel inactive, so a test opens it with
    // SetActive(true) and can watch what opening does.
    void BuildPanel(const std::string& password) {
        GameObject* entryObject = World().CreateGameObject("Entry");
        entry_ = entryObject->AddComponent<engine::Text>();
        msg_ = Hidden("WrongCode");
        blocker_ = World().CreateGameObject("GateBlocker");
        machine_ = World().CreateGameObject("PassMachine");
        machineZone_ = machine_->AddComponent<engine::BoxCollider>();
        machineZone_->isTrigger = true;
        // The zone starts disabled so that the cancel test can tell when the panel has switched it
        // back on.
        machineZone_->SetEnabled(false);
        highlightHolder_ = World().CreateGameObject("HighlightHolder");
        frame_ = Hidden("Frame");
        highlightHolder_->AddComponent<game::StartHighlighter>()->Highlighter = frame_;
        GameObject* gate = World().CreateGameObject("GateOpener");
        // The panel is given no pointer to this opener, which carries the MainDoor tag instead.
        // The right-code test still expects its leaf to swing, so keep the tag.
        gate->SetTag("MainDoor");
        gateLeaf_ = World().CreateGameObject("GateLeafL");
        gate->AddComponent<game::OpenDoor>()->leftDoor = gateLeaf_;

        // Detached and inactive while it is wired: the components must have their fields before
        // the panel is first shown, since showing it already logs an event and starts the frame
        // blinking.
        panel_ = World().CreateDetached("GatePanel");
        panel_->SetActive(false);
        check_ = panel_->AddComponent<game::CheckPassword>();
        check_->Password = password;
        // The same Text is given to the keypad below. That shared object is how typed digits reach
        // the password check.
        check_->PasswordText = entry_;
        check_->Msg = msg_;
        check_->Blocker = blocker_;
        check_->PassMachine = machine_;
        check_->Highlighter = highlightHolder_;
        check_->DoorPoint = machine_;
        keypad_ = panel_->AddComponent<game::InputKey>();
        keypad_->KeyText = entry_;
        // The pointer is a child of the panel, so attaching the panel brings it along and it needs
        // no entry of its own in the AttachLoaded list.
        pointer_ = World().CreateDetached("PassTutorial", panel_);
        keypad_->PassTutorial = pointer_;
        World().AttachLoaded({panel_});
    }
    // Presses the digits in order without letting time pass between them, so timers such as the
    // one on the wrong-code message do not advance.
    void Type(std::initializer_list<int> digits) {
        for (int d : digits) keypad_->InputNumber(d);
    }

    // Shared by keypad and check: one appends digits, the other reads the text and clears it after
    // a wrong code.
    engine::Text* entry_ = nullptr;
    GameObject* msg_ = nullptr;
    GameObject* blocker_ = nullptr;
    GameObject* machine_ = nullptr;
    engine::Collider* machineZone_ = nullptr;
    GameObject* highlightHolder_ = nullptr;
    // The object that the StartHighlighter on highlightHolder_ blinks; it starts hidden.
    GameObject* frame_ = nullptr;
    GameObject* gateLeaf_ = nullptr;
    GameObject* panel_ = nullptr;
    GameObject* pointer_ = nullptr;
    game::CheckPassword* check_ = nullptr;
    game::InputKey* keypad_ = nullptr;
};

// Walks the whole successful path: open the panel, type 4 and 7, check, and then see the panel,
// blocker and frame hidden and the gate swinging.
TEST_F(CodePanelTest, TheRightCodeOpensTheGateAndClosesThePanelForGood) {
    LoadInteractionLevel(2);
    Hints().ShowHint({"look", "follow", "remember", "open"}, 1, {});
    BuildPanel("47");
    // Movement is stopped before the panel opens, so the later check against kMovementSpeed shows
    // that the player has been given his speed back.
    Player().GetComponent<game::PlayerController>()->StopMovementAndRotation();
    panel_->SetActive(true);
    EXPECT_EQ(LogCount("event Is:: Level2:OpenPasswordPanel"), 1);
    auto* blinker = highlightHolder_->GetComponent<game::StartHighlighter>();
    EXPECT_FALSE(blinker->StopHighlighter) << "the keypad's frame blinks";
    // The first digit hides the tutorial pointer and logs the start of typing. The second is
    // appended after it, giving 47 and not 74.
    Type({4});
    EXPECT_FALSE(pointer_->activeSelf());
    EXPECT_EQ(LogCount("event Is:: Level2:StartEnteringPassword"), 1);
    Type({7});
    EXPECT_EQ(entry_->text(), "47");
    check_->PasswordCheck();
    EXPECT_TRUE(check_->correct);
    EXPECT_EQ(LogCount("event Is:: Level2:CorrectPasswordEntered"), 1);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_FALSE(blocker_->activeSelf());
    EXPECT_TRUE(blinker->StopHighlighter) << "hiding the panel stops the blinking";
    EXPECT_FALSE(frame_->activeSelf());
    EXPECT_EQ(Hints().instructionIndex, 1);
    EXPECT_FLOAT_EQ(Movement().movementSpeed, kMovementSpeed);
    // The panel is already inactive here, yet the gate still has to finish its swing from 0 to
    // -90, so the movement cannot depend on the panel staying active.
    RunFor(1.05f);
    EXPECT_TRUE(Near(Yaw(gateLeaf_), -90.0f));
}

// The digit count and the visible text are separate state. A wrong code clears the text but not
// the count, and the steps below show how the two drift apart and are brought together again.
TEST_F(CodePanelTest, AWrongCodeClearsTheEntryAndShowsTheMessageForTwoSeconds) {
    LoadInteractionLevel(2);
    BuildPanel("47");
    panel_->SetActive(true);
    // Digits past the second only click; the count survives a wrong code until Clear.
    Type({7, 4, 1});
    EXPECT_EQ(entry_->text(), "74");
    // 74 has the right digits in the wrong order, so this also shows that order matters.
    check_->PasswordCheck();
    EXPECT_FALSE(check_->correct);
    EXPECT_TRUE(msg_->activeSelf());
    EXPECT_EQ(entry_->text(), "");
    EXPECT_EQ(LogCount("event Is:: Level2:WrongPasswordEntered"), 1);
    Type({4, 7});
    EXPECT_EQ(entry_->text(), "") << "still two digits counted";
    // No time has passed since the check, so 2.05 s covers the full two seconds of the message
    // with a small margin.
    RunFor(2.05f);
    EXPECT_FALSE(msg_->activeSelf());
    // Resetting the count makes room for digits again, and the 4 typed next is there to give
    // ClearEntry something to remove. If that 4 stayed, typing 4 and 7 would end as 44, with the 7
    // refused as a third digit.
    keypad_->ResetCount();
    Type({4});
    keypad_->ClearEntry();  // the panel's clear button: count and text start afresh
    Type({4, 7});
    EXPECT_EQ(entry_->text(), "47");
    check_->PasswordCheck();
    EXPECT_TRUE(check_->correct);
    EXPECT_FALSE(blocker_->activeSelf());
}

// Covers leaving the panel without the right code. Cancel hides it, switches the machine's zone
// back on and logs the close; opening it again must start with no digits counted.
TEST_F(CodePanelTest, AnEmptyEntryIsWrongUnlessThePasswordIsEmptyAndCancelReopensTheKeypad) {
    LoadInteractionLevel(13);
    BuildPanel("6");
    panel_->SetActive(true);
    check_->PasswordCheck();
    EXPECT_FALSE(check_->correct);
    check_->Cancel();
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_TRUE(machineZone_->enabled()) << "the keypad can be used again";
    EXPECT_EQ(LogCount("event Is:: Level13:ClosePasswordPanel"), 1);
    panel_->SetActive(true);
    EXPECT_EQ(entry_->text(), "");
    EXPECT_EQ(keypad_->count, 0);

    check_->Password = "";
    check_->PasswordCheck();
    EXPECT_TRUE(check_->correct);
}

// An active TutorialHint blocks both typing and Cancel. The ignored 4 leaves no text behind, so
// the same digit typed after the tutorial is hidden gives 4 and not 44.
TEST_F(CodePanelTest, WhileTheHintTutorialShowsTheKeypadAndCancelAreIgnored) {
    LoadInteractionLevel(2);
    BuildPanel("47");
    GameObject* tutorial = World().CreateGameObject("TutorialHint");
    Hints().TutorialHint = tutorial;
    panel_->SetActive(true);
    Type({4});
    EXPECT_EQ(entry_->text(), "");
    check_->Cancel();
    EXPECT_TRUE(panel_->activeSelf());
    // Hiding the object is enough to lift the block; the pointer held by Hints() stays set.
    tutorial->SetActive(false);
    Type({4});
    EXPECT_EQ(entry_->text(), "4");
}

// The lever moves in two stages, one after the other: the handle in the first second, the hatch in
// the next.
TEST_F(DoorsAndLocksTest, TheLeverTurnsItsHandleThenTheSecretDoor) {
    LoadInteractionLevel(15);
    GameObject* button = Hidden("Pull");
    GameObject* handle = World().CreateGameObject("Handle");
    GameObject* hatch = World().CreateGameObject("HatchPivot");
    GameObject* leverObject = World().CreateGameObject("TrapdoorLever");
    auto* lever = leverObject->AddComponent<game::DoorLiver>();
    lever->interactionBtn = button;
    lever->panel = handle;
    lever->secretDoor = hatch;
    lever->OnTriggerEnter(RigCollider());
    EXPECT_TRUE(button->activeSelf());
    lever->OnTriggerExit(RigCollider());
    EXPECT_FALSE(button->activeSelf());
    // The rig enters again because leaving has hidden the button. The pull itself comes from
    // onCollection, which hides the button once more.
    lever->OnTriggerEnter(RigCollider());
    lever->onCollection();
    EXPECT_FALSE(button->activeSelf());
    RunFor(1.05f);
    // Measures the single angle between two rotations, in degrees. This avoids comparing Euler
    // values, where -38 and 322 are the same pose.
    const auto off = [](const GameObject* o, glm::vec3 e) {
        return engine::math::Angle(o->transform().localRotation(), engine::math::EulerToQuat(e));
    };
    EXPECT_LT(off(handle, {-38, 0, 0}), 0.1f);
    // At 1.05 s the handle has arrived but the hatch must still be more than a degree short of its
    // target. Without this line, both moving at once would pass too.
    EXPECT_GT(off(hatch, {0, 90, 0}), 1.0f);
    RunFor(1.0f);
    EXPECT_LT(off(hatch, {0, 90, 0}), 0.1f);
}

// Checks the random choice by its limits over many seeds, not by exact results, so the test does
// not depend on which locks a given seed picks.
TEST_F(DoorsAndLocksTest, RandomLockSetsStayWithinTheirBounds) {
    LoadInteractionLevel(13);
    // The locks start hidden, so the number found active later is the number the component
    // switched on.
    const auto makeLocks = [&](int n) {
        std::vector<engine::Handle<GameObject>> locks;
        for (int i = 0; i < n; ++i) locks.push_back(Hidden("Lock" + std::to_string(i)));
        return locks;
    };
    const auto shown = [](const std::vector<engine::Handle<GameObject>>& locks) {
        int n = 0;
        for (const auto& l : locks) n += l.Get()->activeSelf() ? 1 : 0;
        return n;
    };
    // min and max are what the component is given; low and high are the counts the test accepts.
    struct Case {
        int locks, min, max, low, high;
    };
    // The upper limit is left out of the draw: 1..3 gives 1 or 2 locks. Equal limits give that
    // number, so 2..2 shows 2. Asking for 5 with two locks available shows both, and 0..0 shows
    // none.
    for (const Case c : {Case{3, 1, 3, 1, 2}, Case{3, 2, 2, 2, 2}, Case{2, 5, 6, 2, 2}, Case{3, 0, 0, 0, 0}}) {
        for (int seed = 1; seed <= 20; ++seed) {
            // A fixed seed makes a failing run repeatable; the seed is printed in the message.
            engine::Random::Seed(static_cast<uint32_t>(seed));
            auto locks = makeLocks(c.locks);
            GameObject* holder = World().CreateGameObject("SideLocks");
            auto* set = holder->AddComponent<game::DoorLocks>();
            set->doorLocks = locks;
            set->minlockedDoor = c.min;
            set->maxlockedDoor = c.max;
            // The fields are filled in after AddComponent, so the choice has to happen during this
            // step, once the list and limits are there.
            Step();
            const int n = shown(locks);
            EXPECT_GE(n, c.low) << c.min << ".." << c.max << " seed " << seed;
            EXPECT_LE(n, c.high) << c.min << ".." << c.max << " seed " << seed;
        }
    }
    int total = 0;
    // LockSystem has no limits to set, so the total over 60 runs of 3 locks is checked instead.
    // About 60 are expected, and the accepted range of 31 to 89 leaves room for chance.
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(static_cast<uint32_t>(seed));
        auto locks = makeLocks(3);
        World().CreateGameObject("RandomLocks")->AddComponent<game::LockSystem>()->Locks = locks;
        Step();
        total += shown(locks);
    }
    EXPECT_GT(total, 30) << "about a third of 180 locks";
    EXPECT_LT(total, 90);
}

// Runs several small pieces in one level. Some react to the rig's collider and others to the
// player's own, so the collider passed in matters as much as the call.
TEST_F(DoorsAndLocksTest, SmallDoorPiecesReactToTheirOwnColliders) {
    LoadInteractionLevel(5);
    // The locker turns as the player walks up.
    GameObject* lockerDoor = World().CreateGameObject("LockerDoor");
    // LockerDoor must already exist here: the component is expected to hold it right after
    // AddComponent, with no field set and no step run.
    auto* locker = World().CreateGameObject("LockerStage")->AddComponent<game::LockerDoor>();
    EXPECT_EQ(locker->lockerDoor.Get(), lockerDoor);
    locker->OnTriggerEnter(RigCollider());
    RunFor(0.5f);
    EXPECT_TRUE(Near(Yaw(lockerDoor), 0.0f)) << "only the player's body opens it";
    locker->OnTriggerEnter(*Player().GetComponent<engine::Collider>());
    // 45 degrees after 1 s and 90 after about 2 s give a turn of 45 degrees a second.
    RunFor(1.0f);
    EXPECT_TRUE(Near(Yaw(lockerDoor), -45.0f)) << "a steady pace";
    RunFor(1.05f);
    EXPECT_TRUE(Near(Yaw(lockerDoor), -90.0f));

    // A wall that hides a passage goes in level 5 only.
    for (int level : {4, 5}) {
        // The level number is set before the wall is attached, because the wall's state is read
        // straight afterwards with no step between. The loop ends on 5, the level loaded above, so
        // the later pieces run under the same number.
        game::Constant::CurrLevel = level;
        GameObject* wall = World().CreateDetached("CryptWall");
        wall->AddComponent<game::SecretDoorEnable>();
        World().AttachLoaded({wall});
        EXPECT_EQ(wall->activeSelf(), level != 5);
    }

    // The twin of a secret door, the padlock sign, the box and its button, the laid-open door.
    GameObject* secret = World().CreateGameObject("Passage");
    auto* twin = secret->AddComponent<game::SecretDoor>();
    // Both colliders carry the same tag and differ by name; the one named like the secret door is
    // switched off.
    engine::Collider& sameName = Tagged("Untagged", "Passage");
    twin->OnTriggerEnter(Tagged("Untagged", "Other"));
    twin->OnTriggerEnter(sameName);
    EXPECT_FALSE(sameName.gameObject()->activeSelf());

    GameObject* padlock = Hidden("PadlockIcon");
    auto* sign = World().CreateGameObject("GarageLockIcon")->AddComponent<game::EnableLock>();
    sign->Lock = padlock;
    // The sign ignores the rig and waits for the player's own collider, unlike the box below,
    // which shows its button for the rig.
    sign->OnTriggerEnter(RigCollider());
    EXPECT_FALSE(padlock->activeSelf());
    sign->OnTriggerEnter(*Player().GetComponent<engine::Collider>());
    EXPECT_TRUE(padlock->activeSelf());

    // The hint starts at index 0 so that opening the box can be seen to move it on to 1.
    Hints().ShowHint({"a", "b"}, 0, {});
    GameObject* box = World().CreateGameObject("CrowbarBox");
    auto* boxCollider = box->AddComponent<engine::BoxCollider>();
    boxCollider->isTrigger = true;
    auto* open = box->AddComponent<game::OpenBox>();
    open->Canvas = Hidden("OpenButton");
    open->Crowbar = Hidden("CrowbarPickup");
    open->particle = World().CreateGameObject("Sparkle");
    open->OnTriggerEnter(RigCollider());
    EXPECT_TRUE(open->Canvas.Get()->activeSelf());
    // Opening swaps the button for the crowbar, hides the sparkle and disables the box's collider,
    // so the zone is spent after one use.
    open->Open();
    EXPECT_FALSE(open->Canvas.Get()->activeSelf());
    EXPECT_TRUE(open->Crowbar.Get()->activeSelf());
    EXPECT_FALSE(open->particle.Get()->activeSelf());
    EXPECT_FALSE(boxCollider->enabled());
    EXPECT_EQ(Hints().instructionIndex, 1);

    game::DoorManual& hatch = MakeDoor("TrapdoorHatch");
    GameObject* opener = World().CreateGameObject("HatchOpener");
    auto* openerZone = opener->AddComponent<engine::BoxCollider>();
    auto* layOpen = opener->AddComponent<game::OpenDoorManually>();
    layOpen->OnTriggerEnter(RigCollider());
    EXPECT_TRUE(openerZone->enabled());
    // Contact with the hatch, not with the rig, sets this off. The opener's zone is disabled at
    // once, while the pivot takes about two seconds to reach 90.
    layOpen->OnTriggerEnter(*hatch.gameObject()->GetComponent<engine::Collider>());
    EXPECT_FALSE(openerZone->enabled());
    RunFor(2.1f);
    EXPECT_TRUE(Near(hatch.doorPivot.Get()->transform().localEulerAngles().y, 90.0f));

    game::DoorManual& keyDoor = MakeDoor("KeyRoomDoor");
    auto* disable = World().CreateGameObject("DoorDisabler")->AddComponent<game::DisableDoor>();
    // The tag has to be in place before the contact below, which is expected to mark the door as
    // locked.
    keyDoor.gameObject()->SetTag("KeyUnlockDoor");
    disable->OnTriggerEnter(*keyDoor.gameObject()->GetComponent<engine::Collider>());
    EXPECT_TRUE(keyDoor.isClosedDoor);
}

// These pieces act when their object is switched on, with no contact needed. That is why the stage
// and the window are attached inactive and then shown.
TEST_F(DoorsAndLocksTest, PointingHandsAndTheOpeningWindowFollowTheirObjects) {
    for (int level : {1, 2}) {
        LoadInteractionLevel(level);
        GameObject* hand = Hidden("ShedHand");
        GameObject* stage = World().CreateDetached("LadderStage");
        stage->SetActive(false);
        stage->AddComponent<game::EnableDoor>()->Hand = hand;
        World().AttachLoaded({stage});
        stage->SetActive(true);
        // The hand is expected in level 1 and stays hidden in level 2, although the stage is
        // switched on in both.
        EXPECT_EQ(hand->activeSelf(), level == 1);
    }

    LoadInteractionLevel(12);
    GameObject* view = World().CreateGameObject("PoolView");
    // The window is given no pointer to this camera or to the alert object; both carry tags
    // instead. They are created before the window is shown, since the results are read right after
    // that.
    view->SetTag("SecondaryCamera");
    auto* smallView = view->AddComponent<game::SecondaryCam>();
    GameObject* alertObject = World().CreateGameObject("alert");
    alertObject->SetTag("alert");
    auto* alert = alertObject->AddComponent<game::AlertComponent>();
    GameObject* windowObject = World().CreateDetached("PoolColor");
    windowObject->SetActive(false);
    auto* window = windowObject->AddComponent<game::OpenWindow>();
    window->particle = World().CreateGameObject("Sparkle");
    World().AttachLoaded({windowObject});
    windowObject->SetActive(true);
    EXPECT_FLOAT_EQ(alert->distance, 15.0f);
    EXPECT_TRUE(smallView->isExpanded) << "the small view grows";
    EXPECT_FALSE(window->particle.Get()->activeSelf());
}

}  // namespace
