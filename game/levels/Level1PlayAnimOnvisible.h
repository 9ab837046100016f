#pragma once

#include "game/levels/ActionOnVisible.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

// Seen, it starts its animator myAnim and plays mySound, and the reply sonReply 3 s later
// ("PlayReply").
class Level1PlayAnimOnvisible final : public ActionOnVisible {
public:
    static void Reflect(engine::TypeBuilder<Level1PlayAnimOnvisible>& type);

    static constexpr float kReplySeconds = 3.0f;

    engine::Handle<engine::Animator> myAnim;
    engine::Handle<engine::AudioSource> mySound;
    engine::Handle<engine::AudioSource> sonReply;

    void PerformAction() override;

    void PlayReply();
};

}  // namespace game
