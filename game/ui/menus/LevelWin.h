#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A win trigger for set pieces: every time its object is shown, the HUD on the object tagged
// "HUD" shows the level win 5 s later.
class LevelWin final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelWin>& type);

    static constexpr float kWinDelay = 5.0f;

    void OnEnable() override;
    void ShowLevelWin();  // the delayed step
};

}  // namespace game
