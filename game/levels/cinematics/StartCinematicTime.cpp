/*
 * Holds back a level's start for a timed view. Awake switches off the enemies and part of the HUD
 * and queues both later steps; StartLevel then hands over to the level spawner, restores HUD
 * controls and removes the object. The HUD found in Awake is kept as a handle and checked again
 * before use.
 */
#include "game/levels/cinematics/StartCinematicTime.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/ReactionSupport.h"
#include "game/levels/cinematics/CinematicSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void StartCinematicTime::Reflect(engine::TypeBuilder<StartCinematicTime>& type) {
    type.Field("mom", &StartCinematicTime::mom)
        .Field("time", &StartCinematicTime::time)
        .Method("ShowMom", &StartCinematicTime::ShowMom)
        .Method("StartLevel", &StartCinematicTime::StartLevel);
}

void StartCinematicTime::Awake() {
    for (engine::GameObject* enemy : scene().FindGameObjectsWithTag(Constant::TAG::ENEMY)) enemy->SetActive(false);
    HUD* hud = CinematicSupport::FindHud(*this);
    hud_ = hud;
    CinematicSupport::SetHudShown(hud, false, false);
    Invoke("ShowMom", kShowSeconds);
    // Both delays count from Awake, so `time` must exceed kShowSeconds for the view to come first;
    // the default 5.0 gives it 4.5 s.
    Invoke("StartLevel", time);
}

void StartCinematicTime::ShowMom() {
    engine::Log::Info(Describe() + ": the start cinematic shows its view");
    ReactionSupport::SetShown(mom, true);
}

void StartCinematicTime::StartLevel() {
    engine::Log::Info(Describe() + ": the start cinematic ends; the enemy comes in");
    if (auto* spawner = scene().FindObjectOfType<LevelSpawner>()) {
        spawner->EnableScaryChild();
    } else {
        // A missing spawner is logged and nothing more: the HUD steps and the destruction still
        // follow.
        engine::Log::Warning(Describe() + ": no LevelSpawner to place the enemy");
    }
    if (HUD* hud = hud_.Get()) {
        hud->EnableHint();
        hud->EnablePauseBtn();
    }
    scene().Destroy(*gameObject());
}

}  // namespace game
