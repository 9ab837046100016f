#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// An alternative level-button look, set each time it is shown from the stored "LevelLocked" L:
// below L the unlocked-state object shows and the label is black in the normal style; at L the
// object is hidden and the label black and bold; above L the button keeps its authored look.
// lockSprite and UnlockSprite are scene data that nothing reads.
class ButtonLocStateManagement final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonLocStateManagement>& type);

    int index = 0;
    engine::Handle<engine::Text> label;
    engine::Handle<engine::GameObject> unlockedState;
    engine::Sprite lockSprite;
    engine::Sprite UnlockSprite;

    void OnEnable() override;
};

}  // namespace game
