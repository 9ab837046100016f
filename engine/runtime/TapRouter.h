#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

class Engine;

// Taps on colliders: in the frame the primary pointer goes down (also at time scale 0), a ray
// from the main camera through the press point picks the nearest solid collider, whose object's
// live components get OnMouseDown. UI under the pointer does not block it. Runs in the input
// phase after the input and UI modules.
class TapRouter final : public EngineModule {
public:
    void OnAdded(Engine& engine) override { engine_ = &engine; }
    void OnInput() override;

private:
    Engine* engine_ = nullptr;
};

}  // namespace engine
