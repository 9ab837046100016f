/*
 * Turns its object a little each frame at a rate held in speed, which an optional coroutine keeps
 * redrawing.
 */
#include "game/environment/Rotate.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Rotate::Reflect(engine::TypeBuilder<Rotate>& type) {
    type.Field("rotateAngle", &Rotate::rotateAngle)
        .Field("speed", &Rotate::speed)
        .Field("isRandomizeSpeed", &Rotate::isRandomizeSpeed)
        .Field("startSpeed", &Rotate::startSpeed);
}

void Rotate::Start() {
    // Saved before the coroutine starts, because it is the fixed upper bound of every draw; using
    // speed itself would let the range shrink each time.
    startSpeed = speed;
    if (isRandomizeSpeed) StartCoroutine(RandomizeSpeed());
}

void Rotate::Update() { transform().Rotate(rotateAngle * (time().DeltaTime() * speed)); }

engine::Task Rotate::RandomizeSpeed() {
    // While this runs, a speed written from elsewhere lasts only until the next draw.
    while (true) {
        co_await engine::WaitSeconds(2.0f);
        speed = engine::Random::Range(0.0f, startSpeed);
    }
}

}  // namespace game
