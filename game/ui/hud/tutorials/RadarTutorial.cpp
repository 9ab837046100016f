/*
 * Removes the hint when the player enters its volume and resumes normal time on an exit.
 */
#include "game/ui/hud/tutorials/RadarTutorial.h"

#include "game/core/Constant.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void RadarTutorial::Reflect(engine::TypeBuilder<RadarTutorial>& type) { (void)type; }

void RadarTutorial::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) gameObject()->SetActive(false);
}

// Unlike the entry there is no tag test, and the scale becomes 1 whatever it was before.
void RadarTutorial::OnTriggerExit(engine::Collider& other) {
    (void)other;
    engine().time().SetTimeScale(1.0f);
}

}  // namespace game
