/*
 * Holds the player back until the enemy has walked into place. Start locks the controls through
 * the HUD and keeps a handle to it, the enemy's entry begins the countdown, and ActivatePlayer
 * uses the handle to give control back.
 */
#include "game/levels/Level2PlayerActivate.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/levels/LevelScriptSupport.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace game {

void Level2PlayerActivate::Reflect(engine::TypeBuilder<Level2PlayerActivate>& type) {
    type.Field("footsteps", &Level2PlayerActivate::footsteps)
        .Field("MomHead", &Level2PlayerActivate::MomHead)
        .Method("ActivatePlayer", &Level2PlayerActivate::ActivatePlayer);
}

void Level2PlayerActivate::Start() {
    MomHead = scene().FindWithTag("MomHead");
    HUD* hud = ReactionSupport::Hud(*this);
    hud_ = hud;
    // Without a HUD the opening lock and the agent are skipped, but the trigger can still lead to
    // ActivatePlayer.
    if (!hud) return;
    hud->DisablePlayerControls();
    ReactionSupport::SetShown(hud->Hintbar, true);
    if (engine::GameObject* enemy = hud->scaryChild.Get()) {
        if (auto* agent = enemy->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(true);
    }
}

void Level2PlayerActivate::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // With its colliders off, the enemy cannot enter again and queue a second ActivatePlayer.
    for (engine::Collider* own : gameObject()->GetComponents<engine::Collider>()) own->SetEnabled(false);
    Invoke("ActivatePlayer", kActivateSeconds);
}

void Level2PlayerActivate::ActivatePlayer() {
    engine::Log::Info(Describe() + ": the player is let go");
    ReactionSupport::SetShown(footsteps, true);
    if (HUD* hud = hud_.Get()) {
        ReactionSupport::SetShown(hud->CNControlCamera, true);
        hud->EnableControls();
    }
    if (HintManager* hints = LevelScriptSupport::Hints(*this)) hints->UpdateInstruction();
    // Comes last, once the other objects have been updated, and ends this one-time opening.
    gameObject()->SetActive(false);
}

}  // namespace game
