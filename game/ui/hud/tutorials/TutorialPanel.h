#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A panel that stops the game while it shows: time scale 0 when shown, 1 when hidden.
class TutorialPanel final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TutorialPanel>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
