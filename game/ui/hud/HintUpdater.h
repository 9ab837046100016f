#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trigger volume that marks progress once, when a collider tagged "Player" enters: with
// shouldUpdateHint it advances the scene's instruction bar; it shows nextObj and hides
// currentObj (each when set) and switches its own collider off.
class HintUpdater : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HintUpdater>& type);

    bool shouldUpdateHint = false;
    engine::Handle<engine::GameObject> nextObj;
    engine::Handle<engine::GameObject> currentObj;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // The tag of the collider whose entry marks the progress.
    [[nodiscard]] virtual const char* EnteringTag() const;
};

}  // namespace game
