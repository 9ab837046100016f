#pragma once

#include "engine/storage/DateTimeText.h"

#include <string>

namespace engine {
class KeyValueStore;
}

namespace game {

// Every value the game keeps between runs, over the engine's saved-data store. A static facade:
// the keys, value kinds and defaults below are the whole saved-data format. A key never written
// reads as its default. The setters marked "at once" commit to disk before they return; the
// other writes reach the disk with the store's next commit (pause, focus loss, quit).
//
// The process binds its store once (Bind). With none bound, reads give the defaults and writes
// are dropped with one warning. Main thread only.
class PreferenceManager {
public:
    PreferenceManager() = delete;

    static constexpr const char* LEVEL_KEY = "Level";
    static constexpr const char* HIDE_TUTORIAL_PLAYED = "HIDE_TUTORIAL_PLAYER";
    static constexpr const char* LOCK_LEVEL = "LevelLocked";
    static constexpr const char* HAS_RATED = "HAS_RATED";
    static constexpr const char* FORWARD_TUTORIAL = "ForwardTutorial";
    static constexpr const char* HINT_TUTORIAL = "HINTTUTORIAL";
    static constexpr const char* RELIFE_COUNTER = "RelifeCounter";
    // The inventory's key is the empty text.
    static constexpr const char* myInventoryValues = "";

    // The store every operation uses from now on (null unbinds). The caller keeps it alive
    // while bound and unbinds before destroying it.
    static void Bind(engine::KeyValueStore* store);
    [[nodiscard]] static engine::KeyValueStore* BoundStore();

    // "Level" + Constant::CurrEP, default 1: the level to start next in the current episode.
    // Values above 16 are ignored. At once.
    static void setCurrentLevel(int currLevel);
    [[nodiscard]] static int getCurrentLevel();

    // "LevelLocked", default 1: the highest unlocked level. At once.
    static void setLevelLockingIndex(int value);
    [[nodiscard]] static int getLevelLockingIndex();

    // "HIDE_TUTORIAL_PLAYER", default 0.
    static void setHideTutorialPlayed(int val);
    [[nodiscard]] static int getHideTutorialPlayed();

    // "ForwardTutorial", default 0.
    static void setForwardTutorialValue(int value);
    [[nodiscard]] static int getForwardTutorialValue();

    // "GhostTutorial", default 0; at once.
    static void SetGhostIndicatorTutorialStatus(int value);
    [[nodiscard]] static int GetGhostIndicatorTutorialStatus();

    // "HAS_RATED": setHasRated writes 1; getHasRated is true only for a stored 1.
    static void setHasRated();
    [[nodiscard]] static bool getHasRated();

    // "HINTTUTORIAL", default 0.
    static void setHintTutorialValue(int value);
    [[nodiscard]] static int getHintTutorialValue();

    // "" (the empty key), default the empty text: the inventory's saved tools; at once.
    static void SetInventoryKeys(const std::string& s);
    [[nodiscard]] static std::string GetInventoryKeys();

    // "HINTS", default 0: hints held; at once.
    static void SetHintsNum(int value);
    [[nodiscard]] static int GetHintsNum();

    // "StoryBoard", default 0; at once.
    static void SetStoryBoardStatus(int value);
    [[nodiscard]] static int GetStoryBoardStatus();

    // "LevelFailed" + levelNum, default 0; at once.
    static void SetLevelFailStatus(int levelNum, int value);
    [[nodiscard]] static int GetLevelFailStatus(int levelNum);

    // "FreeHint", default 0.
    static void SetFreeHintStatus(int status);
    [[nodiscard]] static int GetFreeHintStatus();

    // "Level3HintTutorial", default 0.
    static void SetLevel3HintTutorialShown(int status);
    [[nodiscard]] static int GetLevel3HintTutorialShown();

    // "FreeHintTutorial", default 1.
    static void SetFreeHintTutorial(int status);
    [[nodiscard]] static int GetFreeHintTutorial();

    // "InventoryTutorial", default 0.
    static void SetInventoryTutorialShown(int status);
    [[nodiscard]] static int GetInventoryTutorialShown();

    // "KeyroomReach", default 0.
    static void SetKeyRoomReachStatus(int status);
    [[nodiscard]] static int GetKeyRoomReachStatus();

    // "Level3FailCounter", default 0.
    static void SetLevel3FailCounter(int status);
    [[nodiscard]] static int GetLevel3FailCounter();

    // "RelifeCounter", default 0: revives held.
    static void SetRelifeCounter(int status);
    [[nodiscard]] static int GetRelifeCounter();

    // "FreeHintTime", stored as "MM/dd/yyyy HH:mm:ss" local time, whole seconds. Missing or
    // unreadable reads as now.
    static void setFreeHintTime(engine::DateTimeText::TimePoint value);
    [[nodiscard]] static engine::DateTimeText::TimePoint getFreeHintTime();

    // "FreeRelifeUsed", default 0.
    static void SetFreeRelifeUsed(int status);
    [[nodiscard]] static int GetFreeRelifeUsed();

    // Removes every saved value and commits at once (the splash screen's debug switch).
    static void DeleteAll();
};

}  // namespace game
