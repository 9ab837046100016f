/*
 * Compares episodeNumber with the current episode once, at creation, and deactivates the object on
 * a match; otherwise the object is left untouched.
 */
#include "game/player/DiableSecondaryCam.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DiableSecondaryCam::Reflect(engine::TypeBuilder<DiableSecondaryCam>& type) {
    type.Field("episodeNumber", &DiableSecondaryCam::episodeNumber);
}

void DiableSecondaryCam::Awake() {
    if (episodeNumber == Constant::CurrEP) gameObject()->SetActive(false);
}

}  // namespace game
