#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Fades a UI subtree: alpha multiplies the drawn alpha of the element and all its descendants
// (nested groups multiply). Input is unaffected unless blocksRaycasts is cleared, which makes the
// subtree transparent to pointers. No effect while not live.
class CanvasGroup final : public Component {
public:
    static void Reflect(TypeBuilder<CanvasGroup>& type);

    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

}  // namespace engine
