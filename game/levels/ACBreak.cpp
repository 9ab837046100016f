#include "game/levels/ACBreak.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kTiltDegrees = 10.0f;
}  // namespace

void ACBreak::Reflect(engine::TypeBuilder<ACBreak>& type) { type.Field("AC", &ACBreak::AC); }

void ACBreak::OnEnable() {
    engine::GameObject* ac = AC.Get();
    if (!ac) return;
    // Ten degrees off the pitch, not off the quaternion's x component: that (with w set to 0)
    // would turn the unit half over instead of tilting it.
    const glm::vec3 euler = engine::math::QuatToEuler(ac->transform().rotation());
    ac->transform().SetRotation(engine::math::EulerToQuat(euler - glm::vec3(kTiltDegrees, 0.0f, 0.0f)));
    engine::Log::Info(Describe() + ": " + ac->Path() + " tilts");
}

}  // namespace game
