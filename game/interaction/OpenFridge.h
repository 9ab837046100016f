#pragma once

#include "game/interaction/DoorManual.h"

namespace game {

// The kitchen fridge's door: a DoorManual with the cake inside as scene data.
class OpenFridge final : public DoorManual {
public:
    static void Reflect(engine::TypeBuilder<OpenFridge>& type);

    engine::Handle<engine::GameObject> cake;
};

}  // namespace game
