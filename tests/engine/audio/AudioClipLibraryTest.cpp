/*
 * Checks how AudioClipLibrary turns a clip name into a shared clip, using a throwaway content
 * folder with a good WAV, a good OGG and a broken file. A lookup tries registered clips before the
 * files under "sounds", and keeps the result for the next call. Failures return null and are
 * reported once per name.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioClipLibrary;

// HH_SOURCE_DIR comes from the build, so the data is found whatever the working directory is.
const fs::path kDataDir = fs::path(HH_SOURCE_DIR) / "tests/engine/audio/data";

class AudioClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests running at the same time do not delete
        // each other's files.
        root_ = fs::path(::testing::TempDir()) /
                ("hh-sound-library-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(root_);
        fs::create_directories(root_ / "sounds");
        auto click = AudioClip::FromSamples("click", 1, 8000, std::vector<std::int16_t>(800, 500));
        ASSERT_TRUE(click) << click.error;
        std::string error;
        ASSERT_TRUE(engine::WriteWav(*click.clip, (root_ / "sounds/click.wav").string(), &error)) << error;
        fs::copy_file(kDataDir / "tone_stereo_22050.ogg", root_ / "sounds/tone.ogg");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(root_ / "sounds/broken.wav") << "not a sound";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(AudioClipLibraryTest, LoadsWavAndOggByFileStemAndCachesThem) {
    AudioClipLibrary library(root_.string());
    const auto click = library.Get("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "click");
    EXPECT_EQ(click->FrameCount(), 800u);
    // Comparing pointers shows that the second call returns the cached clip and not a fresh load.
    EXPECT_EQ(library.Get("click"), click);
    const auto tone = library.Get("tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Channels(), 2);
    EXPECT_EQ(tone->SampleRate(), 22050);
}

TEST_F(AudioClipLibraryTest, MissingBadOrOutsideClipLogsOneErrorNamingIt) {
    struct Case {
        const char* name;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"nothing", "sound library: no clip 'nothing' (looked for " + (root_ / "sounds/nothing").string() + ".wav and .ogg)"},
        {"broken", "sound library: clip 'broken' cannot be loaded: audio clip '" + (root_ / "sounds/broken.wav").string() + "'"},
        {"../sounds/click", "sound library: clip name '../sounds/click' must be a path inside"},
    };
    // One library serves all the rows, while each row captures its own log.
    AudioClipLibrary library(root_.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(library.Get(c.name), nullptr);
        EXPECT_EQ(library.Get(c.name), nullptr);
        ASSERT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << "asked twice, told once";
        // A match at position 0 is a prefix test; the loader's detailed reason may follow.
        EXPECT_EQ(log.Lines()[0].text.rfind(c.expected, 0), 0u) << log.Lines()[0].text;
    }
}

TEST_F(AudioClipLibraryTest, RegisteredClipsWinOverFilesAndOutliveARootChange) {
    AudioClipLibrary library(root_.string());
    // It has the same name as click.wav but other content, so the pointer tells which of the two
    // was found.
    auto made = AudioClip::FromSamples("click", 1, 100, std::vector<std::int16_t>(10, 1));
    ASSERT_TRUE(made);
    library.Register(made.clip);
    EXPECT_EQ(library.Get("click"), made.clip);
    // Loaded before the root changes, so the checks below also show that a cached file clip is
    // dropped with its root.
    ASSERT_NE(library.Get("tone"), nullptr);

    library.SetContentRoot((root_ / "elsewhere").string());
    EXPECT_EQ(library.Get("click"), made.clip);
    EXPECT_FALSE(library.Contains("tone"));
    engine::LogCapture log;
    EXPECT_EQ(library.Get("tone"), nullptr);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

}  // namespace
