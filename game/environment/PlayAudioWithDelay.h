#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Plays audioToPlay audioEnableTime seconds after it is enabled ("PlayDelayedAudio").
class PlayAudioWithDelay final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayAudioWithDelay>& type);

    engine::Handle<engine::AudioSource> audioToPlay;
    float audioEnableTime = 0.0f;

    void OnEnable() override;
    void PlayDelayedAudio();
};

}  // namespace game
