#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A thrown toy that the dog runs to: each time this is enabled (and when a scene event calls
// ThrowToyCat) the toy shows, the dog's animator "State" becomes 2 and its agent runs to the
// toy's first child while its sound source plays (a dog standing still, agent speed 0, runs at
// 2 m/s). The dog's own patrol is not stopped: a leg it had pending still takes it away again.
class RedirectDog final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RedirectDog>& type);

    static constexpr int kRunToToyState = 2;

    engine::Handle<engine::GameObject> toy;  // its first child is the spot the dog runs to
    engine::Handle<engine::GameObject> dog;

    void OnEnable() override;
    void ThrowToyCat();
};

}  // namespace game
