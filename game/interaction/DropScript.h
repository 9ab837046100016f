#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A falling drop: DropFalling (an animation event or a level script) shows `drop` and lets it
// fall down its own y axis at 2 units a second for 2 s ("DropState" ends the fall).
class DropScript final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DropScript>& type);

    engine::Handle<engine::GameObject> drop;
    bool dropCont = false;

    void Update() override;
    void DropFalling();
    void DropState();
};

}  // namespace game
