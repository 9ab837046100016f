/*
 * Checks when objects are told that they have come into a camera's view, and that the camera's
 * conversions between screen and world agree. The fixture adds the VisibilitySystem to the engine
 * and places a target to the right of a camera that looks along +z. Tests turn the camera or
 * change the target, run frames, and read how often a SeenCounter was called.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SeenCounter : public Component {
public:
    int seen = 0;
    static void Reflect(TypeBuilder<SeenCounter>&) {}
    // Counts calls and nothing else, so a test can tell a single notice from one repeated on each
    // frame.
    void OnBecameVisible() override { ++seen; }
};

class GraphicsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGraphicsTypes(TypeRegistry::Instance());
        TypeRegistry::Instance().Add<SeenCounter>("SeenCounter");
        Eng().AddModule(std::make_unique<VisibilitySystem>());
        cameraObject_ = World().CreateGameObject("Cam");
        cameraObject_->SetTag("MainCamera");
        camera_ = cameraObject_->AddComponent<Camera>();
        target_ = World().CreateGameObject("Target");
        target_->transform().SetPosition({10, 0, 0});  // to the right, outside a 60 degree view
        target_->AddComponent<MeshRenderer>();
        counter_ = target_->AddComponent<SeenCounter>();
    }
    GameObject* cameraObject_ = nullptr;
    Camera* camera_ = nullptr;
    GameObject* target_ = nullptr;
    SeenCounter* counter_ = nullptr;
};

TEST_F(GraphicsTest, BecameVisibleFiresOnceWhenTheCameraTurnsTowardAnObjectAndRearmsAfterHiding) {
    Step(3);
    EXPECT_EQ(counter_->seen, 0);
    cameraObject_->transform().SetEulerAngles({0, 90, 0});  // yaw right: +x is ahead
    Step(3);
    EXPECT_EQ(counter_->seen, 1) << "once per passage from unseen to seen";
    // A frame runs while the target is hidden, so the system sees it gone before it returns. The
    // culling mask below gets the same treatment.
    target_->SetActive(false);
    Step();
    target_->SetActive(true);
    Step();
    EXPECT_EQ(counter_->seen, 2) << "showing an object inside a view counts again";
    camera_->cullingMask = 0;  // no camera sees its layer any more
    Step();
    // -1 has all bits set, so the camera sees every layer again and the target counts as newly
    // seen.
    camera_->cullingMask = -1;
    Step();
    EXPECT_EQ(counter_->seen, 3);
}

// The pass tests only objects with a listener; one that gains a listener, or comes into the
// scene, answers as if it had been tested all along.
TEST_F(GraphicsTest, BecameVisibleForObjectsThatGainAListenerOrAppearInView) {
    cameraObject_->transform().SetEulerAngles({0, 90, 0});
    GameObject* quiet = World().CreateGameObject("Quiet");
    quiet->transform().SetPosition({10, 0, 1});
    quiet->AddComponent<MeshRenderer>();
    Step(2);
    ASSERT_EQ(counter_->seen, 1);
    auto* late = quiet->AddComponent<SeenCounter>();
    Step(2);
    EXPECT_EQ(late->seen, 0) << "already in view when it began to listen";
    // Turning right round puts the object behind the camera for a frame. Turning back is then a
    // real change from unseen to seen, and the late listener gets its first call.
    cameraObject_->transform().SetEulerAngles({0, -90, 0});
    Step();
    cameraObject_->transform().SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_EQ(late->seen, 1);

    GameObject* spawned = World().CreateGameObject("Spawned");
    spawned->transform().SetPosition({10, 0, -1});
    spawned->AddComponent<MeshRenderer>();
    auto* fresh = spawned->AddComponent<SeenCounter>();
    Step();
    EXPECT_EQ(fresh->seen, 1) << "a new object in view is seen for the first time";
}

TEST_F(GraphicsTest, ScreenPointRaysAndProjectionAgree) {
    cameraObject_->transform().SetPosition({1, 2, 3});
    cameraObject_->transform().SetEulerAngles({20, 30, 0});
    const Screen& screen = Eng().screen();
    const Ray centre = camera_->ScreenPointToRay({screen.width / 2.0f, screen.height / 2.0f}, screen);
    const glm::vec3 forward = cameraObject_->transform().forward();
    EXPECT_NEAR(glm::dot(centre.direction, forward), 1.0f, 1e-4f);
    // A point 5 units ahead and 1 to the right. The z of its screen point is the depth along the
    // view direction, 5, and not the straight distance, which is about 5.1.
    const glm::vec3 world = glm::vec3(1, 2, 3) + forward * 5.0f + cameraObject_->transform().right() * 1.0f;
    const glm::vec3 sp = camera_->WorldToScreenPoint(world, screen);
    EXPECT_GT(sp.x, screen.width / 2.0f) << "right of centre on screen";
    EXPECT_NEAR(sp.z, 5.0f, 1e-3f);
    // Sends the screen point back through the camera: the ray must pass through the world point it
    // came from.
    const Ray back = camera_->ScreenPointToRay({sp.x, sp.y}, screen);
    const glm::vec3 toWorld = glm::normalize(world - back.origin);
    EXPECT_NEAR(glm::dot(back.direction, toWorld), 1.0f, 1e-4f);
    EXPECT_EQ(Camera::Main(World()), camera_);
    // A disabled camera no longer counts as the main one, even though its object keeps the tag and
    // stays active.
    camera_->SetEnabled(false);
    EXPECT_EQ(Camera::Main(World()), nullptr);
}

}  // namespace
