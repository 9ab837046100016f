#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;
class Inventory;
class LevelData;

// Builds the level of the gameplay scene. It runs before every other component of the scene
// (highest execution priority):
//   created: resolves the level (a pending replay request first, else the stored level of the
//            current episode) into currentLevel and Constant::CurrLevel, and shows the inner
//            house only above level 2;
//   start:   copies the level's template from the episode's list, hands its tools to the
//            inventory and its instructions and hints to the hint manager (object tagged "Hint"),
//            hides what the level does not offer yet, places the player and places and starts
//            the enemy (unless a start cinematic does that when it closes).
// A level with no template in the chosen list logs an error and builds nothing.
class LevelSpawner final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelSpawner>& type);

    // The level being built (initially 1); Retry buttons read it.
    static int currentLevel;

    // One list of level templates per episode; level N at position N-1.
    std::vector<engine::Handle<engine::GameObject>> levelEp1;
    std::vector<engine::Handle<engine::GameObject>> levelEp2;
    std::vector<engine::Handle<engine::GameObject>> levelEp3;
    engine::Handle<engine::GameObject> scaryChild;  // the enemy (tag "Enemy")
    engine::Handle<engine::GameObject> Player;      // the player's body
    engine::Handle<engine::GameObject> playerCam;   // the player's camera rig
    engine::Handle<engine::GameObject> innerHouseElements;
    engine::Handle<Inventory> inventory;
    engine::Handle<engine::GameObject> currentLevelObject;  // the copy of the level's template

    void Awake() override;
    void Start() override;

    // Places and starts the enemy for the current level, or hides it when the level has none.
    void EnableScaryChild();
    // The current level's enemyCounterTime (0 before a level was built).
    [[nodiscard]] int GetEncounterTime() const;
    // A reduced build: copies the template, places the player and its camera rig and hides the
    // hint bar.
    void CreateExploreLevel();
    // The LevelData of currentLevelObject, or null.
    [[nodiscard]] LevelData* CurrentLevelData() const;

private:
    // Copies the current level's template into currentLevelObject; null (logged) when the
    // chosen list has no template for it or the template has no LevelData.
    LevelData* CopyLevelTemplate();
    void PlacePlayer(const LevelData& data);
    void HideHintBar();
    [[nodiscard]] HUD* FindHud() const;
};

}  // namespace game
