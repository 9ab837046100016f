/*
 * Runs the simulator as a child process, once from the menu and once from a level's pause screen,
 * and judges each run by its exit code and printed text. Timed input scripts drive the taps and
 * keys. Each test keeps its script and saved data under its own TempDir. The menu test's two runs
 * share one data folder and must stay in this order, since the second checks what the first
 * stored.
 */
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const std::string kSim = HH_SIM_BIN;

// Plain substring search over the whole output: it shows that a text was printed, but not where or
// in what order.
bool Has(const testing_support::ProcessResult& r, const std::string& text) {
    return r.output.find(text) != std::string::npos;
}

// A first launch on the menu: the content note, then the settings from the menu's button, the
// language switched to English and the panel closed; a second launch shows no note and keeps it.
TEST(SettingsScenario, TheMenuShowsTheContentNoteOnceAndItsSettingsButtonChangesTheLanguage) {
    TempDir dir("settings_menu");
    const std::string script = dir.path() + "/menu.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the simulator reads it. The last tap, at 2.5, still falls inside the 3 seconds
    // the run lasts.
    std::ofstream(script) << "0.5 tap MenuCanvas/ContentNote/Box/ContinueButton\n"
                             "1.0 tap MenuCanvas/MainPanel/SettingsSlot/SettingsButton\n"
                             "1.5 tap MenuCanvas/SettingsPanel/Box/Tab3\n"
                             "2.0 tap MenuCanvas/SettingsPanel/Box/Page3/Language/Increase\n"
                             "2.5 tap MenuCanvas/SettingsPanel/Box/CloseButton\n";
    const std::string data = dir.path() + "/data";
    // Starting in zh makes the change visible: a single Increase has to end at en.
    const auto first = RunProcess(kSim, {"--scene", "Menu", "--seconds", "3", "--data-dir", data, "--language", "zh",
                                         "--input", script, "--get", "Settings.ContentNoteSeen", "--get",
                                         "Settings.Language"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first, "content note shown")) << first.output;
    EXPECT_TRUE(Has(first, "settings opened")) << first.output;
    EXPECT_TRUE(Has(first, "settings closed")) << first.output;
    EXPECT_TRUE(Has(first, "Settings.ContentNoteSeen=1")) << first.output;
    EXPECT_TRUE(Has(first, "Settings.Language=en")) << first.output;

    // No --language and no script this time, so nothing on the command line sets the language the
    // run reports.
    const auto second = RunProcess(kSim, {"--scene", "Menu", "--frames", "30", "--data-dir", data, "--get",
                                          "Settings.Language"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The first run printed this same text when the note showed, so its absence here is
    // meaningful.
    EXPECT_FALSE(Has(second, "content note shown")) << second.output;
    EXPECT_TRUE(Has(second, "Settings.Language=en")) << second.output;
}

// From the pause screen of a level: the settings panel, a volume step, and back.
TEST(SettingsScenario, ThePauseScreenOpensTheSettingsAndAStepIsStored) {
    TempDir dir("settings_pause");
    const std::string script = dir.path() + "/pause.txt";
    // Escape does two jobs here: at 0.8 it brings up the pause screen, at 2.0 it closes the
    // settings panel. The objective box has to be dismissed first, at 0.3.
    std::ofstream(script) << "0.3 tap HUD/LevelObjectiveScreen/ObjectiveBox/OkButton\n"
                             "0.8 key escape\n"
                             "1.2 tap HUD/PauseScreen/SettingsButton\n"
                             "1.6 tap HUD/SettingsPanel/Box/Page0/MasterVolume/Decrease\n"
                             "2.0 key escape\n";
    const auto r = RunProcess(kSim, {"--scene", "GamePlay", "--level", "1", "--seconds", "2.5", "--data-dir",
                                     dir.path() + "/data", "--input", script, "--get", "Settings.MasterVolume"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Has(r, "settings opened")) << r.output;
    EXPECT_TRUE(Has(r, "settings closed")) << r.output;  // the back key closes the panel
    // Pins the starting volume and the step size together: in a fresh store, one Decrease must end
    // at 90.
    EXPECT_TRUE(Has(r, "Settings.MasterVolume=90")) << r.output;
}

}  // namespace
