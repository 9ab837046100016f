#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// waterSplashSound (an animation event) plays the first sound source on its object.
class SoundEvent final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SoundEvent>& type);

    void waterSplashSound();
};

}  // namespace game
