/*
 * Animates a material float from a running phase that the component keeps between frames.
 */
#include "game/environment/ChangeOutlineScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/MathUtil.h"

namespace game {

void ChangeOutlineScript::Reflect(engine::TypeBuilder<ChangeOutlineScript>& type) {
    type.Field("shouldAnimate", &ChangeOutlineScript::shouldAnimate)
        .Field("magnitude", &ChangeOutlineScript::magnitude)
        .Field("speed", &ChangeOutlineScript::speed)
        .Field("limit", &ChangeOutlineScript::limit);
}

void ChangeOutlineScript::Update() {
    if (!shouldAnimate) return;
    // magnitude is the unfolded phase, not the value written: with limit 0.1, a magnitude of 0.15
    // is written as 0.05. At speed 1 a full swing up and back takes 0.2 s.
    magnitude += time().DeltaTime() * speed;
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>())
        renderer->SetFloat("_Outline", engine::math::PingPong(magnitude, limit));
}

}  // namespace game
