#pragma once

// Reflection support for UI value types: Sprite fields (a sprite name in scene files) and
// UiEvent fields (a list of persistent calls). Include from .cpp files only, before the Reflect
// function that declares such a field.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace engine::reflect {

template <>
struct Traits<Sprite> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string Name() { return "sprite name"; }
    static std::string Load(Sprite& out, const nlohmann::json& v, FieldLoadContext&) {
        if (!v.is_string()) return "expected a sprite name, got " + JsonTypeName(v);
        std::string error = CheckContentPath(v.get_ref<const std::string&>());
        if (!error.empty()) return error;
        out = Sprite::Named(v.get<std::string>());
        return {};
    }
    static nlohmann::json Save(const Sprite& s) { return s.name; }
};

// Loads one persistent call; its target resolves once every object exists.
std::string LoadPersistentCall(PersistentCall& slot, const nlohmann::json& v, FieldLoadContext& ctx, ArgKind eventValue);
nlohmann::json SavePersistentCall(const PersistentCall& call);
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const RefRemap& remap);

template <class... A>
struct Traits<UiEvent<A...>> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "list of listeners"; }
    static std::string Load(UiEvent<A...>& out, const nlohmann::json& v, FieldLoadContext& ctx) {
        if (!v.is_array()) return "expected a list of listeners, got " + JsonTypeName(v);
        out.persistentCalls.clear();
        out.persistentCalls.resize(v.size());  // sized first: deferred targets keep element addresses
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string error = LoadPersistentCall(out.persistentCalls[i], v[i], ctx, UiEvent<A...>::ValueKind());
            if (!error.empty()) return "listener " + std::to_string(i) + ": " + error;
        }
        return {};
    }
    static nlohmann::json Save(const UiEvent<A...>& e) {
        nlohmann::json a = nlohmann::json::array();
        for (const PersistentCall& call : e.persistentCalls) a.push_back(SavePersistentCall(call));
        return a;
    }
};

// Copies of an object tree point their calls into the copy.
template <>
inline void RemapValue<UiEvent<>>(UiEvent<>& value, const RefRemap& remap) {
    RemapPersistentCalls(value.persistentCalls, remap);
}
template <>
inline void RemapValue<UiEvent<float>>(UiEvent<float>& value, const RefRemap& remap) {
    RemapPersistentCalls(value.persistentCalls, remap);
}
template <>
inline void RemapValue<UiEvent<glm::vec2>>(UiEvent<glm::vec2>& value, const RefRemap& remap) {
    RemapPersistentCalls(value.persistentCalls, remap);
}

}  // namespace engine::reflect
