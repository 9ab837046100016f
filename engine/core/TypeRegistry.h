#pragma once

#include "engine/core/TypeInfo.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// The one reflection registry: every component type declares its fields and invocable methods
// here; the scene loader, delayed calls by name, UI button bindings and tests all read it.
// Registration is explicit: apps call the engine's and the game's registration functions once.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under `name` by calling T::Reflect(TypeBuilder<T>&). Registering the same type
    // again returns the existing entry.
    template <class T>
    const TypeInfo& Add(const std::string& name);

    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(const std::type_index& type) const;
    [[nodiscard]] std::vector<std::string> TypeNames() const;

    // Enum value names, shared by every field of that enum type.
    template <class E>
    void AddEnum(const std::string& enumName, std::vector<std::pair<std::string, int>> values) {
        enums_[std::type_index(typeid(E))] = EnumInfo{enumName, std::move(values)};
    }
    struct EnumInfo {
        std::string name;
        std::vector<std::pair<std::string, int>> values;
        [[nodiscard]] std::optional<int> ValueOf(std::string_view valueName) const;
        [[nodiscard]] std::string NameOf(int value) const;
    };
    [[nodiscard]] const EnumInfo* FindEnum(const std::type_index& type) const;

private:
    TypeInfo& Insert(TypeInfo info);

    std::deque<TypeInfo> types_;  // stable addresses
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::map<std::type_index, EnumInfo> enums_;
};

}  // namespace engine

#include "engine/core/TypeBuilder.h"

namespace engine {

template <class T>
const TypeInfo& TypeRegistry::Add(const std::string& name) {
    if (const TypeInfo* existing = Find(std::type_index(typeid(T)))) return *existing;
    TypeInfo info;
    info.name = name;
    info.type = std::type_index(typeid(T));
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.hooks = HookMaskOf<T>();
    TypeBuilder<T> builder(info, *this);
    T::Reflect(builder);
    return Insert(std::move(info));
}

}  // namespace engine

namespace engine {

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo* base = registry_.Find(std::type_index(typeid(B)));
    if (!base) return *this;  // the registry logs an unregistered base when T is added
    info_.base = base;
    for (const auto& field : base->fields) reflect::PutField(info_, field);
    for (const auto& method : base->methods) AddMethod(method.name, method.arg, method.call);
    if (info_.priority == 0) info_.priority = base->priority;
    return *this;
}

}  // namespace engine
