/*
 * Checks how queued key, pointer, wheel and mouse events become per-frame state and named axes.
 * Events pushed between frames are applied when the next frame runs, so the tests push, step and
 * then read. Down and up states last a single frame, and a press and release of one key that
 * arrive together are spread over successive frames so that polling code can see both.
 */
#include "engine/core/TypeBuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts frames in which the back key went down, read from its frame update.
class BackKeyCounter : public Component {
public:
    static void Reflect(TypeBuilder<BackKeyCounter>&) {}
    int downs = 0;
    void Update() override {
        // Polls from Update as game code would, so it would also count a press twice if the down
        // state lasted two frames.
        if (engine().GetModule<InputSystem>()->BackKeyDown()) ++downs;
    }
};

class InputSystemTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<BackKeyCounter>("BackKeyCounter");
    }
};

TEST_F(InputSystemTest, KeysChangeOnceAFrameAndQuickPressesStillLastAFrame) {
    // Key names ignore case: pushed as "W", read as "w".
    input_->PushKeyDown("W");
    Step();
    EXPECT_TRUE(input_->GetKey("w"));
    EXPECT_TRUE(input_->GetKeyDown("w"));
    input_->PushKeyDown("w");  // key repeat
    Step();
    EXPECT_TRUE(input_->GetKey("w"));
    // A repeated down event for a key already held is not a new press.
    EXPECT_FALSE(input_->GetKeyDown("w"));
    input_->PushKeyUp("w");
    EXPECT_TRUE(input_->GetKey("w")) << "queued events wait for the next frame";
    Step();
    EXPECT_FALSE(input_->GetKey("w"));
    EXPECT_TRUE(input_->GetKeyUp("w"));

    input_->PushKeyDown("space");
    input_->PushKeyUp("space");
    Step();
    EXPECT_TRUE(input_->GetKeyDown("space"));
    // The release is put off to the next frame; applied at once, the key would go down and up
    // without any frame seeing it held.
    EXPECT_FALSE(input_->GetKeyUp("space"));
    Step();
    EXPECT_FALSE(input_->GetKeyDown("space"));
    EXPECT_TRUE(input_->GetKeyUp("space"));
    Step();
    EXPECT_FALSE(input_->GetKeyUp("space"));
}

TEST_F(InputSystemTest, BackKeyGoesDownInExactlyOneFramePerPressAlsoAtTimeScaleZero) {
    auto* counter = World().CreateGameObject("Counter")->AddComponent<BackKeyCounter>();
    Eng().time().SetTimeScale(0.0f);
    Step();
    input_->PushKeyDown("escape");
    // The key stays down for five frames and still counts once.
    Step(5);
    input_->PushKeyUp("escape");
    Step();
    EXPECT_EQ(counter->downs, 1);
    // Two presses inside one frame's events are two presses.
    input_->PushKeyDown("escape");
    input_->PushKeyUp("escape");
    input_->PushKeyDown("escape");
    input_->PushKeyUp("escape");
    // Each press needs a frame of its own for going down, so the queued events take several frames
    // to drain. The count goes from 1 to 3.
    Step(6);
    EXPECT_EQ(counter->downs, 3);
}

TEST_F(InputSystemTest, KeyboardAxesFromWasdAndArrows) {
    struct Case {
        std::set<std::string> keys;
        float horizontal, vertical;
    };
    // Opposite keys cancel, as "a" with "right" does, and two keys for the same direction still
    // give 1 and not 2.
    const Case cases[] = {
        {{}, 0, 0}, {{"d"}, 1, 0}, {{"left"}, -1, 0}, {{"a", "right"}, 0, 0},
        {{"w", "up"}, 0, 1}, {{"s"}, 0, -1}, {{"down", "a"}, -1, -1},
    };
    for (const Case& c : cases) {
        for (const std::string& key : c.keys) input_->PushKeyDown(key);
        Step();
        EXPECT_EQ(input_->GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(input_->GetAxis("Vertical"), c.vertical);
        // Released before the next case, which must start with no key held.
        for (const std::string& key : c.keys) input_->PushKeyUp(key);
        Step();
    }
}

TEST_F(InputSystemTest, MouseAxesFollowThePrimaryPointer) {
    // The mouse moves without a button held.
    Move(InputSystem::kMousePointer, 100, 100);
    Move(InputSystem::kMousePointer, 120, 90);
    // Mouse axes are a tenth of the pixel movement: 20 pixels give 2.0 and -10 give -1.0.
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse Y"), -1.0f);
    EXPECT_FALSE(input_->PrimaryPointerHeld());
    input_->PushMouseMotion(30, 0);  // a captured mouse
    input_->PushWheel(0.5f);
    Step();
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse ScrollWheel"), 0.5f);
    Step();
    // Motion and wheel values belong to one frame and fall back to zero without a new event.
    EXPECT_EQ(input_->GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input_->GetAxis("Mouse ScrollWheel"), 0.0f);

    // On a touch screen the first finger drives them; a second finger does not.
    Press(5, 400, 400);
    // A finger landing far from the last mouse position must not read as a jump.
    EXPECT_EQ(input_->GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(input_->PrimaryPointerHeld());
    Press(6, 900, 400);
    input_->PushPointerMove(5, 410, 380);
    input_->PushPointerMove(6, 990, 300);
    Step();
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse Y"), -2.0f);
    // A pointer's own delta stays in whole pixels, without the scaling used for the axes: (990 -
    // 900, 300 - 400).
    EXPECT_EQ(input_->FindPointer(6)->delta, glm::vec2(90, -100));
    Step();
    EXPECT_EQ(input_->GetAxis("Mouse X"), 0.0f);
    // When the first lifts, the other becomes primary from its next motion on.
    Release(5, 410, 380);
    Step();
    Move(6, 1000, 300);
    // Finger 6 moved from 990 to 1000, so the axis reads 10 / 10 = 1.
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse X"), 1.0f);
    EXPECT_TRUE(input_->PrimaryPointerHeld());
    Release(6, 1000, 300);
    Step();
    EXPECT_FALSE(input_->PrimaryPointerHeld());
}

TEST_F(InputSystemTest, FocusLossReleasesHeldKeysAndPointers) {
    input_->PushKeyDown("w");
    input_->PushPointerDown(3, 10, 10);
    Step();
    Eng().Pause();
    Step();
    // No key-up or pointer-up was pushed; pausing alone releases what was held, and the release
    // shows as a normal key-up in the next frame.
    EXPECT_TRUE(input_->GetKeyUp("w"));
    EXPECT_FALSE(input_->GetKey("w"));
    EXPECT_FALSE(input_->PrimaryPointerHeld());
}

TEST_F(InputSystemTest, UnknownAxisReadsZeroWithOneWarning) {
    EXPECT_EQ(input_->GetAxis("Jump"), 0.0f);
    EXPECT_EQ(input_->GetAxis("Jump"), 0.0f);
    // Asked for twice but logged once, so code that polls a wrong name each frame does not flood
    // the log.
    EXPECT_EQ(log_.Count("unknown axis 'Jump'"), 1);
}

}  // namespace
