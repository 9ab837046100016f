#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// While enabled, flips Alert every 0.3 s (starting at once) and keeps the own sound source, if
// any, enabled; disabling stops the blink and the sound source.
class ShowAlert final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShowAlert>& type);

    engine::Handle<engine::GameObject> Alert;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task Blink();
    void EnableSound(bool enabled);

    engine::CoroutineHandle blink_;
};

}  // namespace game
