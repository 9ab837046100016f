/*
 * Shows or hides a button on request and, independently of that, empties an image's fill in small
 * timed steps through a coroutine.
 */
#include "game/ui/hud/TestHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr float kDrainStep = 0.01f;
constexpr float kDrainSeconds = 0.01f;
// Repeated subtraction of 0.01 in floating point may leave a tiny remainder instead of zero, so
// anything up to this value counts as empty. A full image takes about 100 steps, hence at least a
// second.
constexpr float kEmpty = 0.001f;
}  // namespace

void TestHud::Reflect(engine::TypeBuilder<TestHud>& type) {
    type.Field("interactionBtn", &TestHud::interactionBtn)
        .Field("filledImage", &TestHud::filledImage)
        .Method("ShowInteractionBtn", &TestHud::ShowInteractionBtn)
        .Method("HideInteractionBtn", &TestHud::HideInteractionBtn)
        .Method("ImageFilling", &TestHud::ImageFilling);
}

void TestHud::ShowInteractionBtn() {
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(true);
}

void TestHud::HideInteractionBtn() {
    if (engine::GameObject* button = interactionBtn.Get()) button->SetActive(false);
}

void TestHud::ImageFilling() { StartCoroutine(Drain()); }

engine::Task TestHud::Drain() {
    while (true) {
        // Fetched again after each wait, since the image may be gone by the time the coroutine
        // resumes.
        engine::Image* image = filledImage.Get();
        if (!image || image->fillAmount() <= kEmpty) break;
        image->SetFillAmount(image->fillAmount() - kDrainStep);
        co_await engine::WaitSeconds(kDrainSeconds);
    }
}

}  // namespace game
