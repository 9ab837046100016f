/*
 * Each tap flips myCheck and applies it to BG; BG's own state is never read, and the flag flips
 * even without BG.
 */
#include "game/environment/VisibleBG.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void VisibleBG::Reflect(engine::TypeBuilder<VisibleBG>& type) {
    type.Field("BG", &VisibleBG::BG).Field("myCheck", &VisibleBG::myCheck);
}

void VisibleBG::OnMouseDown() {
    myCheck = !myCheck;
    if (engine::GameObject* bg = BG.Get()) bg->SetActive(myCheck);
}

}  // namespace game
