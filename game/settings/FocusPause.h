#pragma once

#include "engine/core/EngineModule.h"

namespace game {

// "Pause when unfocused": when the window loses focus (Engine::Pause; saved data has committed
// and sound is held by then), the level's pause screen opens as if the player had pressed pause,
// so the game waits there when the player comes back. Nothing opens while another panel owns the
// screen (the level's end, the revive offer, the objective), or with the setting off.
class FocusPause final : public engine::EngineModule {
public:
    void OnAdded(engine::Engine& engine) override { engine_ = &engine; }
    void OnPause() override;

private:
    engine::Engine* engine_ = nullptr;
};

}  // namespace game
