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
    const char* seed = "1";          // another seed plays the route through another outcome of the level's random picks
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

constexpr int kLastLevel = 16;

std::string WonLine(int level) { return "LevelComplete: level " + std::to_string(level) + " won"; }

std::vector<std::string> StartArguments(int level, const char* tools, const std::vector<std::string>& sets,
                                        const std::string& data, const char* seed = "1") {
    std::vector<std::string> args = {"--scene", "GamePlay", "--level", std::to_string(level), "--seed", seed,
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
    {2, "", {}, 120,
     {"event Is:: Level2:CodeRead", "event Is:: Level2:HintTutorial:Start", "event Is:: Level2:CorrectPasswordEntered",
      "input: walkto reached (-4.500000, -10.000000)"}},
    {3, "1", {"KeyroomReach=0", "Level3FailCounter=0", "GhostTutorial=0"}, 90,
     {"event Is:: Level3:GhostIndicatorTutorial:End", "event Is:: Level3:KeyRoom:Reached",
      "event Is:: Level3:InventoryTutorialEnd", "event Is:: Level3:LadderPlaced", "event Is:: Level3:MasterKeyCollected"}},
    {4, "0", {}, 60, {"event Is:: Level4:GarageForced", "event Is:: Level4:CushionStolen"}},
    {5, "2,3", {}, 90,
     {"event Is:: Level5:CushionThrown", "event Is:: Level5:Basement:Reached", "event Is:: Level5:CoffinOpened"}},
    {6, "", {"HIDE_TUTORIAL_PLAYER=0"}, 300,
     {"event Is:: Level6:Closet:FoodBoxCollected", "event Is:: Level6:TVRoom:FoodBoxCollected",
      "(PlaceFoodBox): food box thrown", "event Is:: Level6:HideTutorial:End", "event Is:: Level6:UnHideTutorial:End"}},
    // Other seeds put the boxes elsewhere: the kitchen and the dining room, the closet and the
    // kitchen, the dining room and the TV room, the closet and the dining room.
    {6, "", {"HIDE_TUTORIAL_PLAYER=0"}, 300,
     {"event Is:: Level6:DiningRoom:FoodBoxCollected", "event Is:: Level6:Kitchen:FoodBoxCollected",
      "event Is:: Level6:UnHideTutorial:End"}, "3"},
    {6, "", {"HIDE_TUTORIAL_PLAYER=0"}, 300,
     {"event Is:: Level6:Closet:FoodBoxCollected", "event Is:: Level6:Kitchen:FoodBoxCollected",
      "event Is:: Level6:UnHideTutorial:End"}, "5"},
    {6, "", {"HIDE_TUTORIAL_PLAYER=0"}, 300,
     {"event Is:: Level6:DiningRoom:FoodBoxCollected", "event Is:: Level6:TVRoom:FoodBoxCollected",
      "event Is:: Level6:UnHideTutorial:End"}, "8"},
    {6, "", {"HIDE_TUTORIAL_PLAYER=0"}, 300,
     {"event Is:: Level6:Closet:FoodBoxCollected", "event Is:: Level6:DiningRoom:FoodBoxCollected",
      "event Is:: Level6:UnHideTutorial:End"}, "21"},
    {7, "4", {}, 120,
     {"event Is:: Level7:SpellRead", "PossessedChild (EndCutScene): the chase starts",
      "PossessedChild (EndCutScene): struck; the death scene starts"}},
    {8, "", {}, 180,
     {"event Is:: Level8:DyePlaced", "DyeInShower (DropScript): the drop falls", "Player Has been in hide state",
      "PurpleShower (EnableCinematic): /Level08(Clone)/BathCutscene started"}},
    // Level 9's key lies in the kitchen drawer with seed 1 and on the dining sideboard with seed 2.
    {9, "", {}, 90,
     {"event Is:: Level9:TVOn", "input: tap TakeKeyA", "event Is:: Level9:Basement:Reached", "event Is:: Level9:PhotoFound"}},
    {9, "", {}, 90,
     {"event Is:: Level9:TVOn", "input: tap TakeKeyB", "event Is:: Level9:Basement:Reached", "event Is:: Level9:PhotoFound"},
     "2"},
    {10, "8", {}, 90,
     {"event Is:: Level10:PictureHung", "Player Has been in hide state", "event Is:: Level10:BedroomLocked",
      "(BlanketTrigger): the enemy reached the bed"}},
    {11, "", {}, 90,
     {"event Is:: Level11:BatThrown", "(FlyingObjectsHandler): the dishes are thrown at /ThrownBat"}},
    {12, "", {}, 120, {"event Is:: Level12:SoapThrown"}},
    {13, "", {}, 200,
     {"event Is:: Level13:OpenPasswordPanel", "event Is:: Level13:CorrectPasswordEntered",
      "event Is:: Level13:HiddenRoom:Reached", "event Is:: Level13:WeaponsGlued", "event Is:: Level13:MapTaken"}},
    {14, "", {}, 150, {"event Is:: Level14:SaucePlaced", "Player Has been in hide state", "event Is:: Level14:ClosetLocked"}},
    {15, "11", {}, 100,
     {"event Is:: Level15:ToyCatThrown", "(ChangeDogAnim): Dog plays with the toy", "event Is:: Level15:DollUsed"}},
    {16, "", {}, 110,
     {"event Is:: Level16:EscapeHatchClosed", "event Is:: Level16:FireStarted", "Player Has been in hide state",
      "event Is:: Level16:PlayroomLocked"}},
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
    std::vector<std::string> args = StartArguments(route.level, route.tools, route.sets, dir.path(), route.seed);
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
    // Each step on a later line than the one before (a step named twice must happen twice).
    for (const std::string& step : route.steps) {
        at = FindLine(lines, step, at + 1);
        ASSERT_LT(at, lines.size()) << "missing, in order: " << step << "\n" << r.output;
    }
    ASSERT_LT(FindLine(lines, WonLine(route.level), at + 1), lines.size()) << r.output;
    EXPECT_EQ(Stored(lines, "LevelLocked"), std::to_string(route.level + 1)) << "the next level unlocked";
    // The last level has no next one to make current.
    const int current = route.level < kLastLevel ? route.level + 1 : route.level;
    EXPECT_EQ(Stored(lines, "Level1"), std::to_string(current)) << "the next level current";
}

INSTANTIATE_TEST_SUITE_P(Routes, LevelRoute, testing::ValuesIn(kRoutes), [](const testing::TestParamInfo<Route>& info) {
    const std::string seed = std::string(info.param.seed) != "1" ? std::string("_Seed") + info.param.seed : "";
    return "Level" + Padded(info.param.level) + seed;
});

// Each level's goal, gone to straight from the start without the level's steps (opening the
// doors on the way a player could open): the place where its win comes or the object whose use
// wins it. The walk ends at the goal, or gives up where a locked door or gate, or a tutorial's
// stop, keeps the player from it.
struct Shortcut {
    int level;
    const char* tools;
    std::vector<std::string> sets;
    std::string moves;  // input-script lines, "then ..." (the last walk is to the goal)
    bool reachable;
};

void PrintTo(const Shortcut& shortcut, std::ostream* out) { *out << "level " << shortcut.level; }

// Doors worked from the spots the routes use: the key room, bedroom, kitchen, dining room,
// closet, playroom and back door.
const char* const kKeyRoomDoor = "then walkto 0.5 2.0\nthen turn 90\nthen tap doorOpenButton\nthen wait 2\n";
const char* const kBedroomDoor = "then walkto 0.5 8\nthen turn 90\nthen tap doorOpenButton\nthen wait 2\n";
const char* const kKitchenDoor = "then walkto -0.5 -3.6\nthen turn 270\nthen tap doorOpenButton\nthen wait 2\n";
const char* const kDiningDoor = "then walkto -0.5 1.0\nthen turn 270\nthen tap doorOpenButton\nthen wait 2\n";
const char* const kPlayroomDoor = "then walkto 0 12\nthen walkto -8 12\nthen turn 180\nthen tap doorOpenButton\nthen wait 2\n";
const char* const kBackDoor = "then walkto 0 12.6\nthen turn 0\nthen tap doorOpenButton\nthen wait 2\n";
const char* const kBasementDoor =
    "then walkto -0.5 -3.6\nthen turn 270\nthen tap doorOpenButton\nthen wait 2\nthen walkto -10.3 -8.1\n"
    "then turn 270\nthen tap doorOpenButton\nthen wait 2\n";

const Shortcut kShortcuts[] = {
    {1, "", {}, "then walkto 0 -19.3\n", false},  // the walk tutorial stops the player on the way
    {2, "", {}, "then walkto -5 -21\nthen walkto -0.5 -18.6\nthen walkto -4.5 -10.0\n", false},  // the gate is shut
    {3, "1", {"GhostTutorial=1", "KeyroomReach=1"}, std::string(kKeyRoomDoor) + "then walkto 5.0 3.2\n", true},
    {4, "0", {}, "then walkto 10.0 -4.0\nthen turn 90\nthen tap doorOpenButton\nthen wait 2\nthen walkto 17.5 -2.6\n",
     false},  // the garage door stays locked without the crowbar
    {5, "2,3", {}, std::string(kBasementDoor) + "then walkto -3.3 -3 2.6\n", false},  // the basement door is locked
    {6, "", {"HIDE_TUTORIAL_PLAYER=0"}, std::string(kBedroomDoor) + "then walkto 4 7\nthen walkto 9.2 5.8\n", true},
    {7, "4", {}, std::string(kKitchenDoor) + "then walkto -4.5 -5.0\n", true},
    {8, "", {}, std::string(kBedroomDoor) + "then walkto 4 7\nthen walkto 9.2 5.8\n", true},
    {9, "", {}, std::string(kBasementDoor) + "then walkto -2.4 -3 0\n", false},  // the basement door is locked
    {10, "8", {}, "then walkto 0.6 8.0\n", true},
    {11, "", {}, std::string(kDiningDoor) + "then walkto -5 3.5\nthen walkto -9 3.5\nthen walkto -10.0 1.0\n",
     false},  // the flying dishes fail a player who walks in without the bat
    {12, "", {}, std::string(kBackDoor) + "then walkto 0 15\nthen walkto 13.4 16.6\nthen walkto 14.5 19.0\n",
     false},  // the kid catches a player who goes out before he is in the water
    {13, "", {}, std::string(kBasementDoor) + "then walkto -6.0 -3 6.5\n", false},  // the steel door is shut
    {14, "", {}, "then walkto -2.0 8.0\nthen turn 90\nthen tap doorOpenButton\nthen wait 2\nthen walkto -0.6 8.0\n", true},
    {15, "11", {}, "then walkto 0 12\nthen walkto -5.3 11.6\n", true},
    {16, "", {}, "then walkto 0 12\nthen walkto -8.0 12.2\n", true},
};

class LevelShortcut : public testing::TestWithParam<Shortcut> {};

// Going to the goal, using what is there, hiding and coming out, then waiting half a minute does
// not win: the level holds its win behind its steps.
TEST_P(LevelShortcut, WalkingStraightToTheGoalDoesNotWin) {
    const Shortcut& shortcut = GetParam();
    TempDir dir("shortcut-" + Padded(shortcut.level));
    const std::string script =
        dir.File("straight.txt", "then until log \"objective closed\"\n" + shortcut.moves +
                                     "then tap interactionBtn\nthen wait 1\nthen tap HideBtn\nthen wait 3\nthen tap HideBtn\n"
                                     "then wait 30\nthen until log \"never logged\"\n");
    std::vector<std::string> args = StartArguments(shortcut.level, shortcut.tools, shortcut.sets, dir.path());
    args.insert(args.end(), {"--seconds", "150", "--until", "input: until log never logged", "--input", script});
    const auto r = RunProcess(HH_SIM_BIN, args);
    ASSERT_EQ(r.exitCode, 0) << "the moves did not end\n" << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) EXPECT_EQ(line.find("error"), std::string::npos) << line;
    // The last walk of the moves is the one to the goal.
    std::size_t lastWalk = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("input: walkto ", 0) == 0 && lines[i].find(" (line ") != std::string::npos &&
            lines[i].find("reached") == std::string::npos)
            lastWalk = i;
    const std::size_t ended = FindLine(lines, shortcut.reachable ? "input: walkto reached" : "input: walkto gave up", lastWalk);
    EXPECT_LT(ended, lines.size()) << (shortcut.reachable ? "the goal was not reached" : "the goal was reached") << "\n" << r.output;
    EXPECT_EQ(FindLine(lines, WonLine(shortcut.level)), lines.size()) << r.output;
    EXPECT_EQ(Stored(lines, "LevelLocked"), std::to_string(shortcut.level)) << "nothing unlocked";
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, LevelShortcut, testing::ValuesIn(kShortcuts),
                         [](const testing::TestParamInfo<Shortcut>& info) { return "Level" + Padded(info.param.level); });

}  // namespace
