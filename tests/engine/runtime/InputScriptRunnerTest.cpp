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
        if (!stick || !controller || !camera) return;
        const glm::vec3 input(stick->GetAxis("Horizontal"), 0.0f, stick->GetAxis("Vertical"));
        glm::vec3 direction = camera->transform().TransformDirection(input);
        direction.y = 0.0f;
        direction = math::SafeNormalize(direction);
        const float dt = time().DeltaTime();
        controller->Move(direction * 3.0f * dt + glm::vec3(0.0f, -9.8f * dt, 0.0f));
    }
};

// Turns its object (the camera rig) by the look pad's drag: yaw about world up, pitch about its
// own x axis, with its own speed per unit of drag.
class TestLook : public Component {
public:
    float speed = 150.0f;
    static void Reflect(TypeBuilder<TestLook>& type) { type.Field("speed", &TestLook::speed); }
    void Update() override {
        auto* pad = scene().FindObjectOfType<TouchPad>();
        if (!pad || !pad->IsHeld()) return;
        const float dt = time().DeltaTime();
        transform().Rotate(math::kUp, pad->GetAxis("Horizontal") * speed * dt, Space::World);
        transform().Rotate(math::kRight, -pad->GetAxis("Vertical") * speed * dt, Space::Self);
    }
};

nlohmann::json Box(const std::string& name, glm::vec3 c, glm::vec3 size) {
    return {{"name", name},
            {"layer", "House"},
            {"transform", {{"position", {c.x, c.y, c.z}}}},
            {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}};
}

// Three 6 x 6 rooms in a row along +x; the doorway west-middle is near z = 1, the east one near
// z = 5, so the way from the first room to the third turns twice.
nlohmann::json ThreeRooms() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Box("Floor", {9, -0.1f, 3}, {18, 0.2f, 6}));
    objects.push_back(Box("SouthWall", {9, 1.5f, -0.1f}, {18, 3, 0.2f}));
    objects.push_back(Box("NorthWall", {9, 1.5f, 6.1f}, {18, 3, 0.2f}));
    objects.push_back(Box("WestWall", {-0.1f, 1.5f, 3}, {0.2f, 3, 6}));
    objects.push_back(Box("EastWall", {18.1f, 1.5f, 3}, {0.2f, 3, 6}));
    objects.push_back(Box("WallAB", {6, 1.5f, 3.8f}, {0.2f, 3, 4.4f}));   // gap z 0..1.6
    objects.push_back(Box("WallBC", {12, 1.5f, 2.2f}, {0.2f, 3, 4.4f}));  // gap z 4.4..6
    objects.push_back({{"name", "Surface"}, {"components", {{{"type", "NavMeshSurface"}}}}});
    objects.push_back({{"name", "Lamp"}, {"transform", {{"position", {15, 2.5f, 1}}}}});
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

class InputScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Add<TestWalker>("TestWalker");
        TypeRegistry::Instance().Add<TestLook>("TestLook");
        MakeRooms();
    }
    // A fresh runtime with the three rooms loaded.
    void MakeRooms() {
        runtime_.reset();
        RuntimeOptions options;
        options.dataDirOption = data_.path();
        options.seed = 5;
        runtime_ = std::make_unique<Runtime>(std::move(options));
        auto result = runtime_->loader().LoadJson("rooms.json", ThreeRooms(), runtime_->engine().scene());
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
    const std::vector<Case> cases = {
        {"flipping each frame as the walk starts", [](int f) { return f >= 12 && f < 20 && f % 2 == 0; }},
        {"flipping each frame under way", [](int f) { return f >= 60 && f < 68 && f % 2 == 0; }},
        {"hidden for two seconds under way", [](int f) { return f >= 60 && f < 180; }},
    };
    for (const Case& c : cases) {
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

}  // namespace
