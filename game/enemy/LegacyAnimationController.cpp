/*
 * Times a list of animation clips with one fixed wait. Start resets the position and launches
 * PlayClips, which keeps its place in `indexer` between waits.
 */
#include "game/enemy/LegacyAnimationController.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LegacyAnimationController::Reflect(engine::TypeBuilder<LegacyAnimationController>& type) {
    type.Field("isLoop", &LegacyAnimationController::isLoop)
        .Field("myAnim", &LegacyAnimationController::myAnim)
        .Field("clips", &LegacyAnimationController::clips);
}

void LegacyAnimationController::Start() {
    indexer = 0;
    StartCoroutine(PlayClips());
}

engine::Task LegacyAnimationController::PlayClips() {
    while (true) {
        const engine::Animation* player = myAnim.Get();
        const float wait = player ? player->DefaultClipLength() : 0.0f;
        // Without a default clip the loop would spin once a frame for nothing.
        if (wait <= 0.0f) {
            engine::Log::Warning(Describe() + ": myAnim has no default clip to time the clips by; nothing is played");
            co_return;
        }
        co_await engine::WaitSeconds(wait);
        const int count = static_cast<int>(clips.size());
        // After the last clip `indexer` equals the list size, so the next wait ends in one of the
        // other branches. With three clips, a 2 s wait and isLoop, clips start at 2, 4 and 6 s,
        // the reset comes at 8 s and the first clip again at 10 s.
        if (indexer < count) {
            if (auto* anim = myAnim.Get()) anim->Play(clips[static_cast<std::size_t>(indexer)]);
            ++indexer;
        } else if (isLoop && indexer == count) {
            indexer = 0;
        } else {
            co_return;
        }
    }
}

}  // namespace game
