/*
 * Picks one of four door lists by the stored level and marks each DoorManual found in it as
 * closed, once, at creation. The episode is tested first, so outside episode 1 the stored level is
 * not read.
 */
#include "game/player/LevelBoundedArea.h"

#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/DoorManual.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void LevelBoundedArea::Reflect(engine::TypeBuilder<LevelBoundedArea>& type) {
    type.Field("doorsGameObjects", &LevelBoundedArea::doorsGameObjects)
        .Field("doorsGameObjects2", &LevelBoundedArea::doorsGameObjects2)
        .Field("doorsGameObjects3", &LevelBoundedArea::doorsGameObjects3)
        .Field("doorsGameObjects4", &LevelBoundedArea::doorsGameObjects4);
}

void LevelBoundedArea::Awake() {
    if (Constant::CurrEP != 1) return;
    const std::vector<engine::Handle<engine::GameObject>>* doors = nullptr;
    switch (PreferenceManager::getCurrentLevel()) {
        case 1:
            doors = &doorsGameObjects;
            break;
        case 2:
            doors = &doorsGameObjects2;
            break;
        case 3:
            doors = &doorsGameObjects3;
            break;
        case 4:
            doors = &doorsGameObjects4;
            break;
        // Returning here keeps doors from being null at the loop below; level 5, for example,
        // locks nothing.
        default:
            return;
    }
    for (const auto& handle : *doors) {
        // An empty handle or an object without a DoorManual is skipped, and the rest of the list
        // is still processed.
        engine::GameObject* door = handle.Get();
        if (auto* manual = door ? door->GetComponent<DoorManual>() : nullptr) manual->isClosedDoor = true;
    }
}

}  // namespace game
