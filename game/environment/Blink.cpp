/*
 * Alternates an image between two sprites from a coroutine that is started on each enable. The
 * first change comes after one full wait, so the image keeps the sprite it already had for the
 * first `speed` seconds.
 */
#include "game/environment/Blink.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiReflection.h"

namespace game {

void Blink::Reflect(engine::TypeBuilder<Blink>& type) {
    type.Field("One", &Blink::One).Field("two", &Blink::two).Field("speed", &Blink::speed);
}

void Blink::OnEnable() { StartCoroutine(Swap()); }

void Blink::Show(const engine::Sprite& sprite) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

engine::Task Blink::Swap() {
    while (gameObject()->activeInHierarchy()) {
        co_await engine::WaitSeconds(speed);
        Show(two);
        co_await engine::WaitSeconds(speed);
        Show(One);
    }
}

}  // namespace game
