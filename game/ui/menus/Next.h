#pragma once

#include "game/enemy/EnemyInteraction.h"

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// An enemy reaction that ends the level: when the enemy arrives, nextT is shown and the HUD shows
// the level win 20 s later.
class Next final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<Next>& type);

    static constexpr float kWinDelay = 20.0f;

    engine::Handle<engine::GameObject> nextT;

    void OnInteraction() override;
    void ShowLevelWin();  // the delayed step
};

}  // namespace game
