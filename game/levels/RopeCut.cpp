/*
 * Swaps the rope for its cinematic when the event fires.
 */
#include "game/levels/RopeCut.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void RopeCut::Reflect(engine::TypeBuilder<RopeCut>& type) {
    type.Field("cinematic", &RopeCut::cinematic).Method("OnRopeCut", &RopeCut::OnRopeCut);
}

void RopeCut::OnRopeCut() {
    // A missing rope is skipped quietly, and the cinematic is still shown.
    if (engine::GameObject* rope = scene().FindWithTag("Rope")) rope->SetActive(false);
    ReactionSupport::SetShown(cinematic, true);
}

}  // namespace game
