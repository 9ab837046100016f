/*
 * Gathers the null-tolerant steps that the screens and triggers share. Objects are looked up by
 * tag at the time of each call and nothing is kept between calls, so the class has no state.
 * FadeInOverlay is the one step that spans frames; it and HideOverlay form a pair, one bringing
 * the overlay up and the other returning it to hidden and transparent.
 */
#include "game/ui/menus/ScreenSupport.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace game {

void ScreenSupport::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ScreenSupport::SetShownAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) SetShown(object, shown);
}

std::vector<engine::Handle<engine::GameObject>> ScreenSupport::FindTagged(const engine::Scene& scene,
                                                                          std::string_view tag) {
    std::vector<engine::Handle<engine::GameObject>> found;
    for (engine::GameObject* object : scene.FindGameObjectsWithTag(tag)) found.emplace_back(object);
    return found;
}

void ScreenSupport::SwitchOffDangerSound(const engine::Scene& scene) {
    engine::GameObject* danger = scene.FindWithTag(kDangerSoundTag);
    if (!danger) return;
    // Disables the source component only; the tagged object itself is left active.
    if (auto* source = danger->GetComponent<engine::AudioSource>()) source->SetEnabled(false);
}

void ScreenSupport::SetSourceVolume(engine::GameObject* object, float volume) {
    if (!object) return;
    if (auto* source = object->GetComponent<engine::AudioSource>()) source->SetVolume(volume);
}

void ScreenSupport::SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    image->color.a = alpha;
}

HUD* ScreenSupport::FindHud(const engine::Scene& scene) {
    engine::GameObject* hudObject = scene.FindWithTag(Constant::TAG::HUD);
    // Null covers both cases, no tagged object and a tagged object without a HUD component.
    return hudObject ? hudObject->GetComponent<HUD>() : nullptr;
}

void ScreenSupport::ShowLevelWin(const engine::Component& requester) {
    HUD* hud = FindHud(requester.scene());
    if (!hud) {
        engine::Log::Warning(requester.Describe() + ": no HUD (object tagged HUD) to show the level win");
        return;
    }
    hud->ShowLevelWin();
}

// The handles are taken by value so that the coroutine frame holds them across suspensions; a
// reference parameter could dangle after the first wait.
engine::Task ScreenSupport::FadeInOverlay(engine::Handle<engine::Image> overlay, engine::Handle<engine::GameObject> head) {
    engine::Image* image = overlay.Get();
    // An empty overlay ends the sequence before head is touched.
    if (!image) co_return;
    image->gameObject()->SetActive(true);
    // Counted in tenths so that ten steps reach exactly 1.0 before the step that passes it.
    for (int tenths = 1; tenths <= 10; ++tenths) {
        // The handle is read again after each wait in case the image has gone; SetAlpha ignores
        // null. Step 3 gives 3 / 10 = 0.3, and ten waits of 0.1 s put head about 1 s after the
        // start.
        SetAlpha(overlay.Get(), static_cast<float>(tenths) / 10.0f);
        co_await engine::WaitSeconds(0.1f);
    }
    SetShown(head, true);
}

void ScreenSupport::HideOverlay(engine::Image* overlay) {
    if (!overlay) return;
    SetAlpha(overlay, 0.0f);
    overlay->gameObject()->SetActive(false);
}

}  // namespace game
