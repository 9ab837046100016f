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

// Throws stones at a target: ThrowStone copies a random template of stonesPrefab at startPoint,
// names it "Stone" and gives its rigid body the impulse (target - start) x forceMaginitude.
// Level scripts set startPoint and targetObj before they throw.
class ThrowStoneToObject final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ThrowStoneToObject>& type);

    float forceMaginitude = 5.0f;
    engine::Handle<engine::GameObject> startPoint;
    engine::Handle<engine::GameObject> targetObj;
    std::vector<engine::Handle<engine::GameObject>> stonesPrefab;  // templates
    engine::Handle<engine::GameObject> temp;  // the last stone made

    void ThrowStone();
};

}  // namespace game
