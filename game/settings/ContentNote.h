#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The first-launch note on the game's content (frightening scenes, flashing light), with the
// "reduce scare intensity" switch beside it: its object shows at start until the player has read
// it once (GameSettings kContentNoteSeen, stored at once), then never again.
class ContentNote final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ContentNote>& type);

    void Start() override;
    // Bound to the note's continue button.
    void Dismiss();
};

}  // namespace game
