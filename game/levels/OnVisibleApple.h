#pragma once

#include "game/levels/ActionOnVisible.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// Seen, it plays `audio`.
class OnVisibleApple final : public ActionOnVisible {
public:
    static void Reflect(engine::TypeBuilder<OnVisibleApple>& type);

    engine::Handle<engine::AudioSource> audio;

    void PerformAction() override;
};

}  // namespace game
