/*
 * Gives animation events three named methods, each playing its own assigned audio source. The
 * methods share no state, so the events may come in any order.
 */
#include "game/levels/CueBallAnimSound.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

// Registering the methods makes them reachable by name; a renamed entry here would no longer match
// the events bound to it.
void CueBallAnimSound::Reflect(engine::TypeBuilder<CueBallAnimSound>& type) {
    type.Field("cueBallSound", &CueBallAnimSound::cueBallSound)
        .Field("ballCollideSound", &CueBallAnimSound::ballCollideSound)
        .Field("ballPotSound", &CueBallAnimSound::ballPotSound)
        .Method("CueBallSound", &CueBallAnimSound::CueBallSound)
        .Method("BallCollideSound", &CueBallAnimSound::BallCollideSound)
        .Method("BallPotSound", &CueBallAnimSound::BallPotSound);
}

void CueBallAnimSound::CueBallSound() { ReactionSupport::Play(cueBallSound); }

void CueBallAnimSound::BallCollideSound() { ReactionSupport::Play(ballCollideSound); }

void CueBallAnimSound::BallPotSound() { ReactionSupport::Play(ballPotSound); }

}  // namespace game
