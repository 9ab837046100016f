/*
 * Spawns a fresh copy of the template on each call, so the same FoodBox serves any number of
 * throws.
 */
#include "game/interaction/PlaceFoodBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void PlaceFoodBox::Reflect(engine::TypeBuilder<PlaceFoodBox>& type) {
    type.Field("FoodBox", &PlaceFoodBox::FoodBox).Method("ThrowBox", &PlaceFoodBox::ThrowBox);
}

void PlaceFoodBox::ThrowBox() {
    const engine::GameObject* box = FoodBox.Get();
    if (!box) {
        engine::Log::Warning(Describe() + ": no FoodBox template to throw");
        return;
    }
    engine::GameObject* thrown = scene().Instantiate(*box, transform().position(), transform().rotation());
    // The push follows the rig's forward direction at the moment of the throw. A copy without a
    // Rigidbody still appears and is logged, but gets no push.
    if (auto* body = thrown->GetComponent<engine::Rigidbody>()) body->AddForce(transform().forward() * 1000.0f);
    engine::Log::Info(Describe() + ": food box thrown");
}

}  // namespace game
