/*
 * Checks the saved-data facade against real store files: the key a value lands under, what is read
 * when nothing is stored, and which setters commit at once. One table of integer entries drives
 * the default, round-trip and commit tests, so a row added there is covered by all three. The
 * fixture binds a new store in a temporary directory to the static facade and unbinds it before
 * the store is destroyed. What reached the disk is judged through a second connection, because the
 * bound store also shows its own uncommitted writes.
 */
#include "game/core/PreferenceManager.h"

#include "game/core/Constant.h"

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::StoreOpenResult;
using game::Constant;
using game::PreferenceManager;

// One integer entry of the saved-data format: its key text, its facade operations, its
// default, and whether its setter commits at once.
struct IntEntry {
    const char* key;
    // Plain function pointers; the per-level entry fits them through lambdas without captures that
    // fix the level at 3.
    int (*get)();
    void (*set)(int);
    // What get returns while the key is absent: 1 for the two level numbers and FreeHintTutorial,
    // 0 for the rest.
    int defaultValue;
    bool atOnce;
};

// Read with Constant::CurrEP == 1 and level 3 for the per-level key.
const IntEntry kIntEntries[] = {
    {"Level1", &PreferenceManager::getCurrentLevel, &PreferenceManager::setCurrentLevel, 1, true},
    {"LevelLocked", &PreferenceManager::getLevelLockingIndex, &PreferenceManager::setLevelLockingIndex, 1, true},
    {"HIDE_TUTORIAL_PLAYER", &PreferenceManager::getHideTutorialPlayed, &PreferenceManager::setHideTutorialPlayed, 0,
     false},
    {"ForwardTutorial", &PreferenceManager::getForwardTutorialValue, &PreferenceManager::setForwardTutorialValue, 0,
     false},
    {"GhostTutorial", &PreferenceManager::GetGhostIndicatorTutorialStatus,
     &PreferenceManager::SetGhostIndicatorTutorialStatus, 0, true},
    {"HINTTUTORIAL", &PreferenceManager::getHintTutorialValue, &PreferenceManager::setHintTutorialValue, 0, false},
    {"HINTS", &PreferenceManager::GetHintsNum, &PreferenceManager::SetHintsNum, 0, true},
    {"StoryBoard", &PreferenceManager::GetStoryBoardStatus, &PreferenceManager::SetStoryBoardStatus, 0, true},
    {"LevelFailed3", [] { return PreferenceManager::GetLevelFailStatus(3); },
     [](int v) { PreferenceManager::SetLevelFailStatus(3, v); }, 0, true},
    {"FreeHint", &PreferenceManager::GetFreeHintStatus, &PreferenceManager::SetFreeHintStatus, 0, false},
    {"Level3HintTutorial", &PreferenceManager::GetLevel3HintTutorialShown,
     &PreferenceManager::SetLevel3HintTutorialShown, 0, false},
    {"FreeHintTutorial", &PreferenceManager::GetFreeHintTutorial, &PreferenceManager::SetFreeHintTutorial, 1, false},
    {"InventoryTutorial", &PreferenceManager::GetInventoryTutorialShown, &PreferenceManager::SetInventoryTutorialShown,
     0, false},
    {"KeyroomReach", &PreferenceManager::GetKeyRoomReachStatus, &PreferenceManager::SetKeyRoomReachStatus, 0, false},
    {"Level3FailCounter", &PreferenceManager::GetLevel3FailCounter, &PreferenceManager::SetLevel3FailCounter, 0,
     false},
    {"RelifeCounter", &PreferenceManager::GetRelifeCounter, &PreferenceManager::SetRelifeCounter, 0, false},
    {"FreeRelifeUsed", &PreferenceManager::GetFreeRelifeUsed, &PreferenceManager::SetFreeRelifeUsed, 0, false},
};

// The facade and CurrEP are static, so values left by one test would reach the next. GameStatics
// is therefore reset before and after each test, and CurrEP is set to 1, which the "Level1" key in
// the table depends on.
class PreferenceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameStatics::ResetAll();
        Constant::CurrEP = 1;
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable string, and dir_ can be
        // taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "hh-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        OpenFresh("save.db");
    }
    void TearDown() override {
        // The order matters: the facade drops its raw pointer, then the store is destroyed, and
        // only then is the directory holding its file removed.
        PreferenceManager::Bind(nullptr);
        store_.reset();
        engine::GameStatics::ResetAll();
        // With an error_code, a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // A new, empty store file, bound to the facade.
    void OpenFresh(const std::string& name) {
        // Assigning store_ destroys the previous store, so the facade has to let go of it first.
        // If the open fails, ASSERT_EQ returns from this helper and the facade stays unbound.
        PreferenceManager::Bind(nullptr);
        store_ = std::make_unique<KeyValueStore>();
        path_ = dir_ / name;
        ASSERT_EQ(store_->Open(path_), StoreOpenResult::Opened);
        PreferenceManager::Bind(store_.get());
    }
    // A second connection to the file: it sees only what was committed.
    std::unique_ptr<KeyValueStore> ReadFile() const {
        auto other = std::make_unique<KeyValueStore>();
        EXPECT_EQ(other->Open(path_), StoreOpenResult::Opened);
        return other;
    }

    fs::path dir_;
    fs::path path_;
    // Owned here; the facade only gets the raw pointer passed to Bind.
    std::unique_ptr<KeyValueStore> store_;
};

TEST_F(PreferenceManagerTest, AFreshStoreReadsEveryDefault) {
    for (const IntEntry& entry : kIntEntries) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.get(), entry.defaultValue);
    }
    EXPECT_FALSE(PreferenceManager::getHasRated());
    EXPECT_EQ(PreferenceManager::GetInventoryKeys(), "");
}

TEST_F(PreferenceManagerTest, EachValueIsSavedUnderItsKeyAndReadBack) {
    // Values rise from 2 to 18 over the 17 entries, so none equals a default of 0 or 1 and two
    // entries sharing a key would not go unnoticed in the store. The level entry comes first and
    // gets 2, well under its limit of 16.
    int value = 2;
    for (const IntEntry& entry : kIntEntries) {
        SCOPED_TRACE(entry.key);
        entry.set(value);
        // The fallback of -100 is a value no entry is given, so a missing key cannot pass as a
        // match.
        EXPECT_EQ(store_->GetInt(entry.key, -100), value);
        EXPECT_EQ(entry.get(), value);
        ++value;
    }
    PreferenceManager::SetInventoryKeys("3|7|12");
    EXPECT_EQ(store_->GetString("", "none"), "3|7|12");
    EXPECT_EQ(PreferenceManager::myInventoryValues, std::string());
    PreferenceManager::setHasRated();
    EXPECT_EQ(store_->GetInt("HAS_RATED", -1), 1);
    EXPECT_TRUE(PreferenceManager::getHasRated());
}

TEST_F(PreferenceManagerTest, OnlyTheAtOnceValuesReachTheFileWithoutASave) {
    int fileIndex = 0;
    for (const IntEntry& entry : kIntEntries) {
        SCOPED_TRACE(entry.key);
        // A separate file per entry, since a commit made by one setter could also carry an earlier
        // entry's pending write to disk and hide that it was not saved at once.
        OpenFresh("entry" + std::to_string(fileIndex++) + ".db");
        entry.set(5);
        auto onDisk = ReadFile();
        EXPECT_EQ(onDisk->HasKey(entry.key), entry.atOnce);
        if (entry.atOnce) {
            EXPECT_EQ(onDisk->GetInt(entry.key, -1), 5);
        }
    }
    OpenFresh("inventory.db");
    PreferenceManager::SetInventoryKeys("1|2");
    EXPECT_EQ(ReadFile()->GetString("", "none"), "1|2");
}

TEST_F(PreferenceManagerTest, CurrentLevelIgnoresLevelsAbove16AndFollowsTheEpisode) {
    PreferenceManager::setCurrentLevel(16);
    // One above the limit: the 16 written just before has to survive this call.
    PreferenceManager::setCurrentLevel(17);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 16);
    EXPECT_EQ(store_->GetInt("Level1", -1), 16);

    // The episode number is part of the key, so episode 2 starts from the default of 1 and its
    // writes go to "Level2", leaving "Level1" at 16.
    Constant::CurrEP = 2;
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 1);
    PreferenceManager::setCurrentLevel(4);
    EXPECT_EQ(store_->GetInt("Level2", -1), 4);
    EXPECT_EQ(store_->GetInt("Level1", -1), 16);

    Constant::CurrEP = 1;
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 16);
}

TEST_F(PreferenceManagerTest, HasRatedIsTrueOnlyForAStoredOne) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [stored, rated] : cases) {
        SCOPED_TRACE(stored);
        store_->SetInt("HAS_RATED", stored);
        EXPECT_EQ(PreferenceManager::getHasRated(), rated);
    }
}

TEST_F(PreferenceManagerTest, FreeHintTimeIsStoredInTheFixedTextFormAndDefaultsToNow) {
    using namespace std::chrono;
    // The stored text holds whole seconds. Rounding down here lets later, exactly 24 hours on,
    // come back equal after the round trip, and keeps before a valid lower bound for "now".
    const auto before = floor<seconds>(system_clock::now());
    const auto fresh = PreferenceManager::getFreeHintTime();
    EXPECT_GE(fresh, before);
    EXPECT_LE(fresh, system_clock::now());

    const auto later = before + hours(24);
    PreferenceManager::setFreeHintTime(later);
    const std::string text = store_->GetString("FreeHintTime", "");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << text;
    EXPECT_EQ(PreferenceManager::getFreeHintTime(), later);

    // Text that does not parse is treated like a missing entry: the getter returns the current
    // time.
    store_->SetString("FreeHintTime", "tomorrow");
    const auto unreadable = PreferenceManager::getFreeHintTime();
    EXPECT_GE(unreadable, before);
    EXPECT_LE(unreadable, system_clock::now());
}

TEST_F(PreferenceManagerTest, DeleteAllClearsTheStoreOnDisk) {
    PreferenceManager::SetHintsNum(3);
    PreferenceManager::setLevelLockingIndex(9);
    PreferenceManager::DeleteAll();
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 0);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 1);
    // Both keys are written by setters that commit at once, so they were in the file beforehand
    // and their absence shows that the deletion was committed too.
    auto onDisk = ReadFile();
    EXPECT_FALSE(onDisk->HasKey("HINTS"));
    EXPECT_FALSE(onDisk->HasKey("LevelLocked"));
}

TEST_F(PreferenceManagerTest, WithoutAStoreReadsGiveDefaultsAndWritesWarnOnce) {
    PreferenceManager::SetHintsNum(4);
    PreferenceManager::Bind(nullptr);
    // Capturing starts after the bound write of 4, so only messages from the unbound calls are
    // counted.
    engine::LogCapture log;
    PreferenceManager::SetHintsNum(5);
    PreferenceManager::SetInventoryKeys("1");
    PreferenceManager::setCurrentLevel(3);
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 0);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 1);
    EXPECT_EQ(PreferenceManager::GetInventoryKeys(), "");
    // Three writes without a store give a single warning, and it names the key of the first one.
    ASSERT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("'HINTS'"));
    // store_ is still open, only unbound, so it keeps the 4 and shows that the later 5 did not
    // reach it.
    EXPECT_EQ(store_->GetInt("HINTS", -1), 4);
}

}  // namespace
