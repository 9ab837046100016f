/*
 * Keeps progress, tutorial flags and counters by passing each getter and setter on to a key-value
 * store held through one file-wide pointer. Number setters go through WriteInt and WritableStore,
 * number getters through ReadInt; the inventory text and the free-hint time call the store's
 * string functions themselves. Nothing is cached here, so a getter asks the store again on each
 * call. Bind has to run before saved values can be seen, and Constant::CurrEP has to be set before
 * the current level is read or written.
 */
#include "game/core/PreferenceManager.h"

#include "game/core/Constant.h"

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <string_view>

namespace game {
namespace {

using engine::WriteMode;

// These texts are the names of entries already saved on players' devices. Changing one leaves the
// old entry unread, and its getter falls back to the default.
constexpr const char* kGhostTutorial = "GhostTutorial";
constexpr const char* kHints = "HINTS";
constexpr const char* kStoryBoard = "StoryBoard";
constexpr const char* kLevelFailed = "LevelFailed";
constexpr const char* kFreeHint = "FreeHint";
constexpr const char* kLevel3HintTutorial = "Level3HintTutorial";
constexpr const char* kFreeHintTutorial = "FreeHintTutorial";
constexpr const char* kInventoryTutorial = "InventoryTutorial";
constexpr const char* kKeyroomReach = "KeyroomReach";
constexpr const char* kLevel3FailCounter = "Level3FailCounter";
constexpr const char* kFreeHintTime = "FreeHintTime";
constexpr const char* kFreeRelifeUsed = "FreeRelifeUsed";
// Limits setCurrentLevel only; the unlock index is stored without this check.
constexpr int kHighestLevel = 16;

// Borrowed, never deleted here; null means unbound.
engine::KeyValueStore* gStore = nullptr;
// One flag for all keys, so after the first dropped write the later ones are silent, whatever
// their key.
bool gWarnedUnbound = false;

// Unbinding on reset keeps a test from reaching the store of an earlier test.
[[maybe_unused]] const bool kResetRegistered = [] {
    // Goes through Bind so that the warning flag is cleared together with the pointer.
    engine::GameStatics::RegisterReset([] { PreferenceManager::Bind(nullptr); });
    return true;
}();

// Every write asks here first and must skip its work on null. The key only serves the text of the
// warning.
engine::KeyValueStore* WritableStore(std::string_view key) {
    if (gStore) return gStore;
    if (!gWarnedUnbound) {
        gWarnedUnbound = true;
        engine::Log::Warning("PreferenceManager: no saved-data store bound; the write of '" + std::string(key) +
                             "' and later writes are dropped");
    }
    return nullptr;
}

// Unlike a write, a read without a store logs nothing, so a default can also mean that Bind has
// not run yet.
int ReadInt(std::string_view key, int defaultValue) { return gStore ? gStore->GetInt(key, defaultValue) : defaultValue; }

void WriteInt(std::string_view key, int value, WriteMode mode = WriteMode::Held) {
    if (auto* store = WritableStore(key)) store->SetInt(key, value, mode);
}

// Built anew on each call from the episode set at that moment: CurrEP 2 gives "Level2", and its
// initial 0 gives "Level0". Changing CurrEP between a write and a read therefore reaches a
// different entry.
std::string LevelKey() { return std::string(PreferenceManager::LEVEL_KEY) + std::to_string(Constant::CurrEP); }

// Level 3 gives "LevelFailed3". The episode is not part of the key, so equal level numbers of
// different episodes share one entry.
std::string LevelFailedKey(int levelNum) { return std::string(kLevelFailed) + std::to_string(levelNum); }

}  // namespace

void PreferenceManager::Bind(engine::KeyValueStore* store) {
    gStore = store;
    // Rearms the warning, so a later unbound spell is reported once more.
    gWarnedUnbound = false;
}

engine::KeyValueStore* PreferenceManager::BoundStore() { return gStore; }

// Level progress commits at once: a won level must survive the process being killed before the
// next pause.
void PreferenceManager::setCurrentLevel(int currLevel) {
    // With 16 stored, a call with 17 returns here and 16 stays.
    if (currLevel > kHighestLevel) return;
    WriteInt(LevelKey(), currLevel, WriteMode::AtOnce);
}

int PreferenceManager::getCurrentLevel() { return ReadInt(LevelKey(), 1); }

// Stores the value as given, without comparing it to the stored one, so a caller that must not
// lower the index has to check first.
void PreferenceManager::setLevelLockingIndex(int value) { WriteInt(LOCK_LEVEL, value, WriteMode::AtOnce); }
int PreferenceManager::getLevelLockingIndex() { return ReadInt(LOCK_LEVEL, 1); }

void PreferenceManager::setHideTutorialPlayed(int val) { WriteInt(HIDE_TUTORIAL_PLAYED, val); }
int PreferenceManager::getHideTutorialPlayed() { return ReadInt(HIDE_TUTORIAL_PLAYED, 0); }

void PreferenceManager::setForwardTutorialValue(int value) { WriteInt(FORWARD_TUTORIAL, value); }
int PreferenceManager::getForwardTutorialValue() { return ReadInt(FORWARD_TUTORIAL, 0); }

void PreferenceManager::SetGhostIndicatorTutorialStatus(int value) { WriteInt(kGhostTutorial, value, WriteMode::AtOnce); }
int PreferenceManager::GetGhostIndicatorTutorialStatus() { return ReadInt(kGhostTutorial, 0); }

void PreferenceManager::setHasRated() { WriteInt(HAS_RATED, 1); }
bool PreferenceManager::getHasRated() { return ReadInt(HAS_RATED, 0) == 1; }

void PreferenceManager::setHintTutorialValue(int value) { WriteInt(HINT_TUTORIAL, value); }
int PreferenceManager::getHintTutorialValue() { return ReadInt(HINT_TUTORIAL, 0); }

void PreferenceManager::SetInventoryKeys(const std::string& s) {
    if (auto* store = WritableStore(myInventoryValues)) store->SetString(myInventoryValues, s, WriteMode::AtOnce);
}
std::string PreferenceManager::GetInventoryKeys() { return gStore ? gStore->GetString(myInventoryValues, "") : ""; }

// Replaces the count; to add a hint, read GetHintsNum and write back the sum.
void PreferenceManager::SetHintsNum(int value) { WriteInt(kHints, value, WriteMode::AtOnce); }
int PreferenceManager::GetHintsNum() { return ReadInt(kHints, 0); }

void PreferenceManager::SetStoryBoardStatus(int value) { WriteInt(kStoryBoard, value, WriteMode::AtOnce); }
int PreferenceManager::GetStoryBoardStatus() { return ReadInt(kStoryBoard, 0); }

void PreferenceManager::SetLevelFailStatus(int levelNum, int value) {
    WriteInt(LevelFailedKey(levelNum), value, WriteMode::AtOnce);
}
int PreferenceManager::GetLevelFailStatus(int levelNum) { return ReadInt(LevelFailedKey(levelNum), 0); }

void PreferenceManager::SetFreeHintStatus(int status) { WriteInt(kFreeHint, status); }
int PreferenceManager::GetFreeHintStatus() { return ReadInt(kFreeHint, 0); }

void PreferenceManager::SetLevel3HintTutorialShown(int status) { WriteInt(kLevel3HintTutorial, status); }
int PreferenceManager::GetLevel3HintTutorialShown() { return ReadInt(kLevel3HintTutorial, 0); }

void PreferenceManager::SetFreeHintTutorial(int status) { WriteInt(kFreeHintTutorial, status); }
// The default is 1 here, so a caller that needs 0 must have written it.
int PreferenceManager::GetFreeHintTutorial() { return ReadInt(kFreeHintTutorial, 1); }

void PreferenceManager::SetInventoryTutorialShown(int status) { WriteInt(kInventoryTutorial, status); }
int PreferenceManager::GetInventoryTutorialShown() { return ReadInt(kInventoryTutorial, 0); }

void PreferenceManager::SetKeyRoomReachStatus(int status) { WriteInt(kKeyroomReach, status); }
int PreferenceManager::GetKeyRoomReachStatus() { return ReadInt(kKeyroomReach, 0); }

void PreferenceManager::SetLevel3FailCounter(int status) { WriteInt(kLevel3FailCounter, status); }
int PreferenceManager::GetLevel3FailCounter() { return ReadInt(kLevel3FailCounter, 0); }

void PreferenceManager::SetRelifeCounter(int status) { WriteInt(RELIFE_COUNTER, status); }
int PreferenceManager::GetRelifeCounter() { return ReadInt(RELIFE_COUNTER, 0); }

void PreferenceManager::setFreeHintTime(engine::DateTimeText::TimePoint value) {
    if (auto* store = WritableStore(kFreeHintTime)) store->SetString(kFreeHintTime, engine::DateTimeText::Format(value));
}

engine::DateTimeText::TimePoint PreferenceManager::getFreeHintTime() {
    // Skips the text round trip, so this result keeps its fractions of a second.
    if (!gStore) return std::chrono::system_clock::now();
    // The fallback is not written back, so until a time is stored each call returns its own, later
    // moment.
    const std::string text = gStore->GetString(kFreeHintTime, engine::DateTimeText::NowPlusHours(0));
    return engine::DateTimeText::Parse(text);
}

void PreferenceManager::SetFreeRelifeUsed(int status) { WriteInt(kFreeRelifeUsed, status); }
int PreferenceManager::GetFreeRelifeUsed() { return ReadInt(kFreeRelifeUsed, 0); }

void PreferenceManager::DeleteAll() {
    // The argument is wording for the warning, not a key.
    auto* store = WritableStore("every key");
    if (!store) return;
    store->DeleteAll();
    // Commits the removal now instead of leaving it to the store's next commit.
    store->Save();
    engine::Log::Info("PreferenceManager: every saved value deleted");
}

}  // namespace game
