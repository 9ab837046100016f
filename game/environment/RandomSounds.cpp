/*
 * A per-frame timer that plays randomly chosen clips at irregular intervals. Closeness to Target
 * freezes the timer without resetting it, so the wait carries on where it stopped once the two are
 * apart.
 */
#include "game/environment/RandomSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

void RandomSounds::Reflect(engine::TypeBuilder<RandomSounds>& type) {
    type.Field("duringPatroling", &RandomSounds::duringPatroling)
        .Field("Target", &RandomSounds::Target)
        .Field("randomMusic", &RandomSounds::randomMusic)
        .Field("randomTime", &RandomSounds::randomTime)
        .Field("timeCounter", &RandomSounds::timeCounter);
}

void RandomSounds::Update() {
    // With no Target the distance check is skipped and the timer runs on every frame.
    if (engine::GameObject* target = Target.Get()) {
        if (glm::distance(transform().position(), target->transform().position()) <= 2.5f) return;
    }
    if (timeCounter > randomTime) {
        randomTime = engine::Random::Range(6.0f, 18.0f);
        timeCounter = 0.0f;
        // Five clips give 3 choices, two give 2, and an empty list gives 0, which restarts the
        // timer with a new wait but plays nothing.
        const int choices = static_cast<int>(std::min<std::size_t>(duringPatroling.size(), 3));
        if (choices > 0) {
            // The indexing relies on the integer Range leaving out its upper bound: with 2 choices
            // the valid indices are 0 and 1.
            randomMusic = duringPatroling[static_cast<std::size_t>(engine::Random::Range(0, choices))];
            if (auto* audio = engine().GetModule<engine::AudioSystem>())
                audio->PlayClipAtPoint(randomMusic, transform().position());
        }
    }
    timeCounter += time().DeltaTime();
}

}  // namespace game
