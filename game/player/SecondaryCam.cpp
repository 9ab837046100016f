/*
 * Runs two independent coroutines: one slides the camera's viewport between two rectangles, the
 * other counts the level down to failure. resize() picks the direction and hands over to Resize,
 * which works on the shared fields StartY, Width, Height, t and continueLoop. Enabling the object
 * starts Countdown, so levelTime has to be positive before that moment.
 */
#include "game/player/SecondaryCam.h"

#include "game/core/Constant.h"
#include "game/enemy/NeighbourController.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"

#include <cmath>
#include <string>

namespace game {

void SecondaryCam::Reflect(engine::TypeBuilder<SecondaryCam>& type) {
    type.Field("isExpanded", &SecondaryCam::isExpanded)
        .Field("Cam", &SecondaryCam::Cam)
        .Field("timer", &SecondaryCam::timer)
        .Field("levelTime", &SecondaryCam::levelTime)
        .Field("max", &SecondaryCam::max)
        .Field("min", &SecondaryCam::min)
        .Field("expand", &SecondaryCam::expand)
        .Field("neighborController", &SecondaryCam::neighborController)
        .Field("StartY", &SecondaryCam::StartY)
        .Field("Width", &SecondaryCam::Width)
        .Field("Height", &SecondaryCam::Height)
        .Field("t", &SecondaryCam::t)
        .Field("continueLoop", &SecondaryCam::continueLoop)
        .Method("resize", &SecondaryCam::resize)
        .Method("setLevelTimer", &SecondaryCam::setLevelTimer);
}

void SecondaryCam::Awake() {
    if (neighborController.Get()) return;
    if (engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY))
        neighborController = enemy->GetComponent<NeighbourController>();
}

void SecondaryCam::OnEnable() {
    if (levelTime > 0) StartCoroutine(Countdown());
}

void SecondaryCam::setLevelTimer(int plevelTime) { levelTime = plevelTime; }

void SecondaryCam::resize() {
    // Set before the start, because Resize skips its loop when the flag is false, as a finished
    // resize leaves it.
    continueLoop = true;
    if (isExpanded) {
        isExpanded = false;
        if (engine::Image* image = expand.Get()) image->sprite = min;
        // The opposite resize has to stop first: both would write the same fields and pull them
        // toward different targets.
        StopCoroutine(enlarging_);
        shrinking_ = StartCoroutine(Resize(0.7f, 0.3f));
    } else {
        isExpanded = true;
        if (engine::Image* image = expand.Get()) image->sprite = max;
        StopCoroutine(shrinking_);
        enlarging_ = StartCoroutine(Resize(0.5f, 0.5f));
    }
}

engine::Task SecondaryCam::Resize(float y, float size) {
    co_await engine::WaitEndOfFrame{};
    t = 0.0f;
    while (continueLoop) {
        t += 0.5f * time().DeltaTime();
        const float f = engine::math::Clamp01(t);
        // Each step starts from the previous result: growing from 0.3 to 0.5 at 0.02 s a frame, f
        // is 0.01 then 0.02, and Width 0.302 then about 0.306.
        StartY = engine::math::Lerp(StartY, y, f);
        Width = engine::math::Lerp(Width, size, f);
        Height = engine::math::Lerp(Height, size, f);
        if (engine::Camera* camera = Cam.Get()) camera->rect = {0.0f, StartY, Width, Height};
        co_await engine::WaitEndOfFrame{};
        // Only Width is tested; once it is within 0.01 of the target, the exact rectangle is
        // written for all values.
        if (std::abs(Width - size) < 0.01f) {
            continueLoop = false;
            if (engine::Camera* camera = Cam.Get()) camera->rect = {0.0f, y, size, size};
        }
    }
}

engine::Task SecondaryCam::Countdown() {
    co_await engine::WaitSeconds(1.0f);
    while (true) {
        // With levelTime 3 the text shows 2, 1 and 0 after 2, 3 and 4 s, and this test ends the
        // run at 4 s.
        if (levelTime <= 0) {
            engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD);
            HUD* hud = hudObject ? hudObject->GetComponent<HUD>() : nullptr;
            // A missing HUD counts as not won.
            if (!(hud && hud->isLevelWon)) {
                if (NeighbourController* enemy = neighborController.Get()) enemy->onLevelFailed();
            }
            co_return;
        }
        --levelTime;
        co_await engine::WaitSeconds(1.0f);
        if (engine::Text* text = timer.Get()) text->SetText(std::to_string(levelTime));
    }
}

}  // namespace game
