/*
 * Runs the gauge as a repeating measurement: OnEnable schedules StartIndicator, which starts the
 * Measure loop once the object is active in the hierarchy. Each pass stores the walking distance,
 * updates the warning through the once latch and turns the needle.
 */
#include "game/enemy/WitchIndicatorManager.h"

#include "game/core/Constant.h"
#include "game/enemy/PathFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void WitchIndicatorManager::Reflect(engine::TypeBuilder<WitchIndicatorManager>& type) {
    type.Field("Rotater", &WitchIndicatorManager::Rotater)
        .Field("Enemy", &WitchIndicatorManager::Enemy)
        .Field("Alert", &WitchIndicatorManager::Alert)
        .Field("AlertIcon", &WitchIndicatorManager::AlertIcon)
        .Field("rem_distance", &WitchIndicatorManager::rem_distance)
        .Field("curr_distance", &WitchIndicatorManager::curr_distance)
        .Field("min_distance", &WitchIndicatorManager::min_distance)
        .Field("once", &WitchIndicatorManager::once)
        .Field("mPathFinder", &WitchIndicatorManager::mPathFinder)
        .Method("StartIndicator", &WitchIndicatorManager::StartIndicator);
}

void WitchIndicatorManager::OnEnable() {
    // The method is named as text here and in the retry, so renaming it means changing both
    // strings.
    if (Constant::CurrLevel >= kFirstLevel) Invoke("StartIndicator", kStartSeconds);
}

void WitchIndicatorManager::StartIndicator() {
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(Measure());
    } else {
        Invoke("StartIndicator", kRetrySeconds);
    }
}

engine::Task WitchIndicatorManager::Measure() {
    while (true) {
        UpdateIndicator();
        co_await engine::WaitSeconds(kMeasureSeconds);
    }
}

float WitchIndicatorManager::NeedleAngle(float d) const {
    // Testing min_distance also keeps the division below from dividing by zero.
    if (d >= min_distance || min_distance <= 0.0f) return kFarAngle;
    const float r = (min_distance - d) / min_distance;
    // With a range of 20, a distance of 5 gives r = 0.75 and an angle of 100 - 93.75 = 6.25
    // degrees.
    return kFarAngle - kSweepDegrees * r;
}

void WitchIndicatorManager::UpdateIndicator() {
    PathFinder* finder = mPathFinder.Get();
    const float d = finder ? finder->getWalkAbleDistance() : 0.0f;
    curr_distance = d;
    // A missing finder also reads as 0; curr_distance is already overwritten, but needle and
    // warning keep their last state.
    if (d <= 0.0f) return;
    if (d < min_distance) {
        rem_distance = min_distance - d;
        const float r = rem_distance / min_distance;
        // With a range of 20, distance 8 gives r = 0.6 and warns; exactly 10 gives 0.5 and hides
        // the sign.
        if (r > 0.5f) {
            if (!once) {
                if (engine::GameObject* icon = AlertIcon.Get()) icon->SetActive(true);
                if (engine::GameObject* sign = Alert.Get()) sign->SetActive(true);
                once = true;
            }
        } else {
            once = false;
            if (engine::GameObject* sign = Alert.Get()) sign->SetActive(false);
            if (engine::GameObject* icon = AlertIcon.Get()) icon->SetActive(false);
        }
    }
    if (engine::GameObject* needle = Rotater.Get())
        needle->transform().SetLocalEulerAngles({0.0f, 0.0f, NeedleAngle(d)});
}

}  // namespace game
