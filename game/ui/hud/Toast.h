#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A one-line message shown for a while. The toast created last registers itself as current;
// the static Show and Hide act on it. The toast's object must be live (kept shown at alpha 0)
// for it to register.
class Toast final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Toast>& type);

    static engine::Handle<Toast> current;

    engine::Handle<engine::Text> toast_Text;
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    // Registers as current, finds the canvas group and the text in its subtree, alpha 0.
    void Awake() override;

    // Shows MESSAGE on the current toast for HIDEDELAY seconds of game time; a newer message
    // replaces an older one and restarts the delay. Nothing without a current toast.
    static void Show(const std::string& message, float hideDelay);
    static void Hide();

    // The same on this toast.
    void ShowMessage(const std::string& message, float hideDelay);
    void HideMessage();
};

}  // namespace game
