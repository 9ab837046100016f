/*
 * Runs the splash scene's one-time steps in a fixed order, ending with the request to load the
 * main menu.
 */
#include "game/ui/menus/Splash.h"

#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Splash::Reflect(engine::TypeBuilder<Splash>& type) { type.Field("deletePref", &Splash::deletePref); }

void Splash::Start() {
    // Runs first, so the wipe cannot erase anything the later steps may save.
    if (deletePref) PreferenceManager::DeleteAll();
    PublisherAds::ShowNativeIconAd(engine());
    Constant::LogDesignEvent(DesignEvents::kSplash);
    engine().LoadScene(Constant::SCENE::MAIN_MENU);
}

}  // namespace game
