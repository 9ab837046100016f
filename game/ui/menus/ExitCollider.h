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

// The way out of an indoor sound zone. When a collider tagged "Player" enters: internalSound
// stops, entranceCollider is shown, exitSound (a clip name) plays once at this object's position
// and the object hides itself. Whenever a collider leaves it, the time scale is set to 1.
class ExitCollider final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ExitCollider>& type);

    engine::Handle<engine::AudioSource> internalSound;
    std::string exitSound;
    engine::Handle<engine::GameObject> entranceCollider;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
