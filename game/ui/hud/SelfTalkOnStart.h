#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A voice line bound to a place: when a "Player" collider leaves the trigger volume it plays
// selfTalkDialogue and switches its own object off (so the source should sit elsewhere).
class SelfTalkOnStart final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SelfTalkOnStart>& type);

    engine::Handle<engine::AudioSource> selfTalkDialogue;

    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
