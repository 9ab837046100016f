#pragma once

#include "engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Component;
class GameObject;

enum class FieldKind { Bool, Int, Float, String, Vector, Color, Enum, List, ObjectRef, ComponentRef };

// Maps identities of a copied subtree (objects and components) to their copies.
using RefRemap = std::unordered_map<ObjectId, Object*>;

// What a field loader may ask of the scene loader.
class FieldLoadContext {
public:
    virtual ~FieldLoadContext() = default;
    // Queues a reference ("@id" or an object path) to resolve once every object exists. `assign`
    // receives the target (null for a JSON null) and returns an error text, or "" when it took it.
    virtual void DeferReference(const std::string& text,
                                std::function<std::string(GameObject* target)> assign) = 0;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::string typeName;  // for messages: "number", "text", "vector3", "enum Enemy_States", ...
    // Returns "" on success, else what was wrong with the value.
    std::function<std::string(Component&, const nlohmann::json&, FieldLoadContext&)> load;
    std::function<void(const Component& src, Component& dst, const RefRemap&)> copy;
    std::function<nlohmann::json(const Component&)> save;
};

enum class ArgKind { None, Int, Float, String, Bool };
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

// Hooks a component type implements; the engine calls only those.
enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookOnGUI = 1u << 3,
    kHookOnBecameVisible = 1u << 4,
    kHookAll = 0xFFFFFFFFu,
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    int priority = 0;  // higher runs first in every phase
    uint32_t hooks = kHookAll;
    const TypeInfo* base = nullptr;

    // Whether components of this type are also of the C++ type with that key (see TypeKeyOf):
    // 1 yes, 2 no, 0 not asked yet. Every component made from one record has the same dynamic
    // type, so one answer serves them all; GameObject's typed look-ups fill it in.
    [[nodiscard]] std::uint8_t KnownIsA(std::size_t typeKey) const {
        return typeKey < isA.size() ? isA[typeKey] : std::uint8_t{0};
    }
    void RememberIsA(std::size_t typeKey, bool answer) const {
        if (typeKey >= isA.size()) isA.resize(typeKey + 1, 0);
        isA[typeKey] = answer ? 1 : 2;
    }
    mutable std::vector<std::uint8_t> isA;

    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view methodName) const;
    // Copies every field from src to dst, remapping references inside a copied subtree.
    void CopyFields(const Component& src, Component& dst, const RefRemap& remap) const;
    // Every field's value as JSON (inspection and tests).
    [[nodiscard]] nlohmann::json SaveFields(const Component& component) const;
};

}  // namespace engine
