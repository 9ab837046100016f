#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Bound to a scene event: OnRopeCut switches off the object tagged "Rope" and shows `cinematic`.
class RopeCut final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RopeCut>& type);

    engine::Handle<engine::GameObject> cinematic;

    void OnRopeCut();
};

}  // namespace game
