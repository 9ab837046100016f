#pragma once

#include "game/levels/ActionOnVisible.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

// Seen, it starts its animator myAnim and plays mySound.
class PlayAnimOnVisible final : public ActionOnVisible {
public:
    static void Reflect(engine::TypeBuilder<PlayAnimOnVisible>& type);

    engine::Handle<engine::Animator> myAnim;
    engine::Handle<engine::AudioSource> mySound;

    void PerformAction() override;
};

}  // namespace game
