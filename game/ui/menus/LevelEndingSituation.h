#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Shows its spinner object 1.6 s of game time after it starts.
class LevelEndingSituation final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelEndingSituation>& type);

    static constexpr float kSpinnerDelay = 1.6f;

    engine::Handle<engine::GameObject> spinner;

    void Start() override;
    void ShowSpinner();  // the delayed step
};

}  // namespace game
