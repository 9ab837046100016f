#pragma once

#include "game/environment/Rotate.h"

#include <glm/vec3.hpp>

namespace game {

// One flying dish: it spins as a Rotate and, while moveThisObject is set, bobs up and down
// between move_Y_Offset above and below where it started (pointA, pointB) at moveSpeed units a
// second; at either end height it turns round.
class FlyingObject final : public Rotate {
public:
    static void Reflect(engine::TypeBuilder<FlyingObject>& type);

    float moveSpeed = 0.0f;
    float move_Y_Offset = 0.0f;
    bool moveThisObject = false;
    glm::vec3 pointA{0.0f};
    glm::vec3 pointB{0.0f};
    bool reverseMove = false;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    float distCovered = 0.0f;
    float fracJourney = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
