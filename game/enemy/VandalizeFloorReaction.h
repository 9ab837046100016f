#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// A floor the enemy slips on: a collider tagged "Enemy" entering stops its agent, raises
// fearAnimationCake (when it has listeners), plays vandalizeReact and wins the level 5 s later.
class VandalizeFloorReaction final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<VandalizeFloorReaction>& type);

    static constexpr float kWinSeconds = 5.0f;

    static engine::BasicCallBack fearAnimationCake;

    engine::Handle<HUD> mHud;  // found by tag "HUD" at start
    engine::Handle<engine::AudioSource> vandalizeReact;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void LevelComplete();  // the delayed win (invoked by name)
};

}  // namespace game
