/*
 * Adds moving doors to the base tool use. Three parallel lists, matched by index, give each leaf
 * its target angles and duration, and every leaf gets its own tween.
 */
#include "game/interaction/ToolPlacerAsDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void ToolPlacerAsDoor::Reflect(engine::TypeBuilder<ToolPlacerAsDoor>& type) {
    type.Base<ToolPlacer>()
        .Field("doors", &ToolPlacerAsDoor::doors)
        .Field("doorsOpeningValue", &ToolPlacerAsDoor::doorsOpeningValue)
        .Field("doorOpeningTime", &ToolPlacerAsDoor::doorOpeningTime);
}

void ToolPlacerAsDoor::SwingDoors() const {
    for (std::size_t i = 0; i < doors.size(); ++i) {
        engine::GameObject* leaf = doors[i].Get();
        if (!leaf) continue;
        // The lists are filled separately, so their lengths may differ: with three doors, three
        // angles and two times, doors 0 and 1 turn while door 2 only logs.
        if (i >= doorsOpeningValue.size() || i >= doorOpeningTime.size()) {
            engine::Log::Warning(Describe() + ": door " + std::to_string(i) + " has no opening angles or time; it stays");
            continue;
        }
        engine::Tweens::RotateToLocal(*leaf, doorsOpeningValue[i], doorOpeningTime[i]);
    }
}

void ToolPlacerAsDoor::OnToolPlaced() {
    ToolPlacer::OnToolPlaced();
    SwingDoors();
}

}  // namespace game
