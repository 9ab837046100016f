#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Hands a footprint trail over to the next one: every frame, once relatedObject (where the trail
// leads) is switched off or destroyed, it shows nextFootprints and switches its own object off.
class FootprintsDisable final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FootprintsDisable>& type);

    engine::Handle<engine::GameObject> relatedObject;
    engine::Handle<engine::GameObject> nextFootprints;

    void Update() override;
};

}  // namespace game
