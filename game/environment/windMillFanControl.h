#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class Rotate;

// Winds up the fan (the Rotate on the object named "Fans"): when it starts the fan stands still;
// from then on, while this is enabled, every frame adds frame time x speed to the fan's speed,
// with no upper bound.
class windMillFanControl final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<windMillFanControl>& type);

    float speed = 1.0f;
    bool shouldControl = false;  // set while enabled
    engine::Handle<Rotate> fan;  // found by the object name "Fans" when unset

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
