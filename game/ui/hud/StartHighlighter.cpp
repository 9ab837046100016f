/*
 * Runs one blink coroutine between a start and a stop call. StopHighlighter is the loop's
 * condition, and blink_ lets either call cancel the coroutine while it waits.
 */
#include "game/ui/hud/StartHighlighter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kBlinkSeconds = 0.3f;
}

void StartHighlighter::Reflect(engine::TypeBuilder<StartHighlighter>& type) {
    type.Field("Highlighter", &StartHighlighter::Highlighter)
        .Field("StopHighlighter", &StartHighlighter::StopHighlighter)
        .Method("StartHighlight", &StartHighlighter::StartHighlight)
        .Method("StopHighlight", &StartHighlighter::StopHighlight);
}

void StartHighlighter::StartHighlight() {
    engine::GameObject* highlight = Highlighter.Get();
    if (!highlight || highlight->activeSelf()) return;
    highlight->SetActive(true);
    // Must be cleared before the coroutine starts, because Blink tests it first and would end
    // without a single flip.
    StopHighlighter = false;
    // A start while the blink has it hidden must not add a second, out-of-step blink.
    StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink());
}

void StartHighlighter::StopHighlight() {
    if (engine::GameObject* highlight = Highlighter.Get()) highlight->SetActive(false);
    StopHighlighter = true;
    // The flag alone would be noticed only after the current wait; stopping the coroutine ends the
    // blink now.
    StopCoroutine(blink_);
    blink_ = {};
}

engine::Task StartHighlighter::Blink() {
    while (!StopHighlighter) {
        engine::GameObject* highlight = Highlighter.Get();
        if (!highlight) break;
        // The first flip hides what StartHighlight has just shown, so the blink opens with a dark
        // phase.
        highlight->SetActive(!highlight->activeSelf());
        co_await engine::WaitSeconds(kBlinkSeconds);
    }
    blink_ = {};
}

}  // namespace game
