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

// Places the level's food boxes 1 s after it starts ("PlaceBoxes"): while fewer than two are
// placed it picks a room 0-3 at random, skips one already shown, shows that room's box and the
// object of its ToolCollection, logs "Level" L + the room's placing event and points the hint
// manager (tagged "Hint") at the room. Needs at least two of the boxes hidden at the start; with
// fewer it places what it can and warns instead of looping for ever.
class RandomizeBoxes final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RandomizeBoxes>& type);

    std::vector<engine::Handle<engine::GameObject>> Boxes;  // one per room, in room order
    int count = 0;  // boxes placed
    int num = 0;    // the last room chosen

    void Start() override;
    void PlaceBoxes();
};

}  // namespace game
