#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::InputScript;

TEST(InputScript, ParsesTimedAndLogTriggeredActionsInTimeOrder) {
    const auto result = InputScript::Parse(R"(# walk in, hide when seen
2.5 stick 0 1
0.5 look 120 -40 0.25   # glance right
on "enemy: alert" tap "HUD/HideBtn"
3 walkto 4.5 -2
3 walkto "Kitchen Door"
10 key escape
)",
                                           "walk.txt");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.actions.size(), 6u);
    EXPECT_EQ(result.actions[0].action, "look");
    EXPECT_EQ(result.actions[1].action, "stick");
    EXPECT_EQ(result.actions[2].args, (std::vector<std::string>{"4.5", "-2"}));
    EXPECT_EQ(result.actions[3].args, (std::vector<std::string>{"Kitchen Door"}));
    EXPECT_EQ(result.actions.back().trigger, "enemy: alert") << "log-triggered actions come after timed ones";
    EXPECT_EQ(result.actions.back().args[0], "HUD/HideBtn");
    EXPECT_EQ(result.actions.back().line, 4);
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1 jump", "s.txt:1: unknown action 'jump'"},
        {"\n\n1 stick 1", "s.txt:3: 'stick' takes 2 argument(s), got 1"},
        {"1 look a b c", "s.txt:1: 'look' argument 1 must be a number"},
        {"soon tap X", "s.txt:1: expected a time in seconds"},
        {"-1 tap X", "s.txt:1: expected a time in seconds"},
        {"on \"x\"", "s.txt:1: 'on' needs a quoted log text and an action"},
        {"1 tap \"open", "s.txt:1: unterminated quoted text"},
        {"1 walkto 3 x", "s.txt:1: 'walkto' argument 2 must be a number"},
        // Numbers a float cannot hold, that are not numbers at all, or that are out of range.
        {"1 stick 1e39 0", "s.txt:1: 'stick' argument 1 is out of range: '1e39' is outside the range of a float"},
        {"1 look 1e-50 0 1", "s.txt:1: 'look' argument 1 is out of range: '1e-50' is outside the range of a float"},
        {"1 walkto 1e400 0", "s.txt:1: 'walkto' argument 1 is out of range: '1e400' is outside the range of a float"},
        {"1 walkto 3 1e39", "s.txt:1: 'walkto' argument 2 is out of range: '1e39' is outside the range of a float"},
        {"1 look nan 0 1", "s.txt:1: 'look' argument 1 must be a number, got 'nan'"},
        {"1 look 10 inf 1", "s.txt:1: 'look' argument 2 must be a number, got 'inf'"},
        {"1 stick 0 -infinity", "s.txt:1: 'stick' argument 2 must be a number, got '-infinity'"},
        {"1 look 10 0 -1", "s.txt:1: 'look' argument 3 is out of range: '-1' is outside 0..3600 (a duration in seconds)"},
        {"1 stick 2 0", "s.txt:1: 'stick' argument 1 is out of range: '2' is outside -1..1 (a stick deflection)"},
        {"1 tapat 0.5 1.5", "s.txt:1: 'tapat' argument 2 is out of range"},
        {"nan stick 0 1", "s.txt:1: expected a time in seconds"},
        {"inf stick 0 1", "s.txt:1: expected a time in seconds"},
        {"1e300 stick 0 1", "s.txt:1: expected a time in seconds"},
        {"1 key escpae", "s.txt:1: unknown key name 'escpae'"},
        {"1 key W", "s.txt:1: unknown key name 'W'"},
        {"1 key \"left shfit\"", "s.txt:1: unknown key name 'left shfit'"},
    };
    for (const auto& c : cases) {
        const auto result = InputScript::Parse(c.text, "s.txt");
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.error.rfind(c.expected, 0), 0u) << result.error;
        EXPECT_TRUE(result.actions.empty());
    }
}

TEST(InputScript, NumbersAreParsedOnceAndKnownKeysAccepted) {
    const auto result = InputScript::Parse("1 stick -1 0.5\n2 look 1e-3 -200 0\n3 walkto 4.5 -2\n4 tapat 0 1\n"
                                           "5 key escape\n6 key \"left shift\"\n7 key f12\n8 key w\n9 key -\n10 walkto Door\n",
                                           "ok.txt");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.actions[0].numbers, (std::vector<float>{-1.0f, 0.5f}));
    EXPECT_EQ(result.actions[1].numbers, (std::vector<float>{1e-3f, -200.0f, 0.0f}));
    EXPECT_EQ(result.actions[2].numbers, (std::vector<float>{4.5f, -2.0f}));
    EXPECT_EQ(result.actions[3].numbers, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(result.actions.back().numbers.empty()) << "walkto OBJECT has no numbers";
}

TEST(InputScript, OnlySmallRegularFilesAreRead) {
    struct Case {
        std::string path;
        std::string expected;
    };
    const std::string dir = ::testing::TempDir();
    const std::string huge = dir + "/hh-huge-script.txt";
    { std::ofstream(huge) << "1 stick 0 1\n"; }
    std::filesystem::resize_file(huge, InputScript::kMaxFileBytes + 1);  // sparse
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: an input script must be a regular file"},
        {dir, "an input script must be a regular file"},
        {dir + "/hh-no-such-script.txt", "cannot open input script"},
        {huge, "an input script is at most 8 MB"},
    };
    for (const auto& c : cases) {
        const auto result = InputScript::ParseFile(c.path);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
    std::filesystem::remove(huge);
}
