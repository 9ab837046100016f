#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Two effects shown one after the other once its object is created: particalEffect1 at wait1
// ("ShowFirstEffect"), particalEffect2 wait2 seconds after that ("ShowSecondEffect").
class ScientistCinematic final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScientistCinematic>& type);

    float wait1 = 0.0f;
    float wait2 = 0.0f;
    engine::Handle<engine::GameObject> particalEffect1;
    engine::Handle<engine::GameObject> particalEffect2;

    void Awake() override;

    void ShowFirstEffect();
    void ShowSecondEffect();
};

}  // namespace game
