#include "game/environment/ChangeOutlineScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"

#include <cmath>

namespace game {
namespace {

// Goes 0 -> length -> 0 as t runs over 2 x length.
float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float period = 2.0f * length;
    const float m = t - period * std::floor(t / period);
    return m <= length ? m : period - m;
}

}  // namespace

void ChangeOutlineScript::Reflect(engine::TypeBuilder<ChangeOutlineScript>& type) {
    type.Field("shouldAnimate", &ChangeOutlineScript::shouldAnimate)
        .Field("magnitude", &ChangeOutlineScript::magnitude)
        .Field("speed", &ChangeOutlineScript::speed)
        .Field("limit", &ChangeOutlineScript::limit);
}

void ChangeOutlineScript::Update() {
    if (!shouldAnimate) return;
    magnitude += time().DeltaTime() * speed;
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>())
        renderer->SetFloat("_Outline", PingPong(magnitude, limit));
}

}  // namespace game
