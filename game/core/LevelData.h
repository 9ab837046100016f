#pragma once

#include "game/interaction/ToolsIds.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HintData;
class WayPoint;

// One level's settings, on the root of the level's template. Every field is scene content; the
// code only reads them (from the copy the level spawner makes).
class LevelData final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelData>& type);

    // Position and facing of the player (and the facing of its camera rig) at level start.
    engine::Handle<engine::GameObject> PlayerStartPosition;
    // Position and facing of the enemy at level start.
    engine::Handle<engine::GameObject> ChildStartPosition;
    float WaitBeforeWaypointMovement = 0.0f;  // seconds before the enemy's patrol starts
    bool isStartCinematicOn = false;  // the enemy is placed when the start cinematic closes
    bool shouldChildEnableInLevel = false;  // whether the enemy takes part in the level
    bool shouldChildMoveRandomly = false;
    bool ChildWaypointLoopMovement = false;
    int enemyCounterTime = 10;  // encounter time of the patrol, seconds
    int levelDataHintIndex = -1;  // first hint record pointed at
    std::vector<engine::Handle<WayPoint>> ChildlevelWayPoints;
    std::vector<std::string> instructions;
    std::vector<engine::Handle<HintData>> HintsDetails;
    std::vector<ToolsIds> toolsForLevel;
};

}  // namespace game
