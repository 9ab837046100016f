#pragma once

#include "engine/core/Component.h"
#include "engine/ui/VirtualPress.h"

#include <string>

namespace engine {

template <class T>
class TypeBuilder;

// Presses the on-screen button on its object when an input action (InputSystem::SetActionKeys)
// goes down: a key or a gamepad button does what a tap on the button does, and only when a tap
// would reach it (a popup over it blocks the shortcut as it blocks a finger). With hold, the
// press lasts while the action is held (a button that acts while pressed); otherwise it is a tap.
class ButtonShortcut final : public Component {
public:
    static void Reflect(TypeBuilder<ButtonShortcut>& type);

    std::string action;
    bool hold = false;

    void Update() override;
    void OnDisable() override;

private:
    VirtualPress press_;
};

}  // namespace engine
