#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The code panel of a keypad in the house (a UI object the level shows). While it shows, the
// view turns to DoorPoint and the keypad's frame (Highlighter) blinks. PasswordCheck compares the
// entered text with Password exactly: a wrong code shows Msg for 2 s and clears the entry; the
// right one plays the keypad machine's sound, swings open the door tagged "MainDoor", advances
// the instruction, removes the Blocker, gives the player the controls back and hides the panel
// for good. Cancel closes it so the keypad can be used again.
class CheckPassword final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CheckPassword>& type);

    std::string Password;
    engine::Handle<engine::Text> PasswordText;
    engine::Handle<engine::GameObject> Msg;
    engine::Handle<engine::GameObject> Blocker;
    engine::Handle<engine::GameObject> PassMachine;
    bool correct = false;
    engine::Handle<engine::GameObject> Highlighter;
    engine::Handle<engine::GameObject> DoorPoint;

    void OnEnable() override;
    void OnDisable() override;

    void PasswordCheck();
    void Cancel();
    // Invoked by name 2 s after a wrong code.
    void disableMsg();

private:
    void SetHighlight(bool on) const;
    void RestorePlayer() const;
};

}  // namespace game
