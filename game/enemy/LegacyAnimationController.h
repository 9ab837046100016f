#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Plays `clips` one after another on a clip-list Animation component. When it starts, it waits
// the length of myAnim's default clip, starts the next clip by name, and repeats; the wait is the
// same every time, whatever the length of the clip just started. After the last clip it stops,
// or with isLoop lets one more wait pass without a clip and starts the list again.
class LegacyAnimationController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LegacyAnimationController>& type);

    bool isLoop = false;
    engine::Handle<engine::Animation> myAnim;
    std::vector<std::string> clips;  // clip names of myAnim's asset

    void Start() override;

private:
    engine::Task PlayClips();

    int indexer = 0;
};

}  // namespace game
