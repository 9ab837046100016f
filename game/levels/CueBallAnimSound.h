#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The pool table's sounds, bound to its animation's events: the cue striking, the balls
// colliding, a ball potted.
class CueBallAnimSound final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CueBallAnimSound>& type);

    engine::Handle<engine::AudioSource> cueBallSound;
    engine::Handle<engine::AudioSource> ballCollideSound;
    engine::Handle<engine::AudioSource> ballPotSound;

    void CueBallSound();
    void BallCollideSound();
    void BallPotSound();
};

}  // namespace game
