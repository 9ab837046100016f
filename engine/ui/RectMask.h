#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Clips its descendants to its rectangle: outside it they neither draw nor take pointer input
// (a scroll view's viewport). No effect while not live.
class RectMask final : public Component {
public:
    static void Reflect(TypeBuilder<RectMask>& type);
};

}  // namespace engine
