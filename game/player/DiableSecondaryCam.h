#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Switches its own object off when it is created in the episode episodeNumber.
class DiableSecondaryCam final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DiableSecondaryCam>& type);

    int episodeNumber = 0;

    void Awake() override;
};

}  // namespace game
