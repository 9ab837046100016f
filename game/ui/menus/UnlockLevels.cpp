/*
 * Enters the explore episode from its menu panel, or hides that panel. Both actions are registered
 * by name in Reflect, next to the two handles they use.
 */
#include "game/ui/menus/UnlockLevels.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/ui/menus/LevelDescription.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace game {

void UnlockLevels::Reflect(engine::TypeBuilder<UnlockLevels>& type) {
    type.Field("waitingBG", &UnlockLevels::waitingBG)
        .Field("DescriptionText", &UnlockLevels::DescriptionText)
        .Method("StartExploreEpisode", &UnlockLevels::StartExploreEpisode)
        .Method("ClosePanel", &UnlockLevels::ClosePanel);
}

void UnlockLevels::StartExploreEpisode() {
    Constant::LogDesignEvent(DesignEvents::kMainMenuEpisode2);
    // Set before the load is requested, so code that starts with the gameplay scene already finds
    // episode 2.
    Constant::CurrEP = kExploreEpisode;
    if (engine::Text* text = DescriptionText.Get()) text->SetText(LevelDescription::kExploreText);
    // Either handle may be empty: the text is checked above and SetShown skips an empty object, so
    // the episode still loads.
    ScreenSupport::SetShown(waitingBG, true);
    engine().LoadScene(Constant::SCENE::GAME_PLAY);
}

void UnlockLevels::ClosePanel() { gameObject()->SetActive(false); }

}  // namespace game
