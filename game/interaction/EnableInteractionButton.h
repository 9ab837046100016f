#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// On the interaction button: while the button shows, so does the pointing hand (the first child
// of the object tagged "Collection", when there is one).
class EnableInteractionButton final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableInteractionButton>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPointer(bool shown) const;
};

}  // namespace game
