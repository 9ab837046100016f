/*
 * Checks its scene references, draws a template, and launches the copy straight along the line
 * from start to target.
 */
#include "game/interaction/ThrowStoneToObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ThrowStoneToObject::Reflect(engine::TypeBuilder<ThrowStoneToObject>& type) {
    type.Field("forceMaginitude", &ThrowStoneToObject::forceMaginitude)
        .Field("startPoint", &ThrowStoneToObject::startPoint)
        .Field("targetObj", &ThrowStoneToObject::targetObj)
        .Field("stonesPrefab", &ThrowStoneToObject::stonesPrefab)
        .Field("temp", &ThrowStoneToObject::temp)
        .Method("ThrowStone", &ThrowStoneToObject::ThrowStone);
}

void ThrowStoneToObject::ThrowStone() {
    engine::GameObject* from = startPoint.Get();
    engine::GameObject* at = targetObj.Get();
    if (stonesPrefab.empty() || !from || !at) {
        engine::Log::Warning(Describe() + ": needs stonesPrefab, startPoint and targetObj to throw");
        return;
    }
    // The size is passed as the upper bound, so the draw relies on Range leaving that bound out:
    // three templates give index 0, 1 or 2. An empty slot in the list ends the throw without a
    // warning.
    const engine::GameObject* model =
        stonesPrefab[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stonesPrefab.size())))].Get();
    if (!model) return;
    const glm::vec3 start = from->transform().position();
    engine::GameObject* stone = scene().Instantiate(*model, start, model->transform().rotation());
    stone->SetName("Stone");
    temp = stone;
    // The offset is not normalised, so the impulse grows with distance: at the default 5, a target
    // 2 units away gets 10 and one 4 units away gets 20.
    if (auto* body = stone->GetComponent<engine::Rigidbody>())
        body->AddForce((at->transform().position() - start) * forceMaginitude, engine::ForceMode::Impulse);
}

}  // namespace game
