/*
 * Turns the arrival of an object named "Neighbor" into a delayed level win. Awake looks up the
 * chandelier's body and the HUD by tag, the trigger handler releases the body, and a timed call by
 * name then reaches the HUD through ShowLevelWin.
 */
#include "game/player/Gravity.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Gravity::Reflect(engine::TypeBuilder<Gravity>& type) {
    type.Field("cat", &Gravity::cat)
        .Field("point", &Gravity::point)
        .Field("chandler", &Gravity::chandler)
        .Field("mhud", &Gravity::mhud)
        .Method("ShowLevelWin", &Gravity::ShowLevelWin);
}

void Gravity::Awake() {
    if (engine::GameObject* chandelier = scene().FindWithTag("Chandler")) chandler = chandelier->GetComponent<engine::Rigidbody>();
    if (engine::GameObject* hud = scene().FindWithTag(Constant::TAG::HUD)) mhud = hud->GetComponent<HUD>();
}

void Gravity::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name() != "Neighbor") return;
    engine::GameObject* toy = cat.Get();
    // The toy's own active flag is read, so an unset or switched-off toy leaves the trap unsprung.
    if (!toy || !toy->activeSelf()) return;
    if (engine::GameObject* mark = point.Get()) mark->SetActive(false);
    if (engine::Rigidbody* body = chandler.Get()) body->SetUseGravity(true);
    // The string has to stay equal to the name registered in Reflect.
    Invoke("ShowLevelWin", 3.0f);
}

void Gravity::ShowLevelWin() {
    if (HUD* hud = mhud.Get()) hud->ShowLevelWin();
}

}  // namespace game
