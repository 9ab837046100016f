#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// Turns RIG (world rotation tween, the default ease) so that its forward axis looks from FROM
// toward TO over SECONDS, upright (no roll); a point straight above or below keeps the rig's yaw.
// Nothing when the two points coincide or no tween system runs.
void TurnToward(engine::GameObject& rig, const glm::vec3& from, const glm::vec3& to, float seconds);

}  // namespace game
