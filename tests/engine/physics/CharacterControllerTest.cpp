#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <cmath>

using namespace engine;
using physics_test::ContactRecorder;

namespace {

// A player capsule (radius 0.5, height 2, centre 1 m up, so its feet are at the object) standing
// on a floor whose top is y = 0. Each frame is one physics step; the player script's fall is a
// fixed 9.8 x frame time, never accumulated.
class CharacterControllerTest : public physics_test::PhysicsSceneFixture {
protected:
    void SetUp() override {
        PhysicsSceneFixture::SetUp();
        floor_ = Make("Floor", glm::vec3(0.0f, -0.5f, 0.0f));
        AddBox(floor_, glm::vec3(40.0f, 1.0f, 40.0f));
        player_ = Make("Player", glm::vec3(0.0f));
        controller_ = player_->AddComponent<CharacterController>();
        controller_->SetCenter(glm::vec3(0.0f, 1.0f, 0.0f));
        Steps(1);
    }

    // One frame of the player script: walk by `walk` plus the fixed fall, then one physics step.
    CollisionFlags Walk(const glm::vec3& walk) {
        const CollisionFlags flags = controller_->Move(walk + glm::vec3(0.0f, -9.8f * kStep, 0.0f));
        Steps(1);
        return flags;
    }

    glm::vec3 Feet() const { return player_->transform().position(); }

    GameObject* floor_ = nullptr;
    GameObject* player_ = nullptr;
    CharacterController* controller_ = nullptr;
};

TEST_F(CharacterControllerTest, RestsOnTheFloorWithoutDriftOrJitter) {
    Walk(glm::vec3(0.0f));
    const glm::vec3 settled = Feet();
    EXPECT_NEAR(settled.y, 0.0f, controller_->skinWidth + 1e-3f);
    for (int frame = 0; frame < 600; ++frame) {
        Walk(glm::vec3(0.0f));
        ASSERT_TRUE(controller_->isGrounded()) << "frame " << frame;
        ASSERT_NEAR(glm::length(Feet() - settled), 0.0f, 1e-4f) << "frame " << frame;
    }
    EXPECT_NEAR(glm::length(controller_->velocity()), 0.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    // A wall whose face is the plane x = 2, hit at 45 degrees.
    GameObject* wall = Make("Wall", glm::vec3(2.5f, 1.5f, 0.0f));
    AddBox(wall, glm::vec3(1.0f, 3.0f, 40.0f));
    wall->AddComponent<ContactRecorder>();
    const float pace = 0.05f;
    bool touchedSides = false;
    for (int frame = 0; frame < 100; ++frame) {
        touchedSides |= HasFlag(Walk(glm::vec3(pace, 0.0f, pace)), CollisionFlags::Sides);
    }
    const glm::vec3 feet = Feet();
    EXPECT_TRUE(touchedSides);
    EXPECT_LE(feet.x, 2.0f - controller_->radius + 1e-3f);
    EXPECT_GE(feet.x, 2.0f - controller_->radius - controller_->skinWidth - 0.02f);
    // Along the wall it keeps most of its pace instead of sticking.
    EXPECT_GT(feet.z, 0.9f * 100 * pace);
    EXPECT_NEAR(feet.y, 0.0f, controller_->skinWidth + 1e-3f);
    // Pushing on is one bump, not one per frame.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Wall.Hit(Player)"}));
}

TEST_F(CharacterControllerTest, WalkingOffALedgeComesDownAtTheFixedRateAndLands) {
    // Start on a 2 m platform whose edge is at x = 1.
    GameObject* platform = Make("Platform", glm::vec3(-1.0f, 1.0f, 0.0f));
    AddBox(platform, glm::vec3(4.0f, 2.0f, 4.0f));
    player_->transform().SetPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    Steps(1);
    Walk(glm::vec3(0.0f));
    ASSERT_TRUE(controller_->isGrounded());
    for (int frame = 0; frame < 30 && controller_->isGrounded(); ++frame) Walk(glm::vec3(0.1f, 0.0f, 0.0f));
    ASSERT_FALSE(controller_->isGrounded());
    ASSERT_GT(Feet().x, 1.0f);

    // Clear of the edge: each frame lowers it by exactly the fixed fall, never faster.
    std::vector<float> drops;
    float previous = Feet().y;
    while (!controller_->isGrounded() && drops.size() < 100) {
        Walk(glm::vec3(0.0f));
        drops.push_back(previous - Feet().y);
        previous = Feet().y;
    }
    ASSERT_GE(drops.size(), 8u);
    for (std::size_t i = 0; i + 1 < drops.size(); ++i) EXPECT_NEAR(drops[i], 9.8f * kStep, 1e-4f) << "frame " << i;
    EXPECT_NEAR(Feet().y, 0.0f, controller_->skinWidth + 1e-3f);
}

TEST_F(CharacterControllerTest, WritingThePositionTeleportsTheCapsuleForTheNextMove) {
    Walk(glm::vec3(0.0f));
    const float restHeight = Feet().y;
    player_->transform().SetPosition(glm::vec3(10.0f, restHeight, -5.0f));
    Walk(glm::vec3(0.1f, 0.0f, 0.0f));
    EXPECT_NEAR(glm::length(Feet() - glm::vec3(10.1f, restHeight, -5.0f)), 0.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, IgnoresCollidersOfItsObjectAndDescendantsButEntersZones) {
    // A held tray in front of it (solid, on a child) and a carried crate with its own body.
    GameObject* tray = Make("Tray", glm::vec3(0.0f, 1.0f, 0.8f), player_);
    AddBox(tray, glm::vec3(0.6f, 0.1f, 0.6f));
    GameObject* crate = Make("Crate", glm::vec3(0.0f, 1.0f, 1.5f), player_);
    AddBox(crate, glm::vec3(0.5f));
    AddKinematic(crate);
    GameObject* zone = Make("Zone", glm::vec3(0.0f, 1.0f, 4.0f));
    AddBox(zone, glm::vec3(2.0f), true);
    zone->AddComponent<ContactRecorder>();
    Steps(1);

    for (int frame = 0; frame < 30; ++frame) Walk(glm::vec3(0.0f, 0.0f, 0.1f));
    EXPECT_NEAR(Feet().z, 3.0f, 1e-3f);
    // The carried pieces are ahead of the capsule, so they reach the zone first.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Zone.Enter(Crate)", "Zone.Enter(Tray)", "Zone.Enter(Player)"}));
}

}  // namespace
