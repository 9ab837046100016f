#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A two-card cut-out: cutOutTime seconds after its object is created ("NextPart") part1 goes,
// part2 comes, the backdrop `canvas` goes and the HUD's hint module comes back.
class Level6Cutout final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Level6Cutout>& type);

    float cutOutTime = 2.0f;
    engine::Handle<engine::GameObject> part1;
    engine::Handle<engine::GameObject> part2;
    engine::Handle<engine::GameObject> canvas;

    void Awake() override;

    void NextPart();
};

}  // namespace game
