/*
 * Runs its steps in a row each time the component is enabled, and a missing object or component
 * skips only its own step. A tagged view without a SecondaryCam is logged, while the other gaps
 * pass silently.
 */
#include "game/interaction/OpenWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "game/enemy/AlertComponent.h"
#include "game/player/SecondaryCam.h"

namespace game {

namespace {
constexpr const char* kSecondaryCameraTag = "SecondaryCamera";
constexpr const char* kAlertTag = "alert";
constexpr float kOpenWindowAlertDistance = 15.0f;
}  // namespace

void OpenWindow::Reflect(engine::TypeBuilder<OpenWindow>& type) {
    type.Field("Cover", &OpenWindow::Cover)
        .Field("light", &OpenWindow::light)
        .Field("Target", &OpenWindow::Target)
        .Field("particle", &OpenWindow::particle);
}

void OpenWindow::OnEnable() {
    if (engine::GameObject* view = scene().FindWithTag(kSecondaryCameraTag)) {
        if (auto* cam = view->GetComponent<SecondaryCam>()) {
            cam->resize();
        } else {
            engine::Log::Warning(Describe() + ": " + view->Path() + " has no SecondaryCam to resize");
        }
    }
    if (engine::GameObject* alertObject = scene().FindWithTag(kAlertTag)) {
        // The range is assigned and not added to, so enabling the window again leaves it at 15.
        if (auto* alert = alertObject->GetComponent<AlertComponent>()) alert->distance = kOpenWindowAlertDistance;
    }
    // Switching the animator on is all that starts the opening; no animation state or parameter is
    // set here.
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    if (engine::GameObject* sparkle = particle.Get()) sparkle->SetActive(false);
}

}  // namespace game
