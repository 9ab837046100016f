#pragma once

#include "game/interaction/ToolPlacer.h"

#include "engine/core/Color.h"

#include <vector>

namespace game {

class ThrowWeaponToPlayer;

// The weapon wall: placing the glue first stops the weapons' attack on the player (the enemy's
// ThrowWeaponToPlayer no longer throws them), then runs the base use, then glues the weapons one
// by one, 0.7 s apart after a first 0.7 s (every renderer of a weapon takes the glued colour),
// and finally hides mObject (the glue tube).
class GluePlacer final : public ToolPlacer {
public:
    static void Reflect(engine::TypeBuilder<GluePlacer>& type);

    engine::Handle<ThrowWeaponToPlayer> throwWeaponToPlayer;
    std::vector<engine::Handle<engine::GameObject>> weapons;
    engine::Color glueOnWeapon{0.85f, 0.9f, 0.95f, 1.0f};  // the glued look

    void OnToolPlaced() override;

private:
    engine::Task GlueWeapons();
};

}  // namespace game
