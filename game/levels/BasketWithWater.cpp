/*
 * Stages the basket's reaction and the level win that follows. OnInteraction runs the reaction at
 * once and schedules the win; both steps are also registered by name.
 */
#include "game/levels/BasketWithWater.h"

#include "game/enemy/ReactionSupport.h"
#include "game/player/SecondaryCam.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void BasketWithWater::Reflect(engine::TypeBuilder<BasketWithWater>& type) {
    type.Base<EnemyInteraction>()
        .Field("barrel", &BasketWithWater::barrel)
        .Field("particleEffect", &BasketWithWater::particleEffect)
        .Field("Water", &BasketWithWater::Water)
        .Method("Reaction", &BasketWithWater::Reaction)
        .Method("LevelEnd", &BasketWithWater::LevelEnd);
}

void BasketWithWater::OnInteraction() {
    Reaction();
    // The win is scheduled here and not in Reaction, so calling Reaction by itself plays the scene
    // without ending the level.
    Invoke("LevelEnd", kWinSeconds);
}

void BasketWithWater::Reaction() {
    if (engine::GameObject* view = scene().FindWithTag("SecondaryCamera")) {
        // The parent is moved rather than the camera, which keeps the camera's own local offset; a
        // camera without a parent is only resized.
        if (engine::GameObject* holder = view->parent()) {
            const glm::vec3 at = holder->transform().position();
            holder->transform().SetPosition({at.x, kViewHeight, kViewZ});
        }
        if (auto* secondary = view->GetComponent<SecondaryCam>()) secondary->resize();
    }
    if (engine::GameObject* tipped = barrel.Get()) {
        glm::vec3 angles = tipped->transform().localEulerAngles();
        // Relative to the current pose: an x of 30 becomes a target of -90, and a further call
        // tips the barrel on from wherever it stands.
        angles.x -= kTipDegrees;
        engine::Tweens::RotateToLocal(*tipped, angles, kTipSeconds);
    }
    ReactionSupport::SetShown(particleEffect, false);
    ReactionSupport::SetShown(Water, true);
}

void BasketWithWater::LevelEnd() {
    if (HUD* hud = ReactionSupport::Hud(*this)) hud->ShowLevelWin();
}

}  // namespace game
