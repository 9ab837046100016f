#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Dye in the shower: EnableShower (bound to a scene event) shows the shower spray and hides it
// 1 s later; the second use also colours the water (Die and WaterColor shown, PrevWater hidden)
// and switches this object off.
class ApplyDie final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ApplyDie>& type);

    static constexpr float kShowerSeconds = 1.0f;

    engine::Handle<engine::GameObject> Die;
    engine::Handle<engine::GameObject> PrevWater;
    engine::Handle<engine::GameObject> WaterColor;
    engine::Handle<engine::GameObject> WaterShower;

    void EnableShower();
    void StopShower();  // the delayed step (invoked by name)

private:
    int count = 0;
};

}  // namespace game
