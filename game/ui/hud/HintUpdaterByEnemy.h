#pragma once

#include "game/ui/hud/HintUpdater.h"

namespace game {

// The instruction-bar step of HintUpdater, marked when a collider tagged "Enemy" enters.
class HintUpdaterByEnemy final : public HintUpdater {
public:
    static void Reflect(engine::TypeBuilder<HintUpdaterByEnemy>& type);

protected:
    [[nodiscard]] const char* EnteringTag() const override;
};

}  // namespace game
