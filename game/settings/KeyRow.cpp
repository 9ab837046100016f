/*
 * Shows one action's keys and, after Rebind, turns the next usable key press into its binding.
 * Rebind starts the wait and tells the owning SettingsPanel, so that the back key does not close
 * it; Update polls the input system in later frames and passes keys to KeyBindings::Bind.
 * StopWaiting ends the wait on success, on escape and on disabling.
 */
#include "game/settings/KeyRow.h"

#include "game/settings/KeyBindings.h"
#include "game/settings/SettingsPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <unordered_set>

namespace game {
namespace {

constexpr const char* kPressAKey = "请按一个键……";
constexpr const char* kNoKey = "（无）";

}  // namespace

void KeyRow::Reflect(engine::TypeBuilder<KeyRow>& type) {
    type.Field("action", &KeyRow::action)
        .Field("labelText", &KeyRow::labelText)
        .Field("keyText", &KeyRow::keyText)
        .Method("Rebind", &KeyRow::Rebind);
}

void KeyRow::Awake() {
    const ActionEntry* entry = KeyBindings::Find(action);
    if (!entry || !entry->remappable) {
        engine::Log::Error(Describe() + ": no action to remap named '" + action + "'");
        return;
    }
    if (engine::Text* label = labelText.Get()) label->SetText(entry->label);
}

std::string KeyRow::KeyLabel() const {
    if (waiting_) return kPressAKey;
    std::string shown;
    // With the default keys the forward action reads "W / ↑".
    for (const std::string& key : KeyBindings::Keys(action)) shown += (shown.empty() ? "" : " / ") + KeyBindings::KeyLabel(key);
    return shown.empty() ? kNoKey : shown;
}

void KeyRow::Rebind() {
    waiting_ = true;
    waitFrom_ = time().FrameCount();
    if (SettingsPanel* panel = SettingsPanel::Of(*gameObject())) {
        panel->SetCapturing(true);
        panel->ShowWarning("");
    }
}

void KeyRow::Update() {
    // Skips the frame in which Rebind ran, so the key press that activated the button is not taken
    // as the new key.
    if (waiting_ && time().FrameCount() > waitFrom_) {
        const auto* input = engine().GetModule<engine::InputSystem>();
        for (const std::string& key : input ? input->KeysDown() : std::unordered_set<std::string>{}) {
            if (key == "escape") {
                StopWaiting();
                break;
            }
            if (key.rfind("pad ", 0) == 0) continue;
            const KeyBindings::BindResult result = KeyBindings::Bind(action, key);
            if (!result.bound) continue;  // a key that stays where it is (a tray digit)
            StopWaiting();
            // Find needs no null check here, since tookFrom is a name Bind copied from the same
            // action table.
            if (!result.tookFrom.empty())
                if (SettingsPanel* panel = SettingsPanel::Of(*gameObject()))
                    panel->WarnKeyTaken(KeyBindings::KeyLabel(key), KeyBindings::Find(result.tookFrom)->label);
            break;
        }
    }
    // Refreshed every frame, because another row or a reset can change this action's keys.
    if (engine::Text* text = keyText.Get()) text->SetText(KeyLabel());
}

void KeyRow::OnDisable() { StopWaiting(); }

void KeyRow::StopWaiting() {
    // An idle row must not touch the panel: its OnDisable would otherwise end the capture another
    // row has started.
    if (!waiting_) return;
    waiting_ = false;
    if (SettingsPanel* panel = SettingsPanel::Of(*gameObject())) panel->SetCapturing(false);
}

}  // namespace game
