#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputScript.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchPad.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/runtime/InputScriptRunner.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// A minimal first-person body: walks along the camera's flattened facing at 3 m/s while the
// movement stick is deflected, with a fixed fall step, like the game's own controller.
class TestWalker : public Component {
public:
    static void Reflect(TypeBuilder<TestWalker>&) {}
    void Update() override {
        auto* stick = scene().FindObjectOfType<Joystick>();
        auto* controller = gameObject()->GetComponent<CharacterController>();
        Camera* camera = Camera::Main(scene());
        // With any of the three missing the body skips the whole frame, fall step included. This
        // matters in tests that hide the stick.
        if (!stick || !controller || !camera) return;
        const glm::vec3 input(stick->GetAxis("Horizontal"), 0.0f, stick->GetAxis("Vertical"));
        glm::vec3 direction = camera->transform().TransformDirection(input);
        // The height is dropped before normalising, so looking up or down does not slow the walk.
        // Normalising also discards how far the stick is pushed. A stick at rest gives a zero
        // vector, hence the guarded version.
        direction.y = 0.0f;
        direction = math::SafeNormalize(direction);
        const float dt = time().DeltaTime();
        // At 60 frames a second this is 0.05 m of walking and about 0.16 m of falling per frame.
        // The fall speed does not build up.
        controller->Move(direction * 3.0f * dt + glm::vec3(0.0f, -9.8f * dt, 0.0f));
    }
};

// Turns its object (the camera rig) by the look pad's drag: yaw about world up, pitch about its
// own x axis, with its own speed per unit of drag.
class TestLook : public Component {
public:
    float speed = 150.0f;
    float maxPitch = 0.0f;  // degrees up or down the view may tilt, as a game clamps it (0: free)
    static void Reflect(TypeBuilder<TestLook>& type) { type.Field("speed", &TestLook::speed); }
    void Update() override {
        auto* pad = scene().FindObjectOfType<TouchPad>();
        if (!pad || !pad->IsHeld()) return;
        const float dt = time().DeltaTime();
        transform().Rotate(math::kUp, pad->GetAxis("Horizontal") * speed * dt, Space::World);
        transform().Rotate(math::kRight, -pad->GetAxis("Vertical") * speed * dt, Space::Self);
        if (maxPitch <= 0.0f) return;
        // Clamped from the Euler angles read back in 0..360, so a turn over the top flips the view.
        glm::vec3 euler = transform().eulerAngles();
        if (euler.x > maxPitch && euler.x < 180.0f) euler.x = maxPitch;
        else if (euler.x >= 180.0f && euler.x < 360.0f - maxPitch) euler.x = 360.0f - maxPitch;
        transform().SetEulerAngles(euler);
    }
};

nlohmann::json Box(const std::string& name, glm::vec3 c, glm::vec3 size, float pitch = 0.0f) {
    return {{"name", name},
            {"layer", "House"},
            {"transform", {{"position", {c.x, c.y, c.z}}, {"rotation", {pitch, 0, 0}}}},
            {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}};
}

// Three 6 x 6 rooms in a row along +x; the doorway west-middle is near z = 1, the east one near
// z = 5, so the way from the first room to the third turns twice.
nlohmann::json ThreeRooms() {
    nlohmann::json objects = nlohmann::json::array();
    // Centre -0.1 with thickness 0.2 puts the top of the floor at y = 0, the height on which the
    // walls stand: 1.5 - 3 / 2 = 0.
    objects.push_back(Box("Floor", {9, -0.1f, 3}, {18, 0.2f, 6}));
    objects.push_back(Box("SouthWall", {9, 1.5f, -0.1f}, {18, 3, 0.2f}));
    objects.push_back(Box("NorthWall", {9, 1.5f, 6.1f}, {18, 3, 0.2f}));
    objects.push_back(Box("WestWall", {-0.1f, 1.5f, 3}, {0.2f, 3, 6}));
    objects.push_back(Box("EastWall", {18.1f, 1.5f, 3}, {0.2f, 3, 6}));
    objects.push_back(Box("WallAB", {6, 1.5f, 3.8f}, {0.2f, 3, 4.4f}));   // gap z 0..1.6
    objects.push_back(Box("WallBC", {12, 1.5f, 2.2f}, {0.2f, 3, 4.4f}));  // gap z 4.4..6
    objects.push_back({{"name", "Surface"}, {"components", {{{"type", "NavMeshSurface"}}}}});
    // In the third room, at height 2.5 against an eye height of 0.05 + 1.6 = 1.65, so turning onto
    // it takes pitch as well as yaw.
    objects.push_back({{"name", "Lamp"}, {"transform", {{"position", {15, 2.5f, 1}}}}});
    // The capsule's centre is at half its height, so the object's origin is at the feet. The look
    // component sits on the child rig: turning the view leaves the body unturned, and the walker
    // therefore takes its direction from the camera.
    objects.push_back(
        {{"name", "Player"},
         {"tag", "Player"},
         {"layer", "Player"},
         {"transform", {{"position", {1.5, 0.05, 3}}}},
         {"components",
          {{{"type", "CharacterController"}, {"radius", 0.3}, {"height", 1.8}, {"center", {0, 0.9, 0}}},
           {{"type", "TestWalker"}}}},
         {"children",
          {{{"name", "Rig"},
            {"transform", {{"position", {0, 1.6, 0}}}},
            {"components", {{{"type", "TestLook"}}}},
            {"children", {{{"name", "Eye"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}}}}});
    // The stick covers x 100 to 300 and the pad x 700 to 1200, so a finger on one cannot land on
    // the other.
    objects.push_back(
        {{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}}},
         {"children",
          {{{"name", "Stick"},
            {"components",
             {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}},
               {"anchoredPosition", {100, 100}}, {"sizeDelta", {200, 200}}},
              {{"type", "Image"}},
              {{"type", "Joystick"}, {"useKeyboard", false}}}}},
           {{"name", "Pad"},
            {"components",
             {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}},
               {"anchoredPosition", {700, 100}}, {"sizeDelta", {500, 500}}},
              {{"type", "Image"}},
              {{"type", "TouchPad"}}}}}}}});
    return {{"objects", objects}};
}

// Two floors: a deck (x 0..6, z 0..6) at y 0 over a lower floor (x 0..6, z 0..14) at y -3, joined
// by a ramp down along +z on the deck's west side (x 0..2, z 6..12, 26.6 degrees) with a wall
// along its east side. A point of the lower floor under the deck lies straight below one of the
// deck.
nlohmann::json TwoFloors(nlohmann::json objects) {
    objects.erase(objects.begin(), objects.begin() + 7);  // the rooms' floor and walls
    objects.push_back(Box("Deck", {3, -0.1f, 3}, {6, 0.2f, 6}));
    objects.push_back(Box("Ramp", {1, -1.701f, 9.067f}, {2, 0.3f, 7.008f}, 26.565f));
    objects.push_back(Box("LowerFloor", {3, -3.1f, 7}, {6, 0.2f, 14}));
    objects.push_back(Box("RampWall", {2.1f, -1.0f, 9}, {0.2f, 4, 6}));
    for (auto& object : objects)
        if (object["name"] == "Player") object["transform"]["position"] = {1, 0.05, 3};
    return {{"objects", objects}};
}

class InputScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Add<TestWalker>("TestWalker");
        TypeRegistry::Instance().Add<TestLook>("TestLook");
        MakeRooms();
    }
    // A fresh runtime with the three rooms (or the two floors) loaded.
    void MakeRooms(bool twoFloors = false) {
        runtime_.reset();
        RuntimeOptions options;
        options.dataDirOption = data_.path();
        options.seed = 5;
        runtime_ = std::make_unique<Runtime>(std::move(options));
        auto result = runtime_->loader().LoadJson("rooms.json", twoFloors ? TwoFloors(ThreeRooms()["objects"]) : ThreeRooms(),
                                                  runtime_->engine().scene());
        ASSERT_TRUE(result.ok) << result.FirstError();
        runtime_->engine().GetModule<NavigationSystem>()->Rebake();
        ASSERT_TRUE(runtime_->engine().GetModule<NavigationSystem>()->HasMesh());
    }
    // Runs the script until `done` or the time runs out; returns the log lines.
    // `beforeFrame`, when given, runs before each frame with the frame's number.
    std::vector<std::string> Play(const std::string& script, float seconds, const std::string& done,
                                  const std::function<void(int)>& beforeFrame = {}) {
        auto parsed = InputScript::Parse(script, "bot.txt");
        EXPECT_TRUE(parsed.ok) << parsed.error;
        InputScriptRunner runner(runtime_->engine(), parsed.actions);
        std::vector<std::string> all, fresh;
        const int sink = Log::AddSink([&](const LogLine& l) {
            all.push_back(l.text);
            fresh.push_back(l.text);
        });
        Engine& engine = runtime_->engine();
        bool finished = false;
        for (int f = 0; f < static_cast<int>(seconds * 60) && !finished && !runner.Failed(); ++f) {
            std::vector<std::string> lines;
            lines.swap(fresh);
            for (const auto& l : lines) finished |= l.find(done) != std::string::npos;
            if (beforeFrame) beforeFrame(f);
            runner.BeforeFrame(engine.time().UnscaledNow(), 1.0f / 60.0f, lines);
            engine.Frame(1.0f / 60.0f);
        }
        Log::RemoveSink(sink);
        error_ = runner.Error();
        return all;
    }
    GameObject* Find(const char* name) { return runtime_->engine().scene().Find(name); }

    // Declared before runtime_ and so destroyed after it: the data directory outlasts the runtime
    // that uses it.
    testing_support::TempDir data_{"bot"};
    std::unique_ptr<Runtime> runtime_;
    std::string error_;
};

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(InputScriptRunnerTest, WalktoSteersThePlayerThroughTwoDoorwaysToAPointTwoRoomsAway) {
    // The way round both walls is roughly 17 m, under 6 seconds at 3 m/s, so the 60 second limit
    // leaves ample room.
    const auto lines = Play("0.2 walkto 16 3\n", 60.0f, "walkto reached");
    EXPECT_TRUE(Contains(lines, "walkto reached")) << error_;
    const glm::vec3 p = Find("Player")->transform().position();
    EXPECT_NEAR(p.x, 16.0f, 0.6f);
    EXPECT_NEAR(p.z, 3.0f, 0.6f);
    EXPECT_FALSE(runtime_->engine().scene().FindObjectOfType<Joystick>()->IsHeld()) << "the stick is let go on arrival";
}

// A popup can hide the stick for a while, or a reset can flip it on and off over a few frames,
// just as a walk starts or while it goes: the hidden stick lets its finger go, and the walk picks
// the stick up again once it shows.
TEST_F(InputScriptRunnerTest, WalktoWaitsWhileTheStickIsHiddenAndTakesItUpAgain) {
    struct Case {
        const char* name;
        std::function<bool(int)> hiddenAt;  // frame -> stick hidden
    };
    // The walk starts at 0.2 s, which is frame 12. The first case hides the stick on frames 12,
    // 14, 16 and 18, the second on 60, 62, 64 and 66, and the third for 120 frames on end.
    const std::vector<Case> cases = {
        {"flipping each frame as the walk starts", [](int f) { return f >= 12 && f < 20 && f % 2 == 0; }},
        {"flipping each frame under way", [](int f) { return f >= 60 && f < 68 && f % 2 == 0; }},
        {"hidden for two seconds under way", [](int f) { return f >= 60 && f < 180; }},
    };
    for (const Case& c : cases) {
        // The case before left the player at the goal, so each needs new rooms. The stick is
        // looked up afterwards, since the old object went with the old runtime.
        MakeRooms();
        GameObject* stick = Find("Stick");
        const auto lines = Play("0.2 walkto 16 3\n", 60.0f, "walkto reached",
                                [&](int f) { stick->SetActive(!c.hiddenAt(f)); });
        EXPECT_TRUE(Contains(lines, "walkto reached")) << c.name << ": " << error_;
        EXPECT_NEAR(Find("Player")->transform().position().x, 16.0f, 0.6f) << c.name;
    }
}

TEST_F(InputScriptRunnerTest, LookatTurnsTheViewOntoAnObjectThroughTheLookPad) {
    const auto lines = Play("0 lookat Lamp\n", 10.0f, "lookat reached");
    ASSERT_TRUE(Contains(lines, "lookat reached")) << error_;
    Camera* camera = Camera::Main(runtime_->engine().scene());
    const glm::vec3 toLamp = glm::normalize(Find("Lamp")->transform().position() - camera->transform().position());
    // Both vectors have length 1, so their dot product is the cosine of the angle between them.
    // Above cos(3°), about 0.9986, means less than 3 degrees off.
    EXPECT_GT(glm::dot(camera->transform().forward(), toLamp), std::cos(glm::radians(3.0f)));
}

TEST_F(InputScriptRunnerTest, ObjectNamesThatMatchNothingOrSeveralObjectsFailWithTheLine) {
    runtime_->engine().scene().CreateGameObject("Twin");
    runtime_->engine().scene().CreateGameObject("Twin");
    struct Case {
        const char* script;
        const char* expected;
    };
    for (const Case& c : {Case{"\n0 tap Nobody\n", "line 2: no object named 'Nobody'"},
                          Case{"0 click Twin\n", "line 1: 2 objects are named 'Twin'"},
                          Case{"0 tap Canvas/Missing\n", "line 1: no object at path 'Canvas/Missing'"}}) {
        // Nothing is expected to log "never", so the run ends when the runner fails or after 12
        // frames.
        Play(c.script, 0.2f, "never");
        EXPECT_EQ(error_.rfind(c.expected, 0), 0u) << error_;
    }
}

TEST_F(InputScriptRunnerTest, TapatPressesWhateverIsAtThatPointOfTheScreen) {
    auto* stick = runtime_->engine().scene().FindObjectOfType<Joystick>();
    auto* pad = runtime_->engine().scene().FindObjectOfType<TouchPad>();
    bool stickHeld = false, padHeld = false;
    // The stick covers 100..300 px from the bottom left of the 1280 x 720 screen, the pad 700..1200.
    Play("0 tapat 0.156 0.278\n0.1 tapat 0.75 0.5\n", 0.3f, "never", [&](int) {
        stickHeld |= stick->IsHeld();
        padHeld |= pad->IsHeld();
    });
    EXPECT_TRUE(error_.empty()) << error_;
    EXPECT_TRUE(stickHeld);
    EXPECT_TRUE(padHeld);
    EXPECT_FALSE(stick->IsHeld()) << "a tap lets go";
}

// A point across the floor lies on the floor the player stands on; a point given with its height
// is reached on that floor, even straight below the start, by the way down the ramp.
TEST_F(InputScriptRunnerTest, WalktoReachesPointsOnTheFloorTheyNameByTheWayDown) {
    struct Case {
        const char* script;
        glm::vec3 expected;
    };
    for (const Case& c : {Case{"then walkto 4 3\n", {4, 0, 3}}, Case{"then walkto 4 -3 3\n", {4, -3, 3}},
                          Case{"then walkto 1 -3 3\n", {1, -3, 3}}}) {
        MakeRooms(true);
        const auto lines = Play(c.script, 40.0f, "walkto reached");
        EXPECT_TRUE(Contains(lines, "walkto reached")) << c.script << error_;
        const glm::vec3 p = Find("Player")->transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 0.5f) << c.script;
        EXPECT_NEAR(p.y, c.expected.y, 0.3f) << c.script;
        EXPECT_NEAR(p.z, c.expected.z, 0.5f) << c.script;
    }
}

// A sequence: each line starts once the one before it is done, whatever it is (a walk, a wait,
// a turn, a condition on the log, on an object or on a component's field).
TEST_F(InputScriptRunnerTest, ThenLinesRunOneAfterAnotherEachOnceTheOneBeforeIsDone) {
    GameObject* lamp = Find("Lamp");
    lamp->SetActive(false);
    const auto lines = Play(R"(then until log "door is open"
then walkto 7 1
then turn 180
then wait 1
then until active Lamp
then until value Player/Rig TestLook.speed >= 150
then until inside Player 6 8 0 2
then until near Lamp 9
then key escape
)",
                            30.0f, "input: key escape", [&](int frame) {
                                if (frame == 30) Log::Info("the door is open");
                                if (frame == 900) lamp->SetActive(true);
                            });
    ASSERT_TRUE(error_.empty()) << error_;
    std::vector<std::string> order;
    for (const auto& l : lines)
        if (l.rfind("input:", 0) == 0 || l == "the door is open") order.push_back(l);
    const std::vector<std::string> expected = {
        "input: until log door is open (line 1)", "the door is open", "input: until met (line 1)",
        "input: walkto 7 1 (line 2)", "input: walkto reached (7.000000, 1.000000) (line 2)", "input: turn 180 (line 3)",
        "input: turn reached heading 180.000000 (line 3)", "input: wait 1 (line 4)", "input: until active Lamp (line 5)",
        "input: until met (line 5)", "input: until value Player/Rig TestLook.speed >= 150 (line 6)",
        "input: until met (line 6)", "input: until inside Player 6 8 0 2 (line 7)", "input: until met (line 7)",
        "input: until near Lamp 9 (line 8)", "input: until met (line 8)", "input: key escape (line 9)"};
    EXPECT_EQ(order, expected);
    // The lamp came on at frame 900 (15 s), long after the walk and the turn: the key waited for it.
    Camera* camera = Camera::Main(runtime_->engine().scene());
    EXPECT_NEAR(std::abs(math::DeltaAngle(0.0f, glm::degrees(std::atan2(camera->transform().forward().x,
                                                                         camera->transform().forward().z)))),
                180.0f, 2.5f);
}

// An "if" block runs only when its condition holds as the block is reached; a skipped block,
// with any block inside it, is passed over to the line after its "end".
TEST_F(InputScriptRunnerTest, IfBlocksRunOrAreSkippedByTheirConditionWhenReached) {
    Find("Lamp")->SetActive(false);
    const auto lines = Play(R"(then if active Lamp
then key a
then if near Lamp 100
then key b
then end
then end
then key c
then if inactive Lamp
then key d
then if log "never logged"
then key e
then end
then end
then key f
)",
                            5.0f, "input: key f");
    ASSERT_TRUE(error_.empty()) << error_;
    std::vector<std::string> keys;
    for (const auto& l : lines)
        if (l.rfind("input: key ", 0) == 0) keys.push_back(l.substr(11, 1));
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "d", "f"}));
    EXPECT_TRUE(Contains(lines, "input: if does not hold, skipped to the end on line 6 (line 1)"));
    EXPECT_TRUE(Contains(lines, "input: if does not hold, skipped to the end on line 12 (line 10)"));
}

TEST_F(InputScriptRunnerTest, AConditionThatCannotBeCheckedFailsWithItsLine) {
    struct Case {
        const char* script;
        const char* expected;
    };
    for (const Case& c : {Case{"then until value Player Rigidbody.mass > 1\n", "line 1: '/Player' has no Rigidbody"},
                          Case{"then wait 0\nthen until value Player TestWalker.speed > 1\n",
                               "line 2: TestWalker has no field 'speed'"},
                          Case{"then until near Nobody 2\n", "line 1: no object named 'Nobody'"}}) {
        Play(c.script, 0.5f, "never");
        EXPECT_EQ(error_.rfind(c.expected, 0), 0u) << error_;
    }
}

// Re-entering steps back a metre and returns to the same spot facing the same way.
TEST_F(InputScriptRunnerTest, ReenterStepsBackAndReturnsWithoutTurning) {
    Camera* camera = Camera::Main(runtime_->engine().scene());
    const glm::vec3 start = Find("Player")->transform().position();
    const glm::vec3 facing = camera->transform().forward();
    float farthest = 0.0f;
    const auto lines = Play("then reenter\n", 10.0f, "reenter done", [&](int) {
        const glm::vec3 p = Find("Player")->transform().position();
        farthest = std::max(farthest, glm::length(glm::vec2(p.x - start.x, p.z - start.z)));
    });
    ASSERT_TRUE(Contains(lines, "input: reenter done")) << error_;
    const glm::vec3 end = Find("Player")->transform().position();
    EXPECT_GT(farthest, 0.9f);
    EXPECT_LT(glm::length(glm::vec2(end.x - start.x, end.z - start.z)), 0.25f);
    EXPECT_GT(glm::dot(camera->transform().forward(), facing), 0.999f);
}

// A button lying over the middle of the look pad takes a press there; the bot presses the pad
// where it is free.
TEST_F(InputScriptRunnerTest, LookingWorksWithAButtonOverTheMiddleOfThePad) {
    nlohmann::json button = {{"name", "Cover"},
                             {"components",
                              {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0.5, 0.5}},
                                {"anchoredPosition", {950, 350}}, {"sizeDelta", {150, 110}}},
                               {{"type", "Image"}},
                               {{"type", "Button"}}}}};
    auto result = runtime_->loader().LoadJson("cover.json", {{"objects", {{{"name", "CoverCanvas"},
                                                                              {"components", {{{"type", "Canvas"}, {"sortOrder", 1}}}},
                                                                              {"children", {button}}}}}},
                                              runtime_->engine().scene());
    ASSERT_TRUE(result.ok) << result.FirstError();
    const auto lines = Play("then turn 200\n", 10.0f, "turn reached");
    EXPECT_TRUE(Contains(lines, "turn reached heading 200")) << error_;
}

// A popup or a cut-in can hide the look pad for a moment, which lets the finger go. The input
// system takes one change of a finger per frame, so the bot's fresh press lands a frame after its
// release; the bot must wait for it rather than press again each frame, which kept the pad from
// ever holding a drag long enough to learn its response, and a quick view swung to and fro.
TEST_F(InputScriptRunnerTest, TurningGoesOnAfterTheLookPadWasHiddenForAMoment) {
    const std::vector<std::pair<const char*, std::function<bool(int)>>> cases = {
        {"hidden one frame as the turn starts", [](int f) { return f == 3; }},
        {"hidden one frame under way", [](int f) { return f == 8; }},
        {"hidden a few frames under way", [](int f) { return f >= 8 && f < 12; }},
    };
    for (const auto& [name, hiddenAt] : cases) {
        MakeRooms();
        Find("Rig")->GetComponent<TestLook>()->speed = 1200.0f;  // far quicker than the bot's first guess
        GameObject* pad = Find("Pad");
        const auto lines = Play("then turn 200\n", 10.0f, "turn reached", [&](int f) { pad->SetActive(!hiddenAt(f)); });
        EXPECT_TRUE(Contains(lines, "turn reached heading 200")) << name << ": " << error_;
    }
}

// A game clamps the view's tilt (here 40 degrees) and its pad may turn far quicker than the bot
// first guesses. An object higher than the view can tilt ends the look faced across and tilted as
// far as it goes; a quick pad never swings the view over the top (which turns it round) on the way.
TEST_F(InputScriptRunnerTest, LookatAnObjectBeyondTheViewsTiltEndsAtTheLimitWithoutSwingingOver) {
    const std::vector<std::pair<const char*, float>> cases = {{"a pad as quick as the bot guesses", 20.0f},
                                                              {"a pad far quicker than any guess", 1500.0f}};
    for (const auto& [name, speed] : cases) {
        MakeRooms();
        auto* look = Find("Rig")->GetComponent<TestLook>();
        look->speed = speed;
        look->maxPitch = 40.0f;
        Find("Lamp")->transform().SetPosition({3.0f, 5.0f, 4.0f});  // 65 degrees up from the player's eye
        bool flipped = false;
        const auto lines = Play("then lookat Lamp\n", 12.0f, "lookat reached",
                                [&](int) { flipped |= Find("Eye")->transform().up().y <= 0.0f; });
        EXPECT_TRUE(Contains(lines, "lookat reached Lamp as far as the view tilts")) << name << ": " << error_;
        EXPECT_FALSE(flipped) << name;
        const glm::vec3 eye = Find("Eye")->transform().position();
        const glm::vec3 forward = Find("Eye")->transform().forward();
        const glm::vec2 across = glm::normalize(glm::vec2(3.0f - eye.x, 4.0f - eye.z));
        EXPECT_GT(glm::dot(glm::normalize(glm::vec2(forward.x, forward.z)), across), std::cos(glm::radians(3.0f))) << name;
        EXPECT_NEAR(glm::degrees(std::asin(forward.y)), 40.0f, 1.0f) << name;
    }
}

}  // namespace
