#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

// Places its active children that have a RectTransform one after another in child order, left
// to right (horizontal) or top to bottom (vertical), at their own sizes, with `spacing` between
// them, inside the padding (left, right, top, bottom), aligned by childAlignment. It lays out in
// the UI layout pass when something it depends on changed (children, their sizes, its own size or
// settings) and whenever it becomes live, so switching it off and on forces a fresh layout.
// Children are anchored to the group's top-left corner. With reverseArrangement the last child
// comes first.
class LayoutGroup : public Component {
public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    bool reverseArrangement = false;

    void OnEnable() override { dirty_ = true; }
    // Layout pass.
    void LayoutIfNeeded();
    [[nodiscard]] bool isVertical() const { return vertical_; }

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

    template <class T, class Builder>
    static void ReflectLayoutGroup(Builder& type) {
        type.Field("padding", &LayoutGroup::padding)
            .Field("spacing", &LayoutGroup::spacing)
            .Field("childAlignment", &LayoutGroup::childAlignment)
            .Field("reverseArrangement", &LayoutGroup::reverseArrangement);
    }

private:
    bool vertical_;
    bool dirty_ = true;
    std::vector<double> signature_;
};

}  // namespace engine
