#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Bound to an animation event: the sitting birds go and the flying ones come.
class BirdsEggCinematic final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BirdsEggCinematic>& type);

    engine::Handle<engine::GameObject> sittedBirds;
    engine::Handle<engine::GameObject> flyingBirds;

    void EnableFlyingBirds();
};

}  // namespace game
