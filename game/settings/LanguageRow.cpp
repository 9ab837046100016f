/*
 * Shows the language in effect and steps through the available ones. The text is read back from
 * the localization module each frame, while Cycle passes its choice to GameSettings, so the row
 * keeps no state of its own.
 */
#include "game/settings/LanguageRow.h"

#include "game/settings/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void LanguageRow::Reflect(engine::TypeBuilder<LanguageRow>& type) {
    type.Field("valueText", &LanguageRow::valueText)
        .Method("Previous", &LanguageRow::Previous)
        .Method("Next", &LanguageRow::Next);
}

void LanguageRow::LateUpdate() {
    const auto* localization = engine().GetModule<engine::Localization>();
    engine::Text* text = valueText.Get();
    if (!localization || !text) return;
    if (const engine::LanguageInfo* info = localization->FindLanguage(localization->Language())) text->SetText(info->name);
}

void LanguageRow::Previous() { Cycle(-1); }

void LanguageRow::Next() { Cycle(+1); }

void LanguageRow::Cycle(int direction) {
    const auto* localization = engine().GetModule<engine::Localization>();
    if (!localization || localization->Languages().empty()) return;
    const auto& languages = localization->Languages();
    const int count = static_cast<int>(languages.size());
    // A current language missing from the list counts as the first one.
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (languages[static_cast<std::size_t>(i)].code == localization->Language()) at = i;
    // Wraps at both ends. The extra + count is needed because % keeps the sign of a negative
    // operand: with 3 languages, going back from 0 gives -1, then 2.
    const int next = ((at + direction) % count + count) % count;
    GameSettings::SetLanguage(languages[static_cast<std::size_t>(next)].code);
}

}  // namespace game
