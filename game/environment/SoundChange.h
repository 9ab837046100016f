#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class AudioSource;
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// An ambience switch at a doorway: a "Player" collider entering stops nightSound, shows
// exitCollider, plays internalSound once at this object's position and switches this object off.
// Any collider leaving sets the time scale back to 1.
class SoundChange final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SoundChange>& type);

    engine::Handle<engine::AudioSource> nightSound;
    engine::Handle<engine::GameObject> exitCollider;
    std::string internalSound;  // a clip name

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
