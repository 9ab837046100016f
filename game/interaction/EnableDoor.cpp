/*
 * Shows Hand along with this object when the current level is 1; nothing here hides it again.
 */
#include "game/interaction/EnableDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"

namespace game {

void EnableDoor::Reflect(engine::TypeBuilder<EnableDoor>& type) { type.Field("Hand", &EnableDoor::Hand); }

void EnableDoor::OnEnable() {
    if (Constant::CurrLevel != 1) return;
    if (engine::GameObject* hand = Hand.Get()) hand->SetActive(true);
}

}  // namespace game
