/*
 * Builds up a short code from button taps, with count limiting the entry and KeyText holding it. A
 * tap first passes the hint check, then may end the typing hint, then adds its digit and clicks.
 * OnEnable and ClearEntry reset both the counter and the text.
 */
#include "game/interaction/InputKey.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/SoundManager.h"
#include "game/ui/hud/HintManager.h"

#include <string>

namespace game {

namespace {
constexpr int kMaxDigits = 2;
}

void InputKey::Reflect(engine::TypeBuilder<InputKey>& type) {
    type.Field("KeyText", &InputKey::KeyText).Field("PassTutorial", &InputKey::PassTutorial).Field("count", &InputKey::count);
    type.Method("InputNumber", &InputKey::InputNumber)
        .Method("ResetCount", &InputKey::ResetCount)
        .Method("ClearEntry", &InputKey::ClearEntry);
}

void InputKey::OnEnable() {
    count = 0;
    if (engine::Text* entry = KeyText.Get()) entry->SetText("");
}

// The keypad's own AudioSource is preferred; the scene's SoundManager is the fallback, and with
// neither the tap is silent.
void InputKey::Click() {
    if (auto* own = gameObject()->GetComponent<engine::AudioSource>()) {
        own->Play();
    } else if (auto* sounds = scene().FindObjectOfType<SoundManager>()) {
        sounds->PlaySound(SoundManager::SoundEfect::CLICK);
    }
}

void InputKey::InputNumber(int index) {
    if (engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT)) {
        const auto* hints = hint->GetComponent<HintManager>();
        const engine::GameObject* tutorial = hints ? hints->TutorialHint.Get() : nullptr;
        // Leaves before the click sound and the counter, so a blocked tap has no effect at all.
        if (tutorial && tutorial->activeSelf()) return;
    }
    // Hiding the pointer also makes the event go out once, until something shows the pointer
    // again.
    if (engine::GameObject* pointer = PassTutorial.Get(); pointer && pointer->activeSelf()) {
        Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kStartEnteringPassword));
        pointer->SetActive(false);
    }
    // count counts taps, not characters, so index should be a single digit. Taps 4, 7, 1 leave
    // "47", and the third one still clicks.
    if (count < kMaxDigits) {
        if (engine::Text* entry = KeyText.Get()) entry->SetText(entry->text() + std::to_string(index));
        ++count;
    }
    Click();
}

// The digits stay in KeyText; ClearEntry empties that too.
void InputKey::ResetCount() { count = 0; }

void InputKey::ClearEntry() {
    ResetCount();
    if (engine::Text* entry = KeyText.Get()) entry->SetText("");
}

}  // namespace game
