#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The ghost-indicator tutorial panel: the game stands still (time scale 0) while it shows;
// its button (Done) ends the tutorial, lets time run again and hides the panel.
class GhostIndicatorTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GhostIndicatorTutorial>& type);

    void OnEnable() override;
    void Done();
};

}  // namespace game
