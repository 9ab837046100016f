/*
 * Shows a button inside a trigger and flips a light together with its lever. The trigger callbacks
 * and onCollection change only the button's visibility, while lightOnOff changes isOn and derives
 * both the light and the lever pose from it.
 */
#include "game/interaction/LightInteraction.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace game {

void LightInteraction::Reflect(engine::TypeBuilder<LightInteraction>& type) {
    type.Base<Collectable>()
        .Field("lights", &LightInteraction::lights)
        .Field("panel", &LightInteraction::panel)
        .Field("interactionBtn", &LightInteraction::interactionBtn)
        .Field("isOn", &LightInteraction::isOn)
        .Method("onCollection", &LightInteraction::onCollection)
        .Method("lightOnOff", &LightInteraction::lightOnOff);
}

void LightInteraction::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(true);
}

void LightInteraction::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(false);
}

void LightInteraction::onCollection() {
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(false);
}

void LightInteraction::lightOnOff() {
    // Flipped first because the light and the lever both read the new value. isOn has to start out
    // matching the light's state in the scene, otherwise the first call sets the light to the
    // state it already has.
    isOn = !isOn;
    if (engine::GameObject* lit = lights.Get()) lit->SetActive(isOn);
    if (engine::GameObject* lever = panel.Get())
        engine::Tweens::RotateToLocal(*lever, isOn ? glm::vec3(-38.0f, 0.0f, 0.0f) : glm::vec3(30.0f, 0.0f, 0.0f), 1.0f);
}

}  // namespace game
