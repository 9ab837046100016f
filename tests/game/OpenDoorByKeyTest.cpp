#include "game/interaction/OpenDoorByKey.h"

#include "tests/game/HudFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::DoorManual;
using game::HUD;
using game::OpenDoorByKey;

// A lock whose zone overlaps one door's zone; the contact hooks are called as the physics step
// calls them (the two zones meet at level start, the rig walks in and out).
class OpenDoorByKeyTest : public hud_testing::HudFixture {
protected:
    OpenDoorByKey& MakeLock(int keyId, int keyCount) {
        GameObject* lock = World().CreateDetached("Lock");
        lock->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* byKey = lock->AddComponent<OpenDoorByKey>();
        byKey->KeyID = keyId;
        std::vector<GameObject*> roots{lock};
        for (int i = 0; i < keyCount; ++i) {
            GameObject* key = World().CreateDetached("Key" + std::to_string(i));
            key->SetActive(false);
            byKey->keys.push_back(key);
            roots.push_back(key);
        }
        World().AttachLoaded(roots);
        return *byKey;
    }
    static engine::Collider& Zone(DoorManual& door) { return *door.gameObject()->GetComponent<engine::Collider>(); }
};

TEST_F(OpenDoorByKeyTest, TheKeyButtonStaysUntilTheDoorOpens) {
    LoadLevel(8);
    HUD& hud = Hud();
    DoorManual& door = MakeDoor("Door");
    door.isOpen = true;
    door.doorPivot.Get()->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    OpenDoorByKey& lock = MakeLock(5, 3);
    int shownKeys = 0;
    for (const auto& key : lock.keys) shownKeys += key.Get()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownKeys, 1);
    Step();

    // Level start: the lock captures the door, closes it and locks it.
    lock.OnTriggerEnter(Zone(door));
    EXPECT_EQ(lock.doorObject.Get(), door.gameObject());
    EXPECT_TRUE(door.isClosedDoor);
    EXPECT_FALSE(door.isOpen);
    RunFor(2.1f);
    EXPECT_NEAR(engine::math::DeltaAngle(door.doorPivot.Get()->transform().localEulerAngles().y, 0.0f), 0.0f, 0.01f);
    door.OnTriggerEnter(RigCollider());
    EXPECT_FALSE(Shown(hud.doorOpenButton));

    lock.OnTriggerEnter(RigCollider());
    EXPECT_TRUE(Shown(hud.keyUnlockBtn));
    EXPECT_EQ(hud.currDoorLock.Get(), &lock);

    Tap(hud.keyUnlockBtn);  // no key yet
    EXPECT_TRUE(Shown(hud.keyUnlockBtn));
    EXPECT_FALSE(door.isOpen);
    EXPECT_EQ(EffectSource().clipName(), "door_locked");

    Manager().AddKeyToInventory(5);
    Tap(hud.keyUnlockBtn);
    EXPECT_FALSE(Shown(hud.keyUnlockBtn));
    EXPECT_TRUE(door.isOpen);
    EXPECT_TRUE(door.isClosedDoor);  // stays marked locked
    EXPECT_TRUE(Shown(hud.doorCloseButton));
    EXPECT_EQ(EffectSource().clipName(), "door_open");
    RunFor(2.1f);
    EXPECT_EQ(EffectSource().clipName(), "gate");  // the door-open clip, 2 s after unlocking

    // Walking away: the lock forgets itself and the door offers no more buttons.
    lock.OnTriggerExit(RigCollider());
    EXPECT_EQ(hud.currDoorLock.Get(), nullptr);
    door.OnTriggerExit(RigCollider());
    door.OnTriggerEnter(RigCollider());
    EXPECT_FALSE(Shown(hud.doorOpenButton));
    EXPECT_FALSE(Shown(hud.doorCloseButton));
}

TEST_F(OpenDoorByKeyTest, KeyZeroOpensAndALockWithoutKeysOffersNoButton) {
    struct Case {
        int keyCount;
        bool offered;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        LoadLevel(8);
        HUD& hud = Hud();
        DoorManual& door = MakeDoor("Door");
        OpenDoorByKey& lock = MakeLock(0, c.keyCount);
        Step();
        lock.OnTriggerEnter(Zone(door));
        lock.OnTriggerEnter(RigCollider());
        EXPECT_EQ(Shown(hud.keyUnlockBtn), c.offered) << c.keyCount << " keys";
        // Every player holds key 0.
        EXPECT_TRUE(lock.OpenDoor());
        EXPECT_TRUE(door.isOpen);
    }
}

}  // namespace
