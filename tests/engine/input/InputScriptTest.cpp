/*
 * Checks the parser that turns the text of an input script into a list of actions, or into one
 * error naming the file and line. Timed lines come first in the list, ordered by time; lines
 * triggered by log text and "then" lines follow. A "then" line records the line it comes after, so
 * the sequence survives the sorting. The last test covers the checks made on a file before its
 * text is parsed.
 */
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
    // Both walkto lines have the time 3 and keep their order in the file. The quoted name with a
    // space arrives as a single argument.
    EXPECT_EQ(result.actions[2].args, (std::vector<std::string>{"4.5", "-2"}));
    EXPECT_EQ(result.actions[3].args, (std::vector<std::string>{"Kitchen Door"}));
    EXPECT_EQ(result.actions.back().trigger, "enemy: alert") << "log-triggered actions come after timed ones";
    EXPECT_EQ(result.actions.back().args[0], "HUD/HideBtn");
    // Line numbers start at 1 and count comment lines, and they stay with an action when it is
    // moved by the sorting.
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
        // Sequences and their conditions.
        {"then", "s.txt:1: 'then' needs an action"},
        {"then walkto 1 2 3 4", "s.txt:1: 'walkto' takes 1 or 3 argument(s), got 4"},
        {"then walkto 1 -3 y", "s.txt:1: 'walkto' argument 3 must be a number"},
        {"then wait -1", "s.txt:1: 'wait' argument 1 is out of range"},
        {"then turn 1e39", "s.txt:1: 'turn' argument 1 is out of range"},
        {"then reenter now", "s.txt:1: 'reenter' takes 0 argument(s), got 1"},
        {"then until soon X", "s.txt:1: unknown condition 'soon' for 'until'"},
        {"then until active", "s.txt:1: 'until' takes 2 or 6 argument(s), got 1"},
        {"then until log a b", "s.txt:1: 'until log' takes 1 argument(s), got 2"},
        {"then until value Kid nextLocation == 1", "s.txt:1: 'until value' needs TYPE.FIELD, got 'nextLocation'"},
        {"then until value Kid W.n ~ 1", "s.txt:1: 'until value' comparison must be one of"},
        {"then until value Kid W.n < x", "s.txt:1: 'until value ... <' needs a number, got 'x'"},
        {"then until value Kid W.n in 1,,x", "s.txt:1: 'until value ... in' needs a comma list of numbers"},
        {"then until inside Kid 0 1 2 nan", "s.txt:1: 'until inside' argument 5 must be a number, got 'nan'"},
        {"then until near Kid -2", "s.txt:1: 'until near' argument 2 is out of range"},
        // Blocks: "if" and "end" on "then" lines, matched, with only "then" lines between.
        {"then if soon X\nthen end", "s.txt:1: unknown condition 'soon' for 'if'"},
        {"1 if active Kid\nthen end", "s.txt:1: 'if' goes on a 'then' line"},
        {"then walkto 1 2\nthen end", "s.txt:2: 'end' without an 'if'"},
        {"then if active Kid\nthen if active Dog\nthen end", "s.txt:1: 'if' has no 'end'"},
        {"then if active Kid\non \"x\" tap Y\nthen end", "s.txt:2: only 'then' lines may stand inside an 'if' block"},
    };
    for (const auto& c : cases) {
        const auto result = InputScript::Parse(c.text, "s.txt");
        EXPECT_FALSE(result.ok) << c.text;
        // rfind with position 0 tests for a prefix, so a case may leave out the end of a long
        // message but must match file, line and the start of the text.
        EXPECT_EQ(result.error.rfind(c.expected, 0), 0u) << result.error;
        // One bad line refuses the whole script; no actions from other lines are handed back.
        EXPECT_TRUE(result.actions.empty());
    }
}

TEST(InputScript, NumbersAreParsedOnceAndKnownKeysAccepted) {
    // The values sit on the limits that are still allowed: -1 for a stick, 0 and 1 for tapat, 0
    // for the duration of a look. A small number such as 1e-3 passes because a float can hold it,
    // unlike the 1e-50 refused above. Key names are in lower case, and one with a space needs
    // quotes.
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

// "then" lines follow the line before them; the first follows the start. Conditions keep their
// numbers; a point may carry its height.
TEST(InputScript, ThenLinesFollowTheLineBeforeThemWithWaitsConditionsAndPointsAtAnyHeight) {
    const auto result = InputScript::Parse(R"(then until log "objective closed"
then walkto -9.5 -3 -1.8
on "scream" tap HideBtn
then until value Neighbor WayPointMovement.nextLocation in 1,2
3 key escape
then until inside Neighbor -11 -1.5 -9 -3
then wait 2.5
then turn 270
then reenter
then until near PossessedChild 2.2
)",
                                           "route.txt");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.actions.size(), 10u);
    EXPECT_EQ(result.actions[0].action, "key") << "timed lines first";
    const auto& first = result.actions[1];
    EXPECT_TRUE(first.chained);
    EXPECT_EQ(first.after, 0) << "the first line follows the start";
    EXPECT_EQ(result.actions[2].numbers, (std::vector<float>{-9.5f, -3.0f, -1.8f}));
    EXPECT_EQ(result.actions[2].after, 1);
    EXPECT_FALSE(result.actions[3].chained) << "an on line is not part of the sequence";
    EXPECT_EQ(result.actions[4].after, 3) << "a then line follows whatever line is before it";
    EXPECT_EQ(result.actions[5].after, 5);
    // The numbers leave out the object's name, so the four bounds start at index 0.
    EXPECT_EQ(result.actions[5].numbers, (std::vector<float>{-11.0f, -1.5f, -9.0f, -3.0f}));
    EXPECT_EQ(result.actions[6].numbers, (std::vector<float>{2.5f}));
    EXPECT_EQ(result.actions[7].numbers, (std::vector<float>{270.0f}));
    EXPECT_EQ(result.actions[9].numbers, (std::vector<float>{2.2f}));
}

TEST(InputScript, OnlySmallRegularFilesAreRead) {
    struct Case {
        std::string path;
        std::string expected;
    };
    const std::string dir = ::testing::TempDir();
    const std::string huge = dir + "/hh-huge-script.txt";
    { std::ofstream(huge) << "1 stick 0 1\n"; }
    // One byte over the limit is the smallest size that must be refused. The stream above is
    // closed by its braces before the file is resized.
    std::filesystem::resize_file(huge, InputScript::kMaxFileBytes + 1);  // sparse
    // /dev/zero never reaches an end, so the kind of file has to be checked before reading; a
    // parser that read first would not return. The folder is refused by the same check.
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: an input script must be a regular file"},
        {dir, "an input script must be a regular file"},
        {dir + "/hh-no-such-script.txt", "cannot open input script"},
        {huge, "an input script is at most 8 MB"},
    };
    for (const auto& c : cases) {
        const auto result = InputScript::ParseFile(c.path);
        EXPECT_FALSE(result.ok) << c.path;
        // The expected text may stand anywhere in the message, since some cases leave out the
        // path.
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
    std::filesystem::remove(huge);
}
