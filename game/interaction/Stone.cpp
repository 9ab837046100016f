/*
 * Start sets the stone's lifetime, and until it runs out every collision with fruit gets a
 * response, not just the first.
 */
#include "game/interaction/Stone.h"

#include "game/core/Constant.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Stone::Reflect(engine::TypeBuilder<Stone>& type) { type.Method("DestroyMySelf", &Stone::DestroyMySelf); }

// The string matches the name registered in Reflect, so renaming the method means changing both.
void Stone::Start() { Invoke("DestroyMySelf", 3.0f); }

void Stone::DestroyMySelf() { scene().Destroy(*gameObject()); }

void Stone::OnCollisionEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::Fruit)) return;
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>()) sound->Play();
    // The search goes up from the struck collider, which may sit on a child of the fruit's body.
    if (auto* fruit = other.gameObject()->GetComponentInParent<engine::Rigidbody>()) fruit->SetUseGravity(true);
}

}  // namespace game
