#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The room camera views that follow the enemy, one per room, switched by the house's room
// triggers.
class EnemyCam final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnemyCam>& type);

    std::vector<engine::Handle<engine::GameObject>> CamArray;

    // Shows view ID and hides every other one (an ID outside the array hides them all).
    void enaableEnemyCam(int id);
    // Hides view ID only (nothing for an ID outside the array).
    void disableEnemyCam(int id);
};

}  // namespace game
