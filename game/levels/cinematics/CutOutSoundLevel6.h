#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Bound to an animation event: plays the car sound of a cut-out.
class CutOutSoundLevel6 final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CutOutSoundLevel6>& type);

    engine::Handle<engine::AudioSource> carSound;

    void CarSoundPlay();
};

}  // namespace game
