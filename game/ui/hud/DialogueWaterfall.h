#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A voice line bound to a place: Enable (a scene binding) plays waterDialogue 1 s later.
class DialogueWaterfall final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DialogueWaterfall>& type);

    engine::Handle<engine::AudioSource> waterDialogue;

    void Enable();
    void PlayDialogue();
};

}  // namespace game
