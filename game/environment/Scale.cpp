/*
 * Pulses its own object's size and ties a second object's visibility to its own enabled state. The
 * pulse is started once, in Start, whereas the visibility follows each enable and disable.
 */
#include "game/environment/Scale.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void Scale::Reflect(engine::TypeBuilder<Scale>& type) { type.Field("btn", &Scale::btn); }

void Scale::Start() {
    engine::Tweens::ScaleTo(*gameObject(), {1.2f, 1.2f, 1.0f}, 0.4f)
        .SetLoops(50, engine::LoopType::PingPong)
        .SetIgnoreTimeScale();
}

void Scale::OnEnable() {
    // Without a btn only the pulse remains.
    if (engine::GameObject* button = btn.Get()) button->SetActive(true);
}

void Scale::OnDisable() {
    if (engine::GameObject* button = btn.Get()) button->SetActive(false);
}

}  // namespace game
