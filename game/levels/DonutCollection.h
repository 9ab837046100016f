#pragma once

#include "game/interaction/Interactable.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// An interactable whose use is followed, 0.9 s later, by the assistant's line ("PlayDialogue").
class DonutCollection final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<DonutCollection>& type);

    static constexpr float kDialogueSeconds = 0.9f;

    engine::Handle<engine::AudioSource> assistantDialogue;

    void onInteraction() override;

    void PlayDialogue();
};

}  // namespace game
