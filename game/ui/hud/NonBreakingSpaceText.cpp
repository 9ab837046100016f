/*
 * Hooks the text's layout rebuild and rewrites the string there, so text that other code sets
 * later is converted as well.
 */
#include "game/ui/hud/NonBreakingSpaceText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void NonBreakingSpaceText::Reflect(engine::TypeBuilder<NonBreakingSpaceText>& type) {
    type.Field("mytext", &NonBreakingSpaceText::mytext).Method("SetMyText", &NonBreakingSpaceText::SetMyText);
}

void NonBreakingSpaceText::Start() {
    mytext = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* text = mytext.Get()) text->onLayoutRebuilt.Add(this, &NonBreakingSpaceText::SetMyText);
}

void NonBreakingSpaceText::SetMyText() {
    engine::Text* text = mytext.Get();
    if (!text) return;
    std::string replaced;
    for (const char c : text->text()) {
        if (c == ' ') {
            // The no-break space takes two bytes in UTF-8, so the result is built separately
            // instead of being replaced in place.
            replaced += no_breaking_space;
        } else {
            replaced += c;
        }
    }
    text->SetText(std::move(replaced));
}

}  // namespace game
