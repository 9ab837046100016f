/*
 * Plays a sound at a fixed interval from a coroutine that Start launches.
 */
#include "game/enemy/HelpMe.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void HelpMe::Reflect(engine::TypeBuilder<HelpMe>& type) {
    type.Field("helpMe", &HelpMe::helpMe).Field("isEnable", &HelpMe::isEnable);
}

void HelpMe::Start() {
    isEnable = true;
    StartCoroutine(CallForHelp());
}

engine::Task HelpMe::CallForHelp() {
    while (isEnable) {
        co_await engine::WaitSeconds(kIntervalSeconds);
        // Tested again because isEnable may be cleared during the wait; no last call plays then.
        if (isEnable) ReactionSupport::Play(helpMe);
    }
}

}  // namespace game
