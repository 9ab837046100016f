/*
 * Checks how the save folder and the log folder are worked out from input values handed in
 * directly, so the tests need no change to the process environment. The save folder follows an
 * order: an explicit option, then the XDG data folder, then the home folder, then the working
 * folder with a warning. The state folder is tested without an option, by altering one set of
 * inputs step by step.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::DataDirectoryInputs;

TEST(DataDirectory, OptionThenXdgDataHomeThenHomeDecideTheFolder) {
    // The expected path of a relative option is built from this, so the table holds wherever the
    // tests are started.
    const auto cwd = std::filesystem::current_path();
    struct Case {
        const char* name;
        DataDirectoryInputs inputs;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"option wins", {"/srv/saves", "/xdg", "/home/ann"}, "/srv/saves"},
        {"relative option is made absolute", {"saves/run1", "/xdg", "/home/ann"}, cwd / "saves/run1"},
        {"xdg data home", {"", "/xdg/data", "/home/ann"}, "/xdg/data/hushhouse"},
        {"xdg with trailing slash", {"", "/xdg/data/", "/home/ann"}, "/xdg/data/hushhouse"},
        {"empty xdg falls back to home", {"", "", "/home/ann"}, "/home/ann/.local/share/hushhouse"},
        {"unset xdg falls back to home", {"", std::nullopt, "/home/ann"}, "/home/ann/.local/share/hushhouse"},
        {"relative xdg is ignored", {"", "data", "/home/ann"}, "/home/ann/.local/share/hushhouse"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ResolveDataDirectory(c.inputs), c.expected);
    }
    // One capture spans the whole table: falling back to home, even from a relative XDG path, must
    // stay silent.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DataDirectory, NoUsableHomeWarnsAndUsesTheWorkingFolder) {
    engine::LogCapture log;
    const auto folder = engine::ResolveDataDirectory({"", std::nullopt, std::nullopt});
    EXPECT_EQ(folder, std::filesystem::current_path() / "hushhouse-data");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(folder.string()));
}

}  // namespace

// Setting home first and leaving it set shows that a valid XDG path wins over it.
TEST(StateDirectory, XdgStateHomeThenHomeDecideTheLogFolder) {
    engine::DataDirectoryInputs inputs;
    inputs.home = "/home/ann";
    EXPECT_EQ(engine::ResolveStateDirectory(inputs), std::filesystem::path("/home/ann/.local/state/hushhouse"));
    inputs.xdgStateHome = "relative/state";  // ignored, as the XDG rules ask
    EXPECT_EQ(engine::ResolveStateDirectory(inputs), std::filesystem::path("/home/ann/.local/state/hushhouse"));
    inputs.xdgStateHome = "/var/tmp/state";
    EXPECT_EQ(engine::ResolveStateDirectory(inputs), std::filesystem::path("/var/tmp/state/hushhouse"));
}
