#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The mouse wheel and the tray actions (TrayNext / TrayPrevious: "]" "[" and a pad's RB / LB)
// move the focus over the tool tray's slots, so a slot can be chosen and pressed (A, Enter)
// without touching the screen; the digits 1-9 press their slots directly (ButtonShortcut).
class TrayShortcuts final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TrayShortcuts>& type);

    engine::Handle<engine::GameObject> tray;

    void Update() override;
};

}  // namespace game
