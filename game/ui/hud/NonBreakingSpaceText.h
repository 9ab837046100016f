#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Keeps line wrapping from breaking at spaces: each time the text on its object rebuilds its
// layout, every ordinary space becomes a no-break space.
class NonBreakingSpaceText final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NonBreakingSpaceText>& type);

    static constexpr const char* no_breaking_space = "\u00A0";

    engine::Handle<engine::Text> mytext;

    void Start() override;
    void SetMyText();
};

}  // namespace game
