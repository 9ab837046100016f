/*
 * Fills a scrolling credits list once, on start, and shows or hides its window on request. Lines
 * changed after Start do not reach the text or the height.
 */
#include "game/ui/menus/CreditsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void CreditsPanel::Reflect(engine::TypeBuilder<CreditsPanel>& type) {
    type.Field("lines", &CreditsPanel::lines)
        .Field("list", &CreditsPanel::list)
        .Field("content", &CreditsPanel::content)
        .Field("window", &CreditsPanel::window)
        .Field("lineHeight", &CreditsPanel::lineHeight)
        .Method("Open", &CreditsPanel::Open)
        .Method("Close", &CreditsPanel::Close);
}

void CreditsPanel::Start() {
    std::string joined;
    for (const std::string& line : lines) {
        // The test is on the joined text, so empty lines at the very start add no break.
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    if (engine::Text* text = list.Get()) text->SetText(joined);
    // The height counts list entries, not wrapped rows: 20 lines at the default 30 give 24 * 30 =
    // 720.
    if (engine::RectTransform* rect = content.Get()) {
        // A few lines spare for long ones that wrap.
        rect->SetHeight(lineHeight * static_cast<float>(lines.size() + 4));
    }
}

void CreditsPanel::Open() {
    if (engine::GameObject* w = window.Get()) w->SetActive(true);
}

void CreditsPanel::Close() {
    if (engine::GameObject* w = window.Get()) w->SetActive(false);
}

}  // namespace game
