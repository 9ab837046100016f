#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A prop that is gone in level 3: it switches its object off when it starts there; whenever it is
// disabled, ConfirmationPopUp (if set) is hidden too.
class DisableWindow final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableWindow>& type);

    static constexpr int kLevel = 3;

    engine::Handle<engine::GameObject> ConfirmationPopUp;  // optional

    void Start() override;
    void OnDisable() override;
};

}  // namespace game
