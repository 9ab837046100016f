#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Blinks Highlighter: StartHighlight shows it and then flips it every 0.3 s (starting at once)
// until StopHighlight hides it. The blinking runs on this component's object, which must stay
// active while it blinks (so Highlighter should not be that object).
class StartHighlighter final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StartHighlighter>& type);

    engine::Handle<engine::GameObject> Highlighter;
    bool StopHighlighter = true;

    // Nothing when Highlighter is already shown.
    void StartHighlight();
    void StopHighlight();

private:
    engine::Task Blink();

    engine::CoroutineHandle blink_;
};

}  // namespace game
