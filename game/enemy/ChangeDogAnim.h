#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trigger volume where the dog changes its animation: a collider tagged "Dog" entering sets
// that object's animator "State" to 3 (playing with the toy), with a line in the log.
class ChangeDogAnim final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ChangeDogAnim>& type);

    static constexpr int kPlayState = 3;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
