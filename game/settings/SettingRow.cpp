/*
 * Connects a row's two buttons and its value text to one named entry of GameSettings. The buttons
 * only step the stored value; LateUpdate reads it back each frame, so changes made elsewhere, such
 * as a reset, show up too.
 */
#include "game/settings/SettingRow.h"

#include "game/settings/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void SettingRow::Reflect(engine::TypeBuilder<SettingRow>& type) {
    type.Field("setting", &SettingRow::setting)
        .Field("valueText", &SettingRow::valueText)
        .Field("format", &SettingRow::format)
        .Field("choiceLabels", &SettingRow::choiceLabels)
        .Field("onText", &SettingRow::onText)
        .Field("offText", &SettingRow::offText)
        .Method("Decrease", &SettingRow::Decrease)
        .Method("Increase", &SettingRow::Increase);
}

// A wrong name is only logged; the row stays active and shows "?".
void SettingRow::Awake() {
    if (!GameSettings::Find(setting)) engine::Log::Error(Describe() + ": no setting named '" + setting + "'");
}

void SettingRow::LateUpdate() {
    if (engine::Text* text = valueText.Get()) text->SetText(ValueLabel());
}

void SettingRow::Decrease() { GameSettings::Step(setting, -1); }

void SettingRow::Increase() { GameSettings::Step(setting, +1); }

std::string SettingRow::ValueLabel() const {
    const SettingEntry* entry = GameSettings::Find(setting);
    if (!entry) return "?";
    const int value = GameSettings::Get(setting);
    switch (entry->kind) {
        case SettingKind::Toggle: return value != 0 ? onText : offText;
        case SettingKind::Choice: {
            // The value's position among the choices selects the label: with choices 30, 60, 120,
            // the value 60 takes label 1. A position past the last label shows the plain number.
            const auto at = std::find(entry->choices.begin(), entry->choices.end(), value) - entry->choices.begin();
            if (at < static_cast<long>(choiceLabels.size())) return choiceLabels[static_cast<std::size_t>(at)];
            return std::to_string(value);
        }
        case SettingKind::Range: break;
    }
    return engine::Localization::Substitute(format, {std::to_string(value)});
}

}  // namespace game
