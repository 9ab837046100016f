#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A food box reached its room: 1.5 s after this object is shown ("CheckBox") it logs the room's
// collection event (index 0 kitchen, 1 TV room, 2 dining room, 3 closet; others log nothing),
// then walks OtherBoxes in order: a hidden box marks this one as the last, its own entry is
// skipped, and the first other box still shown points the hint manager (tagged "Hint") at its
// position and ends the walk. The last box shows Pos. Either way this object switches off.
class CheckFoodBoxes final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CheckFoodBoxes>& type);

    int index = 0;
    std::vector<engine::Handle<engine::GameObject>> OtherBoxes;
    engine::Handle<engine::GameObject> Pos;
    bool islast = false;

    void OnEnable() override;
    void CheckBox();
};

}  // namespace game
