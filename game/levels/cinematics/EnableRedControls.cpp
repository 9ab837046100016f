/*
 * Runs the switch-over as a chain of delayed calls. OnEnable starts the door tween and schedules
 * the first SwitchNextLight, which handles one light per call and schedules itself again until
 * nextLight_ reaches the end of redLights.
 */
#include "game/levels/cinematics/EnableRedControls.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <glm/vec3.hpp>

namespace game {

void EnableRedControls::Reflect(engine::TypeBuilder<EnableRedControls>& type) {
    type.Field("switchMachineDoor", &EnableRedControls::switchMachineDoor)
        .Field("redLights", &EnableRedControls::redLights)
        .Field("switchSound", &EnableRedControls::switchSound)
        .Field("millSound", &EnableRedControls::millSound)
        .Field("secondCinematic", &EnableRedControls::secondCinematic)
        .Method("SwitchNextLight", &EnableRedControls::SwitchNextLight);
}

void EnableRedControls::OnEnable() {
    if (engine::GameObject* door = switchMachineDoor.Get()) {
        engine::Tweens::RotateTo(*door, glm::vec3(0.0f, 180.0f, -90.0f), kDoorSeconds);
    }
    nextLight_ = 0;
    Invoke("SwitchNextLight", kFirstLightSeconds);
}

void EnableRedControls::SwitchNextLight() {
    if (nextLight_ < redLights.size()) {
        ReactionSupport::SetShown(redLights[nextLight_], false);
        ReactionSupport::Play(switchSound);
        ++nextLight_;
    }
    // Tested again after the increment, so the finale comes in the same call as the last light:
    // three lights go off at 1.0, 1.2 and 1.4 s, and millSound starts at 1.4 s. An empty list goes
    // straight to the finale at 1 s.
    if (nextLight_ < redLights.size()) {
        Invoke("SwitchNextLight", kLightStepSeconds);
        return;
    }
    ReactionSupport::Play(millSound);
    ReactionSupport::SetShown(secondCinematic, true);
}

}  // namespace game
