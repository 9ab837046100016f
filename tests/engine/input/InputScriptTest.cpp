/*
 * Checks the parser that turns a text script into a list of input actions. A good script yields
 * actions ordered by time, with log-triggered ones last; a bad one yields an error naming the file
 * and line, and no actions.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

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
    // Two actions share the time 3 and keep the order in which they were written. This one passes
    // a pair of numbers to walkto, the next a quoted name, which stays one argument despite its
    // space.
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
    };
    for (const auto& c : cases) {
        const auto result = InputScript::Parse(c.text, "s.txt");
        EXPECT_FALSE(result.ok) << c.text;
        // Compares only the start of the message, so further detail may follow the expected text.
        EXPECT_EQ(result.error.rfind(c.expected, 0), 0u) << result.error;
        EXPECT_TRUE(result.actions.empty());
    }
}
