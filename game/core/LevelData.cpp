/*
 * Publishes LevelData's fields to the engine's type system under their member names, so that level
 * content can fill them in. The two game headers are included here because LevelData.h only
 * forward-declares WayPoint and HintData.
 */
#include "game/core/LevelData.h"

#include "game/enemy/WayPoint.h"
#include "game/ui/hud/HintData.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void LevelData::Reflect(engine::TypeBuilder<LevelData>& type) {
    // The strings are separate from the members, so renaming a member leaves its registered name
    // unchanged until the string is edited too.
    type.Field("PlayerStartPosition", &LevelData::PlayerStartPosition)
        .Field("ChildStartPosition", &LevelData::ChildStartPosition)
        .Field("WaitBeforeWaypointMovement", &LevelData::WaitBeforeWaypointMovement)
        .Field("isStartCinematicOn", &LevelData::isStartCinematicOn)
        .Field("shouldChildEnableInLevel", &LevelData::shouldChildEnableInLevel)
        .Field("shouldChildMoveRandomly", &LevelData::shouldChildMoveRandomly)
        .Field("ChildWaypointLoopMovement", &LevelData::ChildWaypointLoopMovement)
        .Field("enemyCounterTime", &LevelData::enemyCounterTime)
        .Field("levelDataHintIndex", &LevelData::levelDataHintIndex)
        .Field("ChildlevelWayPoints", &LevelData::ChildlevelWayPoints)
        .Field("instructions", &LevelData::instructions)
        .Field("HintsDetails", &LevelData::HintsDetails)
        .Field("toolsForLevel", &LevelData::toolsForLevel);
}

}  // namespace game
