#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The code panel's keypad: each digit button appends its digit to KeyText (the panel's entry),
// at most two digits until ResetCount; every tap clicks. Taps are ignored while the hint
// tutorial shows. The first digit hides the typing hint (PassTutorial).
class InputKey final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<InputKey>& type);

    engine::Handle<engine::Text> KeyText;
    engine::Handle<engine::GameObject> PassTutorial;
    int count = 0;

    // The entry starts empty whenever the keypad shows.
    void OnEnable() override;
    void InputNumber(int index);
    void ResetCount();
    // The panel's clear button: a fresh entry (count 0 and no digits).
    void ClearEntry();

private:
    void Click();
};

}  // namespace game
