#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

// A LayoutGroup that places its children vertically, top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
