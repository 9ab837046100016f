#pragma once

#include "game/levels/cinematics/Cinematic.h"

namespace game {

// The fruit game's opening: a simple cinematic that also allows the fruit throws (Fruits).
class startFruitCinematic final : public Cinematic {
public:
    static void Reflect(engine::TypeBuilder<startFruitCinematic>& type);

    void Start() override;
};

}  // namespace game
