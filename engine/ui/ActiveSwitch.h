#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
template <class T>
class TypeBuilder;

// Shows, hides or toggles an object from a UI binding (a button that opens or closes a panel).
// The object is `target`, or the switch's own object when unset.
class ActiveSwitch final : public Component {
public:
    static void Reflect(TypeBuilder<ActiveSwitch>& type);

    Handle<GameObject> target;

    void Show();
    void Hide();
    void Toggle();

private:
    [[nodiscard]] GameObject* Target() const;
};

}  // namespace engine
