#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy wakes up: each time this is enabled the snoring stops and the dialogue plays 8 s
// later.
class RunAway final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RunAway>& type);

    static constexpr float kDialogueSeconds = 8.0f;

    engine::Handle<engine::AudioSource> dialogue;
    engine::Handle<engine::AudioSource> snoring;

    void OnEnable() override;
    void PlayDialogue();  // the delayed line (invoked by name)
};

}  // namespace game
