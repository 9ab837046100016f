/*
 * Being enabled triggers everything here: the enemy's patrol is looked up afresh, sent running to
 * the way point, and the local sound is played. Nothing is kept between enables.
 */
#include "game/enemy/PlayMusicAndDistract.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kRunSpeed = 2.0f;
}

void PlayMusicAndDistract::Reflect(engine::TypeBuilder<PlayMusicAndDistract>& type) {
    type.Field("distractedWayPoints", &PlayMusicAndDistract::distractedWayPoints);
}

void PlayMusicAndDistract::OnEnable() {
    const LevelSpawner* spawner = scene().FindObjectOfType<LevelSpawner>();
    engine::GameObject* enemy = spawner ? spawner->scaryChild.Get() : nullptr;
    // The tag search also covers a spawner that exists but whose scaryChild is empty.
    if (!enemy) enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    WayPointMovement* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    const WayPoint* point = distractedWayPoints.Get();
    // Either lookup failing, the enemy or its patrol component, ends up here as a null patrol.
    if (!patrol) {
        engine::Log::Warning(Describe() + ": no enemy patrol (the level spawner's scaryChild, else the object tagged Enemy) to distract");
    } else if (!point) {
        engine::Log::Warning(Describe() + ": distractedWayPoints is not set");
    } else {
        patrol->Distract(point->transform().position(), Enemy_States::Run, kRunSpeed);
    }
    // Outside the checks above, so the sound plays even when no enemy could be sent.
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
