/*
 * Runs a box's button and its opening. The enter and exit callbacks toggle Canvas for the camera
 * rig, while Open advances the hint and then changes the box's parts, skipping a step whose object
 * or component is absent.
 */
#include "game/interaction/OpenBox.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

namespace game {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void OpenBox::Reflect(engine::TypeBuilder<OpenBox>& type) {
    type.Field("Canvas", &OpenBox::Canvas).Field("Crowbar", &OpenBox::Crowbar).Field("particle", &OpenBox::particle);
    type.Method("Open", &OpenBox::Open);
}

void OpenBox::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER_CAM)) SetShown(Canvas, true);
}

void OpenBox::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER_CAM)) SetShown(Canvas, false);
}

void OpenBox::Open() {
    if (engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT)) {
        if (auto* hints = hint->GetComponent<HintManager>()) hints->UpdateInstruction();
    }
    // The opening starts by enabling the animator, so the animator has to be disabled in the scene
    // until then.
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    SetShown(Canvas, false);
    // With its own collider off, the box no longer reacts to a later entry by showing Canvas
    // again.
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    SetShown(Crowbar, true);
    SetShown(particle, false);
}

}  // namespace game
