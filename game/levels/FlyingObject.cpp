/*
 * Adds a vertical bob to the spin inherited from Rotate. Start fixes the two end heights and the
 * path length; Update turns the time since startTime into a fraction of that path, and each turn
 * restarts the clock for the next leg.
 */
#include "game/levels/FlyingObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

void FlyingObject::Reflect(engine::TypeBuilder<FlyingObject>& type) {
    type.Base<Rotate>()
        .Field("moveSpeed", &FlyingObject::moveSpeed)
        .Field("move_Y_Offset", &FlyingObject::move_Y_Offset)
        .Field("moveThisObject", &FlyingObject::moveThisObject)
        .Field("pointA", &FlyingObject::pointA)
        .Field("pointB", &FlyingObject::pointB)
        .Field("reverseMove", &FlyingObject::reverseMove)
        .Field("startTime", &FlyingObject::startTime)
        .Field("journeyLength", &FlyingObject::journeyLength)
        .Field("distCovered", &FlyingObject::distCovered)
        .Field("fracJourney", &FlyingObject::fracJourney);
}

void FlyingObject::Start() {
    Rotate::Start();
    const glm::vec3 at = transform().position();
    // With a start height of 2 and an offset of 0.5, pointA lies at 2.5, pointB at 1.5, and
    // journeyLength is 1.
    pointA = at + glm::vec3(0.0f, move_Y_Offset, 0.0f);
    pointB = at - glm::vec3(0.0f, move_Y_Offset, 0.0f);
    journeyLength = glm::distance(pointA, pointB);
    startTime = static_cast<float>(time().Now());
}

void FlyingObject::Update() {
    Rotate::Update();
    // Without a path to bob along (no offset) the dish only spins.
    if (!moveThisObject || journeyLength <= 0.0f) return;
    const float now = static_cast<float>(time().Now());
    distCovered = (now - startTime) * moveSpeed;
    fracJourney = distCovered / journeyLength;
    // Clamping stops a long frame from overshooting. On the path from 2.5 to 1.5 at speed 0.5, 1 s
    // gives t = 0.5 and y = 2; from 2 s on, y is 1.5.
    const float t = std::clamp(fracJourney, 0.0f, 1.0f);
    const float from = reverseMove ? pointB.y : pointA.y;
    const float to = reverseMove ? pointA.y : pointB.y;
    // Written so that t = 0 and t = 1 land exactly on the end heights.
    const float y = from * (1.0f - t) + to * t;
    // Only the height is replaced, so sideways movement from elsewhere is kept.
    glm::vec3 at = transform().position();
    at.y = y;
    transform().SetPosition(at);
    if (y == pointA.y || y == pointB.y) {
        reverseMove = !reverseMove;
        startTime = now;
    }
}

}  // namespace game
