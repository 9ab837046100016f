#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// One level's designed route, played by the runner from the store a player reaching the level
// would have: the level unlocked and current, the tools of the earlier levels in the inventory.
struct Route {
    int level;
    const char* tools;               // the saved tool list ("" for none)
    std::vector<std::string> sets;   // further stored values, KEY=VALUE
    int seconds;                     // how long the run may take before it counts as lost
    std::vector<std::string> steps;  // log lines the route must pass through, in this order
};

std::string Padded(int level) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", level);
    return text;
}

// The value the runner printed for a stored KEY (--get), "" when it printed none.
std::string Stored(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& line : lines)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

std::string WonLine(int level) { return "LevelComplete: level " + std::to_string(level) + " won"; }

std::vector<std::string> StartArguments(int level, const char* tools, const std::vector<std::string>& sets,
                                        const std::string& data) {
    std::vector<std::string> args = {"--scene", "GamePlay", "--level", std::to_string(level), "--seed", "1",
                                     "--data-dir", data, "--set", "LevelLocked=" + std::to_string(level),
                                     "--set", "CurrEP=1", "--get", "LevelLocked", "--get", "Level1"};
    if (*tools != '\0') args.insert(args.end(), {"--tools", tools});
    for (const std::string& set : sets) args.insert(args.end(), {"--set", set});
    return args;
}

// Routes of tests/scenarios/routes/levelNN.txt. New levels go at the end.
const Route kRoutes[] = {
    {1, "", {}, 90,
     {"event Is:: Level1:MoveForward:End", "event Is:: Level1:Rotate:End", "event Is:: Level1:CrowbarCollected",
      "event Is:: Level1:LadderCollected", "GateCinematic (StartCinematic): the cinematic starts"}},
    {3, "1", {"KeyroomReach=0", "Level3FailCounter=0", "GhostTutorial=0"}, 90,
     {"event Is:: Level3:GhostIndicatorTutorial:End", "event Is:: Level3:KeyRoom:Reached",
      "event Is:: Level3:InventoryTutorialEnd", "event Is:: Level3:LadderPlaced", "event Is:: Level3:MasterKeyCollected"}},
    {4, "0", {}, 60, {"event Is:: Level4:GarageForced", "event Is:: Level4:CushionStolen"}},
    {5, "2,3", {}, 90,
     {"event Is:: Level5:CushionThrown", "event Is:: Level5:Basement:Reached", "event Is:: Level5:CoffinOpened"}},
    {8, "", {}, 180,
     {"event Is:: Level8:DyePlaced", "DyeInShower (DropScript): the drop falls", "Player Has been in hide state",
      "PurpleShower (EnableCinematic): /Level08(Clone)/BathCutscene started"}},
};

void PrintTo(const Route& route, std::ostream* out) { *out << "level " << route.level; }

class LevelRoute : public testing::TestWithParam<Route> {};

const char* const kEncounterNotice = "Encounter Started Enemy Is coming.";

// The route wins the level, passing through its steps, with no error, no warning (a walk or a
// look that gave up, a tap on a hidden button, a piece's complaint) and no fail on the way; the
// store then holds the next level unlocked and current.
TEST_P(LevelRoute, WinsTheLevelThroughItsSteps) {
    const Route& route = GetParam();
    TempDir dir("route-" + Padded(route.level));
    const std::string script = std::string(HH_SOURCE_DIR) + "/tests/scenarios/routes/level" + Padded(route.level) + ".txt";
    std::vector<std::string> args = StartArguments(route.level, route.tools, route.sets, dir.path());
    args.insert(args.end(), {"--seconds", std::to_string(route.seconds), "--until", WonLine(route.level), "--input", script});
    const auto r = RunProcess(HH_SIM_BIN, args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("LevelFail"), std::string::npos) << line;
        // The first encounter's notice is the game's own warning; any other is a fault met on the way.
        if (line.find(kEncounterNotice) == std::string::npos) {
            EXPECT_EQ(line.find("warning"), std::string::npos) << line;
        }
    }
    std::size_t at = FindLine(lines, "LevelSpawner: level " + std::to_string(route.level) + " of episode 1");
    ASSERT_LT(at, lines.size()) << r.output;
    for (const std::string& step : route.steps) {
        at = FindLine(lines, step, at);
        ASSERT_LT(at, lines.size()) << "missing, in order: " << step << "\n" << r.output;
    }
    ASSERT_LT(FindLine(lines, WonLine(route.level), at), lines.size()) << r.output;
    EXPECT_EQ(Stored(lines, "LevelLocked"), std::to_string(route.level + 1)) << "the next level unlocked";
    EXPECT_EQ(Stored(lines, "Level1"), std::to_string(route.level + 1)) << "the next level current";
}

INSTANTIATE_TEST_SUITE_P(Routes, LevelRoute, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<Route>& info) { return "Level" + Padded(info.param.level); });

// Each level's goal, reached straight from the start without the level's steps: the place where
// its win comes (or the object whose use wins it).
struct Shortcut {
    int level;
    const char* tools;
    std::vector<std::string> sets;
    std::string walk;  // walkto arguments
    bool reachable;    // false where a shut door, a gate or a tutorial's stop keeps the player from the goal
};

void PrintTo(const Shortcut& shortcut, std::ostream* out) { *out << "level " << shortcut.level << ", walk to " << shortcut.walk; }

const Shortcut kShortcuts[] = {
    {1, "", {}, "0 -19.3", false},  // the walk tutorial stops the player on the way
};

class LevelShortcut : public testing::TestWithParam<Shortcut> {};

// Walking to the goal and using what is there, then waiting, does not win: the level holds its
// win behind its steps. Where the goal lies behind a shut door, the walk is seen to give up.
TEST_P(LevelShortcut, WalkingStraightToTheGoalDoesNotWin) {
    const Shortcut& shortcut = GetParam();
    TempDir dir("shortcut-" + Padded(shortcut.level));
    const std::string script = dir.File("straight.txt", "then until log \"objective closed\"\nthen walkto " + shortcut.walk +
                                                             "\nthen tap interactionBtn\nthen wait 1\nthen tap HideBtn\n"
                                                             "then wait 1\nthen tap HideBtn\n");
    std::vector<std::string> args = StartArguments(shortcut.level, shortcut.tools, shortcut.sets, dir.path());
    args.insert(args.end(), {"--seconds", "60", "--input", script});
    const auto r = RunProcess(HH_SIM_BIN, args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) EXPECT_EQ(line.find("error"), std::string::npos) << line;
    ASSERT_LT(FindLine(lines, "input: until met (line 1)"), lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, shortcut.reachable ? "input: walkto reached" : "input: walkto gave up"), lines.size()) << r.output;
    EXPECT_EQ(FindLine(lines, WonLine(shortcut.level)), lines.size()) << r.output;
    EXPECT_EQ(Stored(lines, "LevelLocked"), std::to_string(shortcut.level)) << "nothing unlocked";
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, LevelShortcut, testing::ValuesIn(kShortcuts),
                         [](const testing::TestParamInfo<Shortcut>& info) { return "Level" + Padded(info.param.level); });

}  // namespace
