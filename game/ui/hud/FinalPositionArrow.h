#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trigger volume at a guide destination. A "Player" collider arriving while the player's guide
// arrow shows swaps the arrow camera for FinalArrow; leaving while FinalArrow shows swaps back.
class FinalPositionArrow final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FinalPositionArrow>& type);

    engine::Handle<engine::GameObject> FinalArrow;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
