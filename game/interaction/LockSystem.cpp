/*
 * Switches on a random subset of the linked lock objects at start, each by its own draw.
 */
#include "game/interaction/LockSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LockSystem::Reflect(engine::TypeBuilder<LockSystem>& type) { type.Field("Locks", &LockSystem::Locks); }

void LockSystem::Start() {
    for (const auto& handle : Locks) {
        // An empty entry still uses up a draw.
        const int draw = engine::Random::Range(0, 100);
        engine::GameObject* lock = handle.Get();
        if (lock && draw % 3 == 0) lock->SetActive(true);
    }
}

}  // namespace game
