#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// On a storyboard page dot: tells the pager above it which dot was pressed, by the dot object's
// name.
class ButtonAction final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonAction>& type);

    void CallParentFunction();
};

}  // namespace game
