#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy's mutterings on patrol: every frame, unless it is within 2.5 units of Target (then
// the timer pauses), once timeCounter exceeds randomTime it plays one of the first three clips
// of duringPatroling at random, once, at its position, and waits a new random 6-18 s.
class RandomSounds final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RandomSounds>& type);

    std::vector<std::string> duringPatroling;  // clip names, at least three
    engine::Handle<engine::GameObject> Target;
    std::string randomMusic;  // the clip last played
    float randomTime = 12.0f;
    float timeCounter = 0.0f;

    void Update() override;
};

}  // namespace game
