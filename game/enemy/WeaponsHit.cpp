/*
 * Looks up the enemy and the charm once per enabling, then turns each weapon and gives its agent a
 * destination. Both positions are read at that moment and not followed afterwards.
 */
#include "game/enemy/WeaponsHit.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void WeaponsHit::Reflect(engine::TypeBuilder<WeaponsHit>& type) {
    type.Field("weapons", &WeaponsHit::weapons);
}

void WeaponsHit::OnEnable() {
    const engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    const engine::GameObject* charm = scene().FindWithTag(kCharmTag);
    if (!charm) engine::Log::Warning(Describe() + ": no object tagged Charm to send the weapons to");
    for (const auto& entry : weapons) {
        engine::GameObject* weapon = entry.Get();
        if (!weapon) continue;
        // Turning and walking are independent: without an enemy the weapons still set off, and
        // without a charm they still turn.
        if (enemy) weapon->transform().LookAt(enemy->transform().position());
        auto* agent = weapon->GetComponent<engine::NavMeshAgent>();
        if (agent && charm) agent->SetDestination(charm->transform().position());
    }
}

}  // namespace game
