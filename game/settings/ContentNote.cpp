/*
 * Shows or hides its own object by one stored flag: Start reads it and Dismiss sets it.
 */
#include "game/settings/ContentNote.h"

#include "game/settings/GameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ContentNote::Reflect(engine::TypeBuilder<ContentNote>& type) { type.Method("Dismiss", &ContentNote::Dismiss); }

void ContentNote::Start() {
    if (GameSettings::IsOn(GameSettings::kContentNoteSeen)) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Log::Info(Describe() + ": content note shown");
}

void ContentNote::Dismiss() {
    // With a store bound, Set writes this flag at once, before the note disappears.
    GameSettings::Set(GameSettings::kContentNoteSeen, 1);
    gameObject()->SetActive(false);
    engine::Log::Info(Describe() + ": content note read");
}

}  // namespace game
