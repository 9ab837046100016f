/*
 * Switches the views in CamArray by index; empty entries are skipped.
 */
#include "game/enemy/EnemyCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void EnemyCam::Reflect(engine::TypeBuilder<EnemyCam>& type) {
    type.Field("CamArray", &EnemyCam::CamArray)
        .Method("enaableEnemyCam", &EnemyCam::enaableEnemyCam)
        .Method("disableEnemyCam", &EnemyCam::disableEnemyCam);
}

void EnemyCam::enaableEnemyCam(int id) {
    for (std::size_t i = 0; i < CamArray.size(); ++i) {
        // With four views and id 2, index 2 is shown while 0, 1 and 3 are hidden; id -1 equals no
        // index, so all four are hidden.
        if (engine::GameObject* view = CamArray[i].Get()) view->SetActive(static_cast<int>(i) == id);
    }
}

void EnemyCam::disableEnemyCam(int id) {
    if (id < 0 || id >= static_cast<int>(CamArray.size())) return;
    if (engine::GameObject* view = CamArray[static_cast<std::size_t>(id)].Get()) view->SetActive(false);
}

}  // namespace game
