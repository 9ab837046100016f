#include "game/levels/cinematics/EnableCinematic.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void EnableCinematic::Reflect(engine::TypeBuilder<EnableCinematic>& type) {
    type.Field("Cinematic", &EnableCinematic::Cinematic).Field("Disable", &EnableCinematic::Disable);
}

void EnableCinematic::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    ReactionSupport::SetShown(Cinematic, !Disable);
}

}  // namespace game
