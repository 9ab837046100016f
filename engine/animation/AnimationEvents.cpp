/*
 * Delivers an animation event by looking its method up by name in the type information of each
 * component.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

#include <vector>

namespace engine {

bool SendAnimationEvent(GameObject& object, const std::string& method) {
    // A snapshot: the call may add or remove components.
    std::vector<Handle<Component>> components;
    for (const auto& component : object.components()) components.emplace_back(component.get());
    bool delivered = false;
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        // An earlier call in this loop may have removed this component.
        if (!component) continue;
        const TypeInfo* type = component->Type();
        const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
        // A method that takes an argument is passed over and does not count as delivered.
        if (!info || info->arg != ArgKind::None) continue;
        delivered = true;
        info->call(*component, MethodArg{});
    }
    return delivered;
}

}  // namespace engine
