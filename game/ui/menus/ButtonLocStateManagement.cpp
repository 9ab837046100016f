/*
 * Styles a level button from the stored unlock index each time it is enabled. With the index at 4,
 * button 3 shows its unlocked object, button 4 hides it and button 5 is left alone.
 */
#include "game/ui/menus/ButtonLocStateManagement.h"

#include "game/core/PreferenceManager.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"

namespace game {

void ButtonLocStateManagement::Reflect(engine::TypeBuilder<ButtonLocStateManagement>& type) {
    type.Field("index", &ButtonLocStateManagement::index)
        .Field("label", &ButtonLocStateManagement::label)
        .Field("unlockedState", &ButtonLocStateManagement::unlockedState)
        .Field("lockSprite", &ButtonLocStateManagement::lockSprite)
        .Field("UnlockSprite", &ButtonLocStateManagement::UnlockSprite);
}

void ButtonLocStateManagement::OnEnable() {
    const int unlocked = PreferenceManager::getLevelLockingIndex();
    if (index > unlocked) return;
    ScreenSupport::SetShown(unlockedState, index < unlocked);
    if (engine::Text* text = label.Get()) {
        text->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        // Written both ways, so bold goes off again once the index has moved past this button.
        text->bold = index == unlocked;
    }
}

}  // namespace game
