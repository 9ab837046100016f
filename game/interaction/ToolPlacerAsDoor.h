#pragma once

#include "game/interaction/ToolPlacer.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// A tool spot that also swings doors open: after the base use, each leaf of `doors` turns to
// the local Euler angles of the same index of doorsOpeningValue over doorOpeningTime seconds.
class ToolPlacerAsDoor : public ToolPlacer {
public:
    static void Reflect(engine::TypeBuilder<ToolPlacerAsDoor>& type);

    std::vector<engine::Handle<engine::GameObject>> doors;
    std::vector<glm::vec3> doorsOpeningValue;
    std::vector<float> doorOpeningTime;

    void OnToolPlaced() override;

protected:
    void SwingDoors() const;
};

}  // namespace game
