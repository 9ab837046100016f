/*
 * Switches a chosen object on or off for UI bindings, which reach Show, Hide and Toggle by the
 * names registered in Reflect.
 */
#include "engine/ui/ActiveSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void ActiveSwitch::Reflect(TypeBuilder<ActiveSwitch>& type) {
    type.Field("target", &ActiveSwitch::target)
        .Method("Show", &ActiveSwitch::Show)
        .Method("Hide", &ActiveSwitch::Hide)
        .Method("Toggle", &ActiveSwitch::Toggle);
}

GameObject* ActiveSwitch::Target() const {
    // Resolved on every call: whenever the handle yields null, the switch acts on its own object.
    GameObject* object = target.Get();
    return object ? object : gameObject();
}

void ActiveSwitch::Show() { Target()->SetActive(true); }

void ActiveSwitch::Hide() { Target()->SetActive(false); }

void ActiveSwitch::Toggle() {
    GameObject* object = Target();
    object->SetActive(!object->activeSelf());
}

}  // namespace engine
