#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A floating radar hint in the house: it is gone once the player reaches it; any collider
// leaving its volume lets time run again.
class RadarTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RadarTutorial>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
