/*
 * Plays one timed white flash from a coroutine. inc is both the loop's progress and the alpha that
 * Paint writes, so Paint follows each change to it.
 */
#include "game/environment/FadeInOut.h"

#include "game/settings/Comfort.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

void FadeInOut::Reflect(engine::TypeBuilder<FadeInOut>& type) {
    type.Field("flash", &FadeInOut::flash)
        .Field("inc", &FadeInOut::inc)
        .Field("startDelay", &FadeInOut::startDelay)
        .Field("speed", &FadeInOut::speed)
        .Field("Border", &FadeInOut::Border);
}

void FadeInOut::Start() { StartCoroutine(Flash()); }

void FadeInOut::Paint() {
    if (engine::Image* image = flash.Get()) image->color = engine::Color{1.0f, 1.0f, 1.0f, inc};
}

engine::Task FadeInOut::Flash() {
    co_await engine::WaitSeconds(startDelay);
    // Comes before the comfort check, so Border appears even when the flash is left out.
    if (engine::GameObject* border = Border.Get()) border->SetActive(true);
    // A full-screen white flash: left out with reduced scares, and never sooner than the flash limit.
    if (!Comfort::ScareOverlaysAllowed() || !Comfort::TryFlash(time().UnscaledNow())) co_return;
    // Both ramps need a positive speed to end. At speed 5 each takes about 0.2 s, and inc may pass
    // 1 by part of a frame's step.
    while (inc < 1.0f) {
        inc += time().DeltaTime() * speed;
        Paint();
        co_await engine::WaitNextFrame{};
    }
    co_await engine::WaitSeconds(0.4f);
    while (inc >= 0.0f) {
        inc -= time().DeltaTime() * speed;
        Paint();
        co_await engine::WaitNextFrame{};
    }
}

}  // namespace game
