/*
 * Runs a timed pour as a chain: OnEnable starts the tilt and queues ShowSauce, which queues
 * EndPour, so the object is off again 2.0 s after activation.
 */
#include "game/levels/PourCup.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void PourCup::Reflect(engine::TypeBuilder<PourCup>& type) {
    type.Field("Particle", &PourCup::Particle)
        .Field("Sauce", &PourCup::Sauce)
        .Method("ShowSauce", &PourCup::ShowSauce)
        .Method("EndPour", &PourCup::EndPour);
}

void PourCup::OnEnable() {
    ReactionSupport::SetShown(Particle, false);
    glm::vec3 angles = transform().localEulerAngles();
    // The tilt adds to the current angle: a local x of 10 goes to 70.
    angles.x += kTipDegrees;
    engine::Tweens::RotateToLocal(*gameObject(), angles, kTipSeconds);
    // The sauce appears 0.2 s before the 0.7 s tilt ends.
    Invoke("ShowSauce", kSauceSeconds);
}

void PourCup::ShowSauce() {
    ReactionSupport::SetShown(Sauce, true);
    Invoke("EndPour", kEndSeconds);
}

void PourCup::EndPour() {
    ReactionSupport::SetShown(Sauce, false);
    gameObject()->SetActive(false);
}

}  // namespace game
