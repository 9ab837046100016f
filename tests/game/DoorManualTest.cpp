/*
 * Checks how doors, their trigger zones and the on-screen door buttons act on one another. When
 * the player's rig enters the zone of an unlocked door, that door becomes the HUD's current one
 * and the button that fits its state appears; the button then swings it. The enemy works a door
 * through the same contact hooks, but without sound or regard for locks. The open flag and the
 * leaf's collider change at once while the leaf takes time to swing, so its angle is checked about
 * two seconds later.
 */
#include "game/interaction/DoorManual.h"

#include "tests/game/HudFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

#include <string>

namespace {

using engine::GameObject;
using game::DoorManual;
using game::HUD;

// The door zones' contact hooks are called as the physics step calls them when the player's
// camera rig enters or leaves a zone.
class DoorManualTest : public hud_testing::HudFixture {
protected:
    // A shut leaf can read as 0 or as just under 360, which is why callers compare the result
    // through DeltaAngle.
    static float LeafYaw(const DoorManual& door) { return door.doorPivot.Get()->transform().localEulerAngles().y; }
    static bool LeafSolid(const DoorManual& door) {
        return door.doorPivot.Get()->GetComponent<engine::Collider>()->enabled();
    }
};

TEST_F(DoorManualTest, LeavingAnotherDoorsZoneHidesTheCloseButtonOnlyInLevel1) {
    struct Case {
        int level;
        bool closeButtonStays;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        LoadLevel(c.level);
        HUD& hud = Hud();
        DoorManual& first = MakeDoor("DoorA");
        DoorManual& second = MakeDoor("DoorB");
        // Marked open without a swing, so the two zones offer different buttons and the test can
        // tell whose is showing.
        second.isOpen = true;
        Step();

        first.OnTriggerEnter(RigCollider());
        EXPECT_TRUE(Shown(hud.doorOpenButton));
        EXPECT_FALSE(Shown(hud.doorCloseButton));
        second.OnTriggerEnter(RigCollider());
        EXPECT_EQ(hud.currentDoor.Get(), &second);
        EXPECT_TRUE(Shown(hud.doorCloseButton));
        EXPECT_FALSE(Shown(hud.doorOpenButton));

        // The door being left is not the current one. In level 1 its exit hides the button all the
        // same, though the second door stays current; in level 2 the button stays.
        first.OnTriggerExit(RigCollider());
        EXPECT_EQ(Shown(hud.doorCloseButton), c.closeButtonStays) << "level " << c.level;
        EXPECT_EQ(hud.currentDoor.Get(), &second);

        second.OnTriggerExit(RigCollider());
        EXPECT_FALSE(Shown(hud.doorCloseButton));
        EXPECT_FALSE(Shown(hud.doorOpenButton));
        EXPECT_EQ(hud.currentDoor.Get(), nullptr);
    }
}

TEST_F(DoorManualTest, LockedAndKeyDoorsAndOtherCollidersOfferNoButtons) {
    LoadLevel(3);
    HUD& hud = Hud();
    GameObject* stranger = World().CreateGameObject("Cat");
    auto* strangerCollider = stranger->AddComponent<engine::BoxCollider>();
    struct Case {
        const char* name;
        bool locked;
        bool keyDoor;
        bool byRig;
    };
    // The third door has no lock at all, so only the collider can be the reason for the missing
    // buttons.
    for (const Case c : {Case{"locked", true, false, true}, Case{"key door", false, true, true},
                         Case{"not the rig", false, false, false}}) {
        DoorManual& door = MakeDoor(c.name);
        door.isClosedDoor = c.locked;
        door.key = c.keyDoor;
        Step();
        door.OnTriggerEnter(c.byRig ? RigCollider() : *strangerCollider);
        EXPECT_FALSE(Shown(hud.doorOpenButton)) << c.name;
        EXPECT_FALSE(Shown(hud.doorCloseButton)) << c.name;
        EXPECT_EQ(hud.currentDoor.Get(), nullptr) << c.name;
    }
}

TEST_F(DoorManualTest, TheDoorButtonsSwingTheDoorInReach) {
    LoadLevel(3);
    HUD& hud = Hud();
    DoorManual& door = MakeDoor("Door");
    Step();
    door.OnTriggerEnter(RigCollider());

    Tap(hud.doorOpenButton);
    EXPECT_TRUE(door.isOpen);
    EXPECT_FALSE(LeafSolid(door));
    EXPECT_TRUE(Shown(hud.doorCloseButton));
    EXPECT_FALSE(Shown(hud.doorOpenButton));
    EXPECT_EQ(EffectSource().clipName(), "door_open");
    EXPECT_TRUE(EffectSource().isPlaying());
    RunFor(2.1f);
    EXPECT_NEAR(engine::math::DeltaAngle(LeafYaw(door), 90.0f), 0.0f, 0.01f);
    EXPECT_FALSE(LeafSolid(door));

    Tap(hud.doorCloseButton);
    EXPECT_FALSE(door.isOpen);
    EXPECT_TRUE(LeafSolid(door));  // solid again at once, not at the end of the swing
    EXPECT_TRUE(Shown(hud.doorOpenButton));
    EXPECT_EQ(EffectSource().clipName(), "door_close");
    RunFor(2.1f);
    EXPECT_NEAR(engine::math::DeltaAngle(LeafYaw(door), 0.0f), 0.0f, 0.01f);

    // Out of the zone the buttons are gone and a stray press does nothing.
    door.OnTriggerExit(RigCollider());
    // Calls the press handler directly, because the button is hidden; with no current door it has
    // nothing to act on.
    hud.DoorOpenPressed();
    EXPECT_FALSE(door.isOpen);
    EXPECT_FALSE(Shown(hud.doorOpenButton));
}

TEST_F(DoorManualTest, TheEnemyOpensEveryDoorSilentlyAndClosesItBehindIt) {
    LoadLevel(5);
    HUD& hud = Hud();
    GameObject* enemy = World().FindWithTag(game::Constant::TAG::ENEMY);
    auto* body = enemy->AddComponent<engine::BoxCollider>();
    struct Case {
        const char* name;
        bool playerOpened;
        bool locked;
        bool keyDoor;
    };
    for (const Case c : {Case{"closed door", false, false, false}, Case{"opened by the player", true, false, false},
                         Case{"locked door", false, true, false}, Case{"enemy-only door", false, false, true}}) {
        SCOPED_TRACE(c.name);
        DoorManual& door = MakeDoor(c.name);
        door.isClosedDoor = c.locked;
        door.key = c.keyDoor;
        Step();
        // The player opens this door and leaves its zone before the enemy comes, so the closing at
        // the end is the enemy's work on a door it found open.
        if (c.playerOpened) {
            door.OnTriggerEnter(RigCollider());
            Tap(hud.doorOpenButton);
            RunFor(2.1f);
            door.OnTriggerExit(RigCollider());
        }
        auto& audio = static_cast<engine::NullAudioBackend&>(Eng().GetModule<engine::AudioSystem>()->backend());
        // The player's opening may already have played a sound, so silence means an unchanged
        // count and not a count of zero.
        const int plays = audio.PlayCount(EffectSource().voice());
        door.OnTriggerEnter(*body);
        EXPECT_TRUE(door.isOpen);
        EXPECT_FALSE(LeafSolid(door));
        EXPECT_EQ(audio.PlayCount(EffectSource().voice()), plays) << "no door sound";
        RunFor(2.1f);
        EXPECT_NEAR(engine::math::DeltaAngle(LeafYaw(door), 90.0f), 0.0f, 0.01f);

        // The player walking in meanwhile gets the buttons the door's locks allow.
        door.OnTriggerEnter(RigCollider());
        // The door stands open, so Close is the button to expect, but a locked or key door gives
        // none even then.
        EXPECT_EQ(Shown(hud.doorCloseButton), !c.locked && !c.keyDoor);
        door.OnTriggerExit(RigCollider());

        door.OnTriggerExit(*body);
        EXPECT_EQ(audio.PlayCount(EffectSource().voice()), plays);
        // Checked before another frame runs: the door counts as shut and is solid while the leaf
        // still has to swing back.
        EXPECT_FALSE(door.isOpen);
        EXPECT_TRUE(LeafSolid(door));
        EXPECT_EQ(door.isClosedDoor, c.locked) << "the enemy leaves the locks as they were";
        RunFor(2.1f);
        EXPECT_NEAR(engine::math::DeltaAngle(LeafYaw(door), 0.0f), 0.0f, 0.01f);
    }
}

}  // namespace
