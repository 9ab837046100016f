#pragma once

#include <string_view>

namespace game {

// Process-wide names and shared state of the running game. A static holder: no instances. The
// fields keep their values across scene loads; only a new process (or, in tests,
// engine::GameStatics::ResetAll) returns them to the values below.
class Constant {
public:
    Constant() = delete;

    // Object tags that bind code to scene content; scenes must use exactly these texts.
    struct TAG {
        static constexpr const char* PLAYER = "Player";
        static constexpr const char* DISABLESIGHT = "DisableSight";
        static constexpr const char* ENEMY = "Enemy";
        static constexpr const char* POOL_HANDLER = "PoolHandler";
        static constexpr const char* HUD = "HUD";
        static constexpr const char* INVENTORY = "Inventory";
        static constexpr const char* WAY_POINT = "WayPoint";
        static constexpr const char* CineCam = "CineCam";
        static constexpr const char* COLLECTABLE = "Collectable";
        static constexpr const char* DOOR = "Door";
        static constexpr const char* HIDE_COl = "HideCollider";
        static constexpr const char* PLAYER_CAM = "PlayerCam";
        static constexpr const char* DESTRUCTABLE = "Destructable";
        static constexpr const char* MANAGER = "Manager";
        static constexpr const char* HINT = "Hint";
        static constexpr const char* NPC = "NPC";
        static constexpr const char* Penelope = "Penelope";
        static constexpr const char* Manager = "Manager";
        static constexpr const char* Fruit = "Fruit";
    };

    // Names of the scenes the game loads.
    struct SCENE {
        static constexpr const char* MAIN_MENU = "Menu";
        static constexpr const char* GAME_PLAY = "GamePlay";
        static constexpr const char* GAME_PLAY_SCIENTIST = "RovuvOvidedireGamePlay";
    };

    // The level being played, counted from 1.
    static int CurrLevel;
    // The episode whose level list is in use (1 main track, 2 explore episode).
    static int CurrEP;
    // One-shot replay request: a value above 0 is the level the next gameplay start plays.
    static int ReplayLevel;
    // Seconds the enemy waits before its encounter with the player.
    static int EncounterTime;
    static bool ShouldShowRelifeGift;
    // True once the level has ended for good (won, or the revive offer declined or run out).
    static bool LevelWinFailDone;
    // Working value of the unlock step on the level-complete screen.
    static int levelValue;
    // How often the player entered object-interaction triggers (only logged).
    static int objectsCounter;
    // Incremented each time an advert caller component starts.
    static int playIteration;
    // Build switch: when true, LogDesignEvent writes nothing.
    static bool isAmazonBuild;

    // Writes one info line "event Is:: " + eventName (an empty name still writes the prefix),
    // unless isAmazonBuild is set. Build the name with DesignEvents.
    static void LogDesignEvent(std::string_view eventName);

    // Returns every field above to its initial value.
    static void ResetToInitialValues();
};

}  // namespace game
