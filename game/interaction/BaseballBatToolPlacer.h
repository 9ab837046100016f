#pragma once

#include "game/interaction/ToolPlacer.h"

namespace game {

// The spot where the baseball bat is thrown into the enchanted room: after the base use the view
// turns to pointForBaseballBatThrow over 0.5 s; at 1 s the bat (mObject) is put in front of the
// player (targetForFloatingObjects), let go and pulled toward the throw point; at 2 s the room's
// flying objects (the scene's FlyingObjectsHandler) are sent at the bat.
class BaseballBatToolPlacer final : public ToolPlacer {
public:
    static void Reflect(engine::TypeBuilder<BaseballBatToolPlacer>& type);

    engine::Handle<engine::GameObject> pointForBaseballBatThrow;
    engine::Handle<engine::GameObject> targetForFloatingObjects;  // found by name when created

    void Awake() override;
    void OnToolPlaced() override;
    // Invoked by name.
    void ThrowBaseballBat();
    void DistractAllFloatingObjects();
};

}  // namespace game
