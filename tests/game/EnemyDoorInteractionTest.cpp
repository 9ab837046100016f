/*
 * Checks how a door's trigger volume opens and closes the door for walkers tagged Enemy or NPC.
 * MakeDoor builds a door whose open flag is shared through DoorManual, and the tests pass a
 * walker's collider to the enter and exit hooks, run time forward and compare the parts with their
 * expected pose. The flag changes within the hook call, while the parts take up to about a second
 * to move, so the two are checked at different moments.
 */
#include "game/enemy/EnemyDoorInteraction.h"
#include "game/interaction/CallbackDoor.h"
#include "game/interaction/DoorManual.h"
#include "tests/support/EngineFixture.h"

#include "game/GameTypes.h"
#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/tween/TweenSystem.h"

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using game::DoorManual;
using game::EnemyDoorInteraction;

// A door volume with its DoorManual (the shared open flag) and two parts; walkers are objects
// with a box collider and a tag, passed to the volume's contact hooks as the physics step does.
class EnemyDoorInteractionTest : public testing_support::EngineFixture {
protected:
    // The base set-up goes first because Eng() is used straight after it. The tween module is
    // added before a test runs time forward to watch the parts move.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
    }

    // Builds a new door and points door_, first_ and second_ at it, so after a second call the
    // checks refer to the newer door. With twoParts false, second_ is null and the handler gets no
    // second pivot.
    EnemyDoorInteraction& MakeDoor(bool slider, bool fridge, bool bathroom, bool twoParts = true) {
        GameObject* door = World().CreateGameObject("Door");
        door_ = door->AddComponent<DoorManual>();
        door_->key = true;
        // The volume and the parts are children of the door, so destroying the door removes them
        // as well.
        GameObject* volume = World().CreateGameObject("Volume", door);
        volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
        first_ = World().CreateGameObject("Part1", door);
        first_->AddComponent<engine::BoxCollider>();
        first_->AddComponent<game::CallbackDoor>();
        second_ = twoParts ? World().CreateGameObject("Part2", door) : nullptr;
        auto* handler = volume->AddComponent<EnemyDoorInteraction>();
        handler->doorObj = door_;
        handler->doorPivot = first_;
        handler->doorPivot2 = second_;
        handler->isSlider = slider;
        handler->isFridge = fridge;
        handler->isBathroom = bathroom;
        return *handler;
    }
    engine::Collider& Walker(const std::string& tag) {
        GameObject* walker = World().CreateGameObject(tag + "Walker");
        walker->SetTag(tag);
        return *walker->AddComponent<engine::BoxCollider>();
    }
    // Angle in degrees between the part's local rotation and the expected one. One number covers
    // turns about different axes and has no trouble with wrap-around.
    static float Off(const GameObject* part, const glm::vec3& euler) {
        return engine::math::Angle(part->transform().localRotation(), engine::math::EulerToQuat(euler));
    }

    DoorManual* door_ = nullptr;
    GameObject* first_ = nullptr;
    GameObject* second_ = nullptr;
};

// Runs the four kinds of door for both tags, eight rounds in all, with a new door and walker for
// each.
TEST_F(EnemyDoorInteractionTest, WalkersOpenEachKindOfDoorAndCloseItBehindThem) {
    struct Case {
        const char* name;
        bool slider, fridge, bathroom;
        glm::vec3 firstOpen, secondOpen;  // Euler angles, or positions for the slider
        bool flag;                        // the shared open flag follows
    };
    // Hinged leaves turn opposite ways about y. The bathroom's first part turns about z instead,
    // the slider's parts move 1.3 apart along x without turning, and the fridge moves its first
    // part alone and leaves the open flag false.
    const Case cases[] = {
        {"hinged", false, false, false, {0, 90, 0}, {0, -90, 0}, true},
        {"bathroom", false, false, true, {0, 0, 90}, {0, -90, 0}, true},
        {"sliding", true, false, false, {1.3f, 0, 0}, {-1.3f, 0, 0}, true},
        {"fridge", false, true, false, {0, 0, -90}, {0, 0, 0}, false},
    };
    for (const char* tag : {"Enemy", "NPC"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " by " + tag);
            EnemyDoorInteraction& handler = MakeDoor(c.slider, c.fridge, c.bathroom);
            engine::Collider& walker = Walker(tag);
            handler.OnTriggerEnter(walker);
            // Read before time runs: the flag is set on contact, not when the swing ends.
            EXPECT_EQ(door_->isOpen, c.flag);
            RunFor(1.05f);
            if (c.slider) {
                EXPECT_LT(glm::distance(first_->transform().localPosition(), c.firstOpen), 0.01f);
                EXPECT_LT(glm::distance(second_->transform().localPosition(), c.secondOpen), 0.01f);
            } else {
                EXPECT_LT(Off(first_, c.firstOpen), 0.1f);
                EXPECT_LT(Off(second_, c.secondOpen), 0.1f);
            }
            handler.OnTriggerExit(walker);
            EXPECT_FALSE(door_->isOpen);
            RunFor(1.05f);
            // The first part is checked for both position and rotation, so the same lines serve
            // sliding and turning doors.
            EXPECT_LT(glm::length(first_->transform().localPosition()), 0.01f);
            EXPECT_LT(Off(first_, {0, 0, 0}), 0.1f);
            EXPECT_LT(Off(second_, {0, 0, 0}), 0.1f);
            World().Destroy(*door_->gameObject());
            Step();
        }
    }
}

// The tags are compared whole: PlayerCam and Player both leave the flag and the leaf untouched.
TEST_F(EnemyDoorInteractionTest, OtherCollidersAreIgnored) {
    EnemyDoorInteraction& handler = MakeDoor(false, false, false);
    handler.OnTriggerEnter(Walker("Player"));
    handler.OnTriggerEnter(Walker("PlayerCam"));
    RunFor(1.05f);
    EXPECT_FALSE(door_->isOpen);
    EXPECT_LT(Off(first_, {0, 0, 0}), 0.01f);
}

// An already open door is not swung again on entry, but leaving closes it whoever opened it. The
// leaf stays at 70 while the enemy is inside, then returns to 0.
TEST_F(EnemyDoorInteractionTest, ADoorThePlayerOpenedStaysThenClosesWhenTheWalkerLeaves) {
    EnemyDoorInteraction& handler = MakeDoor(false, false, false, false);
    first_->transform().SetLocalEulerAngles({0, 70, 0});  // the player's own swing, left as it was
    // The flag is what holds the door still. With it false, the enemy's entry would swing the leaf
    // to 90.
    door_->isOpen = true;
    engine::Collider& enemy = Walker("Enemy");
    handler.OnTriggerEnter(enemy);
    RunFor(1.05f);
    EXPECT_LT(Off(first_, {0, 70, 0}), 0.01f);
    handler.OnTriggerExit(enemy);
    EXPECT_FALSE(door_->isOpen);
    RunFor(1.05f);
    EXPECT_LT(Off(first_, {0, 0, 0}), 0.1f);
}

// The volume does not count who is inside. The guard leaves while the enemy has not, and the door
// closes all the same.
TEST_F(EnemyDoorInteractionTest, TheFirstOfTwoWalkersToLeaveClosesTheDoor) {
    EnemyDoorInteraction& handler = MakeDoor(false, false, false, false);
    engine::Collider& enemy = Walker("Enemy");
    engine::Collider& guard = Walker("NPC");
    handler.OnTriggerEnter(enemy);
    handler.OnTriggerEnter(guard);
    RunFor(1.05f);
    handler.OnTriggerExit(guard);
    EXPECT_FALSE(door_->isOpen);
    RunFor(1.05f);
    EXPECT_LT(Off(first_, {0, 0, 0}), 0.1f);
}

// The collider must stay off while the leaf is moving and come back once it is shut. It is checked
// at 0.5 s, in mid-swing, and again at 1.05 s, after the end.
TEST_F(EnemyDoorInteractionTest, TheLeafColliderComesBackWhenTheClosingSwingEnds) {
    EnemyDoorInteraction& handler = MakeDoor(false, false, false, false);
    engine::Collider& enemy = Walker("Enemy");
    handler.OnTriggerEnter(enemy);
    RunFor(1.05f);
    auto* leafCollider = first_->GetComponent<engine::Collider>();
    leafCollider->SetEnabled(false);  // as a DoorManual swing on the same door leaves it
    handler.OnTriggerExit(enemy);
    RunFor(0.5f);
    EXPECT_FALSE(leafCollider->enabled());
    RunFor(0.55f);
    EXPECT_TRUE(leafCollider->enabled());
}

}  // namespace
