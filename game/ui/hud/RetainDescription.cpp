/*
 * Ties the pause to the panel's visibility: enabling stops time and the button restarts it, while
 * the objective text is filled in once, at Start.
 */
#include "game/ui/hud/RetainDescription.h"

#include "game/core/LevelSpawner.h"
#include "game/ui/hud/AssistantText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace game {

void RetainDescription::Reflect(engine::TypeBuilder<RetainDescription>& type) {
    type.Field("DescriptionText", &RetainDescription::DescriptionText)
        .Method("ContinueBtnPressed", &RetainDescription::ContinueBtnPressed);
}

void RetainDescription::OnEnable() { engine().time().SetTimeScale(0.0f); }

void RetainDescription::Start() {
    if (engine::Text* text = DescriptionText.Get()) text->SetText(AssistantText::Objective(LevelSpawner::currentLevel));
}

void RetainDescription::ContinueBtnPressed() {
    // There is no OnDisable here, so code that hides the panel another way must restore the time
    // scale itself.
    engine().time().SetTimeScale(1.0f);
    gameObject()->SetActive(false);
}

}  // namespace game
