/*
 * Turns enabling this component into a throw: the box leaves from the tagged rig, wherever this
 * object itself stands.
 */
#include "game/interaction/ThrowFoodBox.h"

#include "game/core/Constant.h"
#include "game/interaction/PlaceFoodBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ThrowFoodBox::Reflect(engine::TypeBuilder<ThrowFoodBox>& type) { (void)type; }

void ThrowFoodBox::OnEnable() {
    engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    // A missing rig and a rig without PlaceFoodBox both end in the warning below.
    if (auto* thrower = rig ? rig->GetComponent<PlaceFoodBox>() : nullptr) {
        thrower->ThrowBox();
    } else {
        engine::Log::Warning(Describe() + ": no PlaceFoodBox on the object tagged PlayerCam");
    }
}

}  // namespace game
