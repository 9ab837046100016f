/*
 * Rebuilds the text from Constant's static state each time the object is enabled, so CurrEP,
 * ReplayLevel and CurrLevel must be set before it is shown.
 */
#include "game/ui/menus/LevelDescription.h"

#include "game/core/Constant.h"
#include "game/ui/hud/AssistantText.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace game {

void LevelDescription::Reflect(engine::TypeBuilder<LevelDescription>& type) {
    type.Field("DescriptionText", &LevelDescription::DescriptionText);
}

std::string LevelDescription::Description() {
    // Episode 2 wins even with a replay level set.
    if (Constant::CurrEP == 2) return kExploreText;
    if (Constant::ReplayLevel > 0) return AssistantText::Objective(Constant::ReplayLevel);
    return AssistantText::Objective(Constant::CurrLevel + 1);
}

void LevelDescription::OnEnable() {
    if (engine::Text* text = DescriptionText.Get()) text->SetText(Description());
}

}  // namespace game
