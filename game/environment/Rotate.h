#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Spins its object: every frame it turns about its own axes by rotateAngle x frame time x speed.
// When it starts, startSpeed takes the configured speed; with isRandomizeSpeed the speed becomes
// a random value from 0 to startSpeed every 2 s. Others (the fan controls) write `speed`.
class Rotate : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Rotate>& type);

    glm::vec3 rotateAngle{0.0f};  // degrees per second per unit of speed
    float speed = 1.0f;
    bool isRandomizeSpeed = false;
    float startSpeed = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::Task RandomizeSpeed();
};

}  // namespace game
