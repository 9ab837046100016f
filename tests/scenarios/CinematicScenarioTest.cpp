#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Each line must come after the one before it; returns where the last was found.
std::size_t ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected,
                          const std::string& output) {
    std::size_t at = 0;
    for (const std::string& text : expected) {
        at = FindLine(lines, text, at);
        EXPECT_LT(at, lines.size()) << "no '" << text << "' in order\n" << output;
        if (at >= lines.size()) return at;
    }
    return at;
}

void ExpectNone(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) EXPECT_EQ(line.find(text), std::string::npos) << line;
}

// Level 7 from its start, with the magic book from level 5: the start cinematic shows the
// possession and only then lets the kid in; the player reads the spell at the key-room altar,
// takes the sword and waits in the kitchen behind its closed door. The sword calls the kid into the
// TV room, where his possessed double takes his place and runs after the player; the player opens
// the kitchen door to it, is caught, and strikes in the 3 s before the catch would fail the level:
// the death scene plays and the level is won.
TEST(CinematicScenario, LevelSevenOpensWithItsCinematicAndTheStruckDoubleWinsTheFight) {
    TempDir dir("cinematic-l7");
    const std::string script = dir.File("level7.txt", R"script(on "the start cinematic ends" walkto 0.5 2.0
on "walkto reached (0.500000, 2.000000)" tap doorOpenButton
on "input: tap doorOpenButton (line 2)" walkto 2.2 2.0
on "walkto reached (2.200000, 2.000000)" walkto 4.0 3.4
on "walkto reached (4.000000, 3.400000) (line 4)" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
on "event Is:: Level7:SpellRead" walkto -0.5 2.0
on "walkto reached (-0.500000, 2.000000)" walkto 4.0 3.5
on "walkto reached (4.000000, 3.500000)" tap interactionBtn
on "input: tap interactionBtn" walkto 0 2
on "walkto reached (0.000000, 2.000000)" walkto -0.5 -4.0
on "walkto reached (-0.500000, -4.000000)" tap doorOpenButton
on "input: tap doorOpenButton (line 11)" walkto -2.4 -4.0
on "walkto reached (-2.400000, -4.000000)" tap doorCloseButton
on "input: tap doorCloseButton (line 13)" walkto -6.5 -7.0
on "(EndCutScene): the chase starts" walkto -2.6 -4.0
on "walkto reached (-2.600000, -4.000000)" tap doorOpenButton
on "input: tap doorOpenButton (line 16)" walkto -4.5 -5.0
on "(EndCutScene): caught the player" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "7", "--seed", "1", "--seconds", "140",
                                           "--until", "LevelComplete: level 7 won", "--tools", "4", "--data-dir",
                                           dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    ExpectInOrder(lines,
                  {"L7Intro (StartCinematicTime): the start cinematic shows its view",
                   "(ShowLevelObjective): objective closed",
                   "L7Intro (StartCinematicTime): the start cinematic ends; the enemy comes in",
                   "event Is:: Level7:SpellRead",
                   "FightCall/Neighbor (EnableCinematic): /Level07(Clone)/PossessedChild started",
                   "PossessedChild (EndCutScene): the chase starts",
                   "FightCall/Neighbor (DisableMyReplica): /Neighbor switched off",
                   "PossessedChild (EndCutScene): caught the player",
                   "PossessedChild (EndCutScene): struck; the death scene starts",
                   "LevelComplete: level 7 won"},
                  r.output);
    // The kid is kept out until the cinematic ends: no walking of his before it.
    EXPECT_LT(FindLine(lines, "the start cinematic ends"), FindLine(lines, "Startttt")) << r.output;
    // The death scene is filmed from the room the player was caught in: the kitchen's selector is
    // the last to pick the camera before the strike.
    const std::size_t struck = FindLine(lines, "struck; the death scene starts");
    std::string filmedFrom;
    for (std::size_t i = 0; i < struck && i < lines.size(); ++i) {
        const std::size_t at = lines[i].find("(RoomCameraSelectors): the death scene is filmed from ");
        if (at != std::string::npos) filmedFrom = lines[i].substr(lines[i].rfind(' ') + 1);
    }
    EXPECT_EQ(filmedFrom, "DeathCamKitchen") << r.output;
    ExpectNone(lines, "the catch fails the level");
    ExpectNone(lines, "LevelFail");
    ExpectNone(lines, "error");
}

// Level 11: after its start cinematic the player opens the dining-room door and walks in before
// dealing with the flying dishes: the trap freezes the player, throws the dishes at the point in
// front of the player's face a second later, and the level fails.
TEST(CinematicScenario, LevelElevensFlyingDishesHurtAPlayerWhoWalksIntoTheDiningRoom) {
    TempDir dir("cinematic-l11");
    const std::string script = dir.File("level11.txt", R"script(on "the start cinematic ends" walkto -0.5 1.0
on "walkto reached (-0.500000, 1.000000)" tap doorOpenButton
on "input: tap doorOpenButton" walkto -5 3.5
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "11", "--seed", "1", "--seconds", "60",
                                           "--until", "RevivePopUpShown:Level11", "--data-dir", dir.path(), "--input",
                                           script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    const std::size_t failed =
        ExpectInOrder(lines,
                      {"L11Intro (StartCinematicTime): the start cinematic ends; the enemy comes in",
                       "input: tap doorOpenButton",
                       "DishTrapZone (FlyingObjectsHandler): the dishes fly at the player",
                       "DishTrapZone (FlyingObjectsHandler): the dishes are thrown at /Player/PlayerCam/targetForFloatingObjects",
                       "event Is:: LevelFail:Level11", "event Is:: RevivePopUpShown:Level11"},
                      r.output);
    ASSERT_LT(failed, lines.size());
    // Frozen in the doorway, the player never gets to the table, and nothing else caught them.
    ExpectNone(lines, "walkto reached (-5.000000, 3.500000)");
    EXPECT_EQ(FindLine(lines, "Encounter Started"), lines.size()) << r.output;
    ExpectNone(lines, "error");
}

// The levels that open with a start cinematic open with it again when the pause screen's Retry
// restarts them, and both times the movement stick stays gone while the view shows, also once the
// objective popup has closed: a walk asked for at the start gets under way only after the end.
TEST(CinematicScenario, StartCinematicsPlayAgainOnARetryAndHoldTheControlsWhileTheyShow) {
    struct Case {
        int level;
        const char* intro;
        const char* first;   // a point a couple of metres from the start, walked to in the first run
        const char* second;  // another, asked for as Retry is tapped
        const char* reached;
    };
    for (const Case& c : {Case{7, "L7Intro", "0 -5.5", "0 -6.5", "(0.000000, -6.500000) (line 4)"},
                          Case{11, "L11Intro", "0 8", "0 6", "(0.000000, 6.000000) (line 4)"},
                          Case{16, "L16Intro", "0 8", "0 6", "(0.000000, 6.000000) (line 4)"}}) {
        const std::string level = std::to_string(c.level);
        SCOPED_TRACE("level " + level);
        TempDir dir("cinematic-retry-" + level);
        const std::string script = dir.File(
            "retry.txt", std::string("on \"the start cinematic shows its view\" walkto ") + c.first +
                             "\non \"walkto reached\" tap HUD/TopButtons/pauseBtn\n"
                             "on \"native advert shown\" tap HUD/PauseScreen/RetryButton\n"
                             "on \"input: tap HUD/PauseScreen/RetryButton\" walkto " + c.second + "\n");
        const std::string reached = std::string("walkto reached ") + c.reached;
        const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", level, "--seed", "1", "--tools", "4",
                                               "--seconds", "40", "--until", reached, "--data-dir", dir.path(),
                                               "--input", script});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::vector<std::string> lines = r.Lines();
        const std::string spawned = "LevelSpawner: level " + level + " of episode 1";
        const std::string intro = std::string(c.intro) + " (StartCinematicTime): the start cinematic ";
        ExpectInOrder(lines,
                      {spawned, intro + "shows its view", "input: walkto", "objective closed",
                       intro + "ends; the enemy comes in", "walkto reached", "input: tap HUD/PauseScreen/RetryButton",
                       spawned, intro + "shows its view", "objective closed", intro + "ends; the enemy comes in",
                       reached},
                      r.output);
        ExpectNone(lines, "error");
        ExpectNone(lines, "which is hidden");
    }
}

}  // namespace
