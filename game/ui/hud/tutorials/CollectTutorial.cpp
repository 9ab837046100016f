/*
 * Wraps the ordinary pick-up of ToolCollection in a freeze: entering the zone stops the player,
 * and the interaction gives control back. The two halves must stay paired, since nothing else here
 * restores the player.
 */
#include "game/ui/hud/tutorials/CollectTutorial.h"

#include "game/core/Constant.h"
#include "game/interaction/ViewTurn.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kGrownZoneSide = 15.0f;
constexpr float kViewTurnSeconds = 1.0f;
}  // namespace

void CollectTutorial::Reflect(engine::TypeBuilder<CollectTutorial>& type) { type.Base<ToolCollection>(); }

void CollectTutorial::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    engine::Log::Info("watching");
    EnterZone(other);
    TutorialSupport::StopPlayer(*this);
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) {
        box->SetSize({kGrownZoneSide, kGrownZoneSide, kGrownZoneSide});
    }
    engine::GameObject* rig = other.gameObject();
    // With no tool set the view is not turned, but the player is frozen all the same until
    // onInteraction.
    if (const engine::GameObject* tool = mObject.Get()) {
        TurnToward(*rig, rig->transform().position(), tool->transform().position(), kViewTurnSeconds);
    }
}

void CollectTutorial::onInteraction() {
    // The restore follows the base pick-up unconditionally, whatever that call did.
    ToolCollection::onInteraction();
    TutorialSupport::RestorePlayer(*this);
}

}  // namespace game
