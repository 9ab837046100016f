#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// A floating map hint in the house: it is gone once the player reaches it.
class MapTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MapTutorial>& type);

    engine::Handle<HUD> mHud;  // found when it starts (the object tagged "HUD")

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
