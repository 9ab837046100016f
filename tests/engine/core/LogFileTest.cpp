/*
 * Checks that an open LogFile receives what is written through the global Log, and that it keeps
 * its size within a cap by moving old lines to a second file. Each test works in a temporary
 * folder of its own, which is deleted afterwards.
 */
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hh-logfile-XXXXXX").string();
        // mkdtemp writes the real name over the X characters, so it needs a changeable buffer, and
        // the string holds the folder's path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(LogFileTest, WritesEveryLineWithTimeAndLevelIntoAFolderItMakes) {
    const fs::path path = dir_ / "state" / "hushhouse" / "hushhouse.log";
    engine::LogFile file;
    ASSERT_TRUE(file.Open(path));
    engine::Log::Info("first line");
    engine::Log::Warning("a warning");
    file.Close();
    engine::Log::Info("after close");
    const std::string text = Read(path);
    EXPECT_NE(text.find(" first line\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" warning: a warning\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after close"), std::string::npos);
    EXPECT_EQ(text.substr(4, 1), "-");  // "2027-01-01 ..."
}

TEST_F(LogFileTest, KeepsTheFileUnderItsCapByMovingTheOldLinesAside) {
    const fs::path path = dir_ / "game.log";
    fs::path older = path;
    // Appends to the whole name, giving game.log.1; replace_extension would lose the .log part.
    older += ".1";
    {
        // The inner scope destroys the LogFile before the sizes are read.
        engine::LogFile file;
        ASSERT_TRUE(file.Open(path, 1000));
        for (int i = 0; i < 100; ++i) engine::Log::Info("line " + std::to_string(i) + " of the log, long enough");
    }
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(older), 1000u);
    EXPECT_NE(Read(path).find("line 99 of"), std::string::npos);
    // The messages alone come to about 3000 characters, more than two files of 1000 bytes can
    // hold, so the first line must have left the current file.
    EXPECT_EQ(Read(path).find("line 0 of"), std::string::npos);

    // A file left past the cap by an earlier run is moved aside before writing.
    std::ofstream(path, std::ios::app) << std::string(2000, 'x') << "\n";
    engine::LogFile again;
    ASSERT_TRUE(again.Open(path, 1000));
    engine::Log::Info("new run");
    again.Close();
    EXPECT_EQ(Read(path).find("xxx"), std::string::npos);
    EXPECT_NE(Read(path).find("new run"), std::string::npos);
    EXPECT_NE(Read(older).find("xxx"), std::string::npos);
}

}  // namespace
