/*
 * Compares the current level number with 1 at each enable and deactivates its own object on a
 * mismatch.
 */
#include "game/levels/Check.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Check::Reflect(engine::TypeBuilder<Check>&) {}

void Check::OnEnable() {
    if (Constant::CurrLevel != 1) gameObject()->SetActive(false);
}

}  // namespace game
