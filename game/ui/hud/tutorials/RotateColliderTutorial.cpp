/*
 * Ends the looking step when a collider with the sight tag enters this trigger. The shared
 * TutorialSupport helpers move the HUD on and stop the player, finding both through this
 * component's scene.
 */
#include "game/ui/hud/tutorials/RotateColliderTutorial.h"

#include "game/core/DesignEvents.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr const char* kPlayerSightTag = "PlayerSight";
}

void RotateColliderTutorial::Reflect(engine::TypeBuilder<RotateColliderTutorial>& type) {
    type.Field("Tool", &RotateColliderTutorial::Tool);
}

void RotateColliderTutorial::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kPlayerSightTag)) return;
    TutorialSupport::SetShown(Tool, true);
    TutorialSupport::AdvanceInstruction(*this);
    TutorialSupport::SendStepPair(DesignEvents::kRotateEnd, DesignEvents::kCollectionStart);
    TutorialSupport::StopPlayer(*this);
    // Comes last because hiding the parent takes this object along; a root object has no parent
    // and stays.
    if (engine::GameObject* holder = gameObject()->parent()) holder->SetActive(false);
}

}  // namespace game
