#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A tap on its object hides BG (with all its children) and the next tap shows it again.
class VisibleBG final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<VisibleBG>& type);

    engine::Handle<engine::GameObject> BG;
    bool myCheck = true;  // BG is shown

    void OnMouseDown() override;
};

}  // namespace game
