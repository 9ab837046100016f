/*
 * Turns the enemy's arrival into a one-time reveal: the tag is checked first, then both objects
 * are shown, and the trigger retires itself last.
 */
#include "game/levels/ObjectsEnable.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/levels/LevelScriptSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void ObjectsEnable::Reflect(engine::TypeBuilder<ObjectsEnable>& type) { type.Field("Item", &ObjectsEnable::Item); }

void ObjectsEnable::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // Once the first contact has switched the object off, another one already under way must not
    // repeat the reveal.
    if (!gameObject()->activeInHierarchy()) return;  // a second contact of the same step
    ReactionSupport::SetShown(Item, true);
    (void)LevelScriptSupport::ShowFirstChildOfTagged(*this, "Charm");
    gameObject()->SetActive(false);
}

}  // namespace game
