/*
 * Asks the engine for its publisher module once, when the component starts, and makes two calls on
 * it; an absent module costs a warning and nothing more.
 */
#include "game/core/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/PublisherServices.h"

namespace game {

void GameScene::Reflect(engine::TypeBuilder<GameScene>&) {}

void GameScene::Start() {
    auto* publisher = engine().GetModule<engine::PublisherServices>();
    if (!publisher) {
        engine::Log::Warning(Describe() + ": no publisher services to hide the loading panel of");
        return;
    }
    publisher->HideLoadingPanel();
    publisher->SetOnScreenLogEnabled(false);
}

}  // namespace game
