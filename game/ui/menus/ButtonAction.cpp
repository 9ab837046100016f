/*
 * Passes a press on this object to the Paging component found through its parents, or logs a
 * warning when there is none.
 */
#include "game/ui/menus/ButtonAction.h"

#include "game/ui/menus/Paging.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ButtonAction::Reflect(engine::TypeBuilder<ButtonAction>& type) {
    type.Method("CallParentFunction", &ButtonAction::CallParentFunction);
}

void ButtonAction::CallParentFunction() {
    Paging* pager = gameObject()->GetComponentInParent<Paging>();
    if (!pager) {
        engine::Log::Warning(Describe() + ": no storyboard pager above this dot");
        return;
    }
    // The name is all the pager gets, so renaming the object changes what it receives.
    pager->SetButtons(gameObject()->name());
}

}  // namespace game
