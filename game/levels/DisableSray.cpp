/*
 * OnEnable queues the switch-off by name, so the string there must match the one registered in
 * Reflect.
 */
#include "game/levels/DisableSray.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DisableSray::Reflect(engine::TypeBuilder<DisableSray>& type) { type.Method("DisableSpray", &DisableSray::DisableSpray); }

void DisableSray::OnEnable() { Invoke("DisableSpray", kSeconds); }

void DisableSray::DisableSpray() { gameObject()->SetActive(false); }

}  // namespace game
