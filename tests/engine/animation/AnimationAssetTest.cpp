/*
 * Checks animation assets from file to running Animator. The first tests play the controllers in
 * the content folder and drive them through parameters and stepped frames, with game time running
 * or stopped. The later ones feed in broken or incomplete assets and check the error that is
 * logged. The fixture registers the animation types and adds the AnimatorSystem before any test
 * creates an Animator.
 */
#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// The fallback is a relative path, so without HH_CONTENT_DIR the tests must run from the folder
// that holds content.
std::string ContentRoot() {
    const char* env = std::getenv("HH_CONTENT_DIR");
    return env && *env ? env : "content";
}

class AnimationAssetTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAnimationTypes(TypeRegistry::Instance());
        system_ = &Eng().AddModule(std::make_unique<AnimatorSystem>(ContentRoot()));
    }
    Animator* MakeAnimator(const std::string& controller) {
        GameObject* object = World().CreateGameObject(controller);
        auto* animator = object->AddComponent<Animator>();
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns a pointer.
        EXPECT_TRUE(animator->SetController(controller));
        return animator;
    }
    AnimatorSystem* system_ = nullptr;
};

TEST_F(AnimationAssetTest, EnemyControllerSelectsStatesByStateNumber) {
    Animator* animator = MakeAnimator("EnemyController");
    // The enemy's state numbers: 15 Scream, 11 Attack, 10 Kick, 5 Dancing, 17 SneakWalk, 20 ZombieRunning.
    const std::pair<int, const char*> cases[] = {{15, "Scream"}, {1, "Walk"}, {5, "LookAround"}, {11, "Attack"},
                                                 {2, "Run"}, {10, "Attack"}, {17, "Walk"}, {20, "Run"}, {0, "Idle"}};
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // One animator goes through all cases in turn, so each state is entered from the previous
    // case's state and not from a fresh start. The final 0 brings it back to Idle, which the check
    // for an unknown number relies on.
    for (const auto& [state, expected] : cases) {
        SCOPED_TRACE(state);
        animator->SetInteger("State", state);
        // A single frame must be enough for the change of state.
        Step();
        EXPECT_EQ(animator->CurrentStateName(), expected);
    }
    animator->SetInteger("State", 42);  // no such state: stays
    Step(10);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimationAssetTest, HeadBobSprintsAndUiPulseMovesWhilePaused) {
    Animator* bob = MakeAnimator("HeadBob");
    bob->SetBool("Sprint", true);
    Step();
    EXPECT_EQ(bob->CurrentStateName(), "SprintBob");
    bob->SetBool("Sprint", false);
    Step();
    EXPECT_EQ(bob->CurrentStateName(), "Bob");

    Animator* pulse = MakeAnimator("UIPulse");
    pulse->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Taken just before game time stops, so the later comparison can demand exact equality.
    const float bobTime = bob->NormalizedTime();
    Eng().time().SetTimeScale(0);
    Step(24);  // 0.4 s of the 0.8 s bob: the top
    EXPECT_NEAR(pulse->gameObject()->transform().localPosition().y, 12.0f, 1e-2f);
    EXPECT_EQ(bob->NormalizedTime(), bobTime);  // game time stands still
    pulse->SetTrigger("Nudge");
    Step();
    EXPECT_EQ(pulse->CurrentStateName(), "Nudge");
    // Twenty frames, a third of a second, are enough for the nudge to end and return to Pulse by
    // itself, with game time still stopped.
    Step(20);
    EXPECT_EQ(pulse->CurrentStateName(), "Pulse");
}

TEST_F(AnimationAssetTest, SceneFilesConfigureAnimatorsByName) {
    const auto document = nlohmann::json::parse(R"({"objects": [{"id": "cam", "name": "MainCamera",
        "components": [{"type": "Animator", "controller": "HeadBob", "speed": 0.5, "updateMode": "UnscaledTime"}]}]})");
    SceneLoader loader(ContentRoot());
    ASSERT_TRUE(loader.LoadJson("inline", document, World()).ok);
    auto* animator = World().Find("MainCamera")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Bob");
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    Eng().time().SetTimeScale(0);
    // 30 frames are 0.5 s, and speed 0.5 makes that 0.25 s of animation; the expected 0.25
    // therefore matches a clip one second long. Time only advances because the file selected
    // UnscaledTime.
    Step(30);  // half a second of real time at half speed
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-3f);
}

TEST_F(AnimationAssetTest, MalformedFilesGiveOneLineNamingFileAndField) {
    allowErrors_ = true;
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("hh-animation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "animation");
    struct Case {
        const char* name;
        // nullopt means that no file is written, which is the missing file case; an empty string
        // would create an empty file.
        std::optional<std::string> text;
        const char* expected;
    };
    // Each document has one flaw, and the expected text names its exact place. In Overflow, column
    // 36 is where 1e999 starts, a number too large even for a double. 1e300 and 1e39 fit a double
    // but exceed the float limit of about 3.4e38. 4294967296 is 2 to the power 32, one more than
    // 32 bits can hold. Deep nests 700 arrays against a limit of 600.
    const Case cases[] = {
        {"Broken", "{ \"states\": [", "not valid JSON"},
        {"BadClip", R"({"states": [{"name": "A", "clip": "Nope"}]})", "states[0].clip: no clip named 'Nope'"},
        {"BadParameter",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
         "transitions[0].conditions[0].parameter: no parameter named 'X'"},
        {"BadKeys", R"({"clips": [{"name": "C", "length": 1, "position": {"keys": [[0.5, [0, 0, 0]], [0.2, [0, 1, 0]]]}}]})",
         "clips[0].position.keys[1]: key times must not decrease"},
        {"Typo", R"({"clips": [{"name": "C", "lenght": 1}]})", "clips[0].lenght: unknown field"},
        {"NoWayOut", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "transitions[0]: needs conditions or an exit time"},
        {"Missing", std::nullopt, "cannot open the animation asset"},
        {"Overflow", R"({"clips": [{"name": "C", "length": 1e999}]})",
         "line 1 column 36 (at clips[0].length): number overflow parsing '1e999'"},
        {"HugeLength", R"({"clips": [{"name": "C", "length": 1e300}]})", "clips[0].length: expected a number of at least"},
        {"HugeKey", R"({"clips": [{"name": "C", "length": 1, "position": {"keys": [[0, [0, 1e39, 0]]]}}]})",
         "clips[0].position.keys[0]: element 1: 1e+39 is outside the range of a float"},
        {"HugeDefault", R"({"parameters": [{"name": "P", "type": "int", "default": 4294967296}]})",
         "parameters[0].default: 4294967296 is outside the range of an integer"},
        {"Deep", "{\"clips\": " + std::string(700, '[') + std::string(700, ']') + "}", "nested deeper than 600 levels"},
    };
    AnimatorControllerLibrary library(root.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = library.PathOf(c.name);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Get opens the file.
        if (c.text) std::ofstream(path) << *c.text;
        // Cleared for each case, so the count below covers this file alone.
        log_.Clear();
        EXPECT_EQ(library.Get(c.name), nullptr);
        EXPECT_EQ(library.Get(c.name), nullptr);  // reported once
        // Fatal on purpose: front() on an empty log would be undefined.
        ASSERT_EQ(log_.CountLevel(LogLevel::Error), 1);
        const std::string line = log_.Lines().front().text;
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    }
    std::filesystem::remove_all(root);
}

TEST_F(AnimationAssetTest, AnimatorWithAClipOnlyAssetReportsIt) {
    allowErrors_ = true;
    // An asset with clips and no states is valid to add; it is refused only when an Animator tries
    // to use it as its controller.
    ASSERT_TRUE(system_->library().Add("ClipsOnly", nlohmann::json::parse(R"({"clips": [{"name": "C", "length": 1}]})")));
    GameObject* object = World().CreateGameObject("Object");
    auto* animator = object->AddComponent<Animator>();
    EXPECT_FALSE(animator->SetController("ClipsOnly"));
    EXPECT_TRUE(log_.Contains("has no states to play"));
    // After the refusal there is no current state, and its name reads as empty.
    EXPECT_EQ(animator->CurrentStateName(), "");
}

}  // namespace
