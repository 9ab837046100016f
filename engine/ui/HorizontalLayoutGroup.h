#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

// A LayoutGroup that places its children horizontally, left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
