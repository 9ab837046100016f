/*
 * Takes a handle to the scene's TapdaqManager at start and copies the level from its CurrentLevel
 * callback once, so a later change of level does not reach currLevel.
 */
#include "game/ads/ShowTapdaq.h"

#include "game/ads/TapdaqManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ShowTapdaq::Reflect(engine::TypeBuilder<ShowTapdaq>& type) {
    type.Field("TagForLevelDivisibleBy6", &ShowTapdaq::TagForLevelDivisibleBy6)
        .Field("TagForLevelDivisibleBy3", &ShowTapdaq::TagForLevelDivisibleBy3)
        .Method("PHGone", &ShowTapdaq::PHGone);
}

void ShowTapdaq::Start() {
    TapdaqManager* manager = TapdaqManager::Instance(scene());
    adManager = manager;
    // Calling an empty std::function throws, hence the test; without a callback currLevel keeps
    // its 0.
    if (manager->CurrentLevel) currLevel = manager->CurrentLevel();
}

void ShowTapdaq::PHGone() { engine::Log::Info("TAPDAQ:PHGONE"); }

}  // namespace game
