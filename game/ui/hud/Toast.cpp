/*
 * Routes static calls to whichever toast registered last and shows or hides it through the canvas
 * group's alpha, leaving the object active. Hiding is a timer by method name, which each new
 * message restarts.
 */
#include "game/ui/hud/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

engine::Handle<Toast> Toast::current;

namespace {

constexpr const char* kHideMethod = "HideMessage";

// Exists for the side effect of its initializer, which registers a callback that empties the
// static handle, so current does not outlive a statics reset.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { Toast::current = {}; });
    return true;
}();

}  // namespace

void Toast::Reflect(engine::TypeBuilder<Toast>& type) {
    type.Field("toast_Text", &Toast::toast_Text)
        .Field("_canvasGroup", &Toast::_canvasGroup)
        .Method(kHideMethod, &Toast::HideMessage);
}

void Toast::Awake() {
    current = this;
    _canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    toast_Text = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.0f;
}

void Toast::Show(const std::string& message, float hideDelay) {
    Toast* toast = current.Get();
    if (!toast) {
        engine::Log::Warning("Toast: no toast in the scene to show \"" + message + "\"");
        return;
    }
    toast->ShowMessage(message, hideDelay);
}

void Toast::Hide() {
    if (Toast* toast = current.Get()) toast->HideMessage();
}

void Toast::ShowMessage(const std::string& message, float hideDelay) {
    if (engine::Text* text = toast_Text.Get()) text->SetText(message);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1.0f;
    // Without this, a message shown at 0 s for 3 s would hide one shown at 2 s after only 1 s.
    CancelInvoke(kHideMethod);
    Invoke(kHideMethod, hideDelay);
}

void Toast::HideMessage() {
    // Leaves the text and any pending timer alone; a timer that fires later just sets alpha 0
    // again.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.0f;
}

}  // namespace game
