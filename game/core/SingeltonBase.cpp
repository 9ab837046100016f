/*
 * Supplies names for singleton holder objects by looking the C++ type up in the engine's type
 * registry.
 */
#include "game/core/SingeltonBase.h"

#include "engine/core/TypeRegistry.h"

#include <typeindex>

namespace game {

std::string SingeltonObjectName(const std::type_info& type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(type));
    return info ? info->name : std::string("SingeltonBase");
}

}  // namespace game
