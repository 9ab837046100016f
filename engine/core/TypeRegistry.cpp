/*
 * Stores the descriptions of component types and enums, and converts JSON values to C++ values and
 * back. Registration hands a finished TypeInfo to Insert, which indexes it by name and by C++
 * type; lookups return pointers into that storage. The reflect helpers read enum names from the
 * same registry, so an enum has to be added before its names can load. Loaders return an error
 * text, or an empty string on success.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    // A repeated name is logged but still stored: lookup by name then gives the newer entry, while
    // the older one stays reachable by its C++ type.
    if (auto it = byName_.find(info.name); it != byName_.end()) {
        Log::Error("reflection: type name '" + info.name + "' is registered twice");
    }
    // info is moved from here, so the lines below index through the stored entry. Growing a deque
    // at its end keeps references to existing elements valid, which the raw pointers in both maps
    // depend on.
    types_.push_back(std::move(info));
    TypeInfo& stored = types_.back();
    byName_[stored.name] = &stored;
    byType_[stored.type] = &stored;
    return stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_index& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : byName_) names.push_back(name);
    return names;
}

const TypeRegistry::EnumInfo* TypeRegistry::FindEnum(const std::type_index& type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::optional<int> TypeRegistry::EnumInfo::ValueOf(std::string_view valueName) const {
    for (const auto& [n, v] : values)
        if (n == valueName) return v;
    return std::nullopt;
}

// An unlisted value gives an empty string, which SaveEnum takes as the cue to write the number
// instead. When two names share a value, the first one listed wins.
std::string TypeRegistry::EnumInfo::NameOf(int value) const {
    for (const auto& [n, v] : values)
        if (v == value) return n;
    return {};
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const auto& method : methods)
        if (method.name == methodName) return &method;
    return nullptr;
}

void TypeInfo::CopyFields(const Component& src, Component& dst, const RefRemap& remap) const {
    for (const auto& field : fields) field.copy(src, dst, remap);
}

nlohmann::json TypeInfo::SaveFields(const Component& component) const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& field : fields) out[field.name] = field.save(component);
    return out;
}

namespace reflect {

const TypeRegistry& Registry() { return TypeRegistry::Instance(); }

std::string JsonTypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number (" + value.dump() + ")";
        case nlohmann::json::value_t::string: return "a text (" + value.dump() + ")";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

std::string EnumTypeName(const std::type_index& type) {
    const auto* info = Registry().FindEnum(type);
    return info ? info->name : std::string(type.name());
}

// Writes out only on success. An integer is accepted without consulting the registered names, so
// it loads for an unregistered enum too; text needs an entry. For CameraClear, "DepthOnly" and 2
// both give 2.
std::string LoadEnum(const std::type_index& type, const nlohmann::json& value, int& out) {
    const auto* info = Registry().FindEnum(type);
    if (value.is_number_integer()) {
        out = value.get<int>();
        return {};
    }
    if (value.is_string()) {
        if (!info) return "enum " + EnumTypeName(type) + " has no registered names";
        if (auto v = info->ValueOf(value.get<std::string>())) {
            out = *v;
            return {};
        }
        std::string known;
        for (const auto& [n, v] : info->values) known += (known.empty() ? "" : ", ") + n;
        return "unknown value " + value.dump() + " for enum " + info->name + " (known: " + known + ")";
    }
    return "expected an enum name or number, got " + JsonTypeName(value);
}

nlohmann::json SaveEnum(const std::type_index& type, int value) {
    if (const auto* info = Registry().FindEnum(type)) {
        std::string name = info->NameOf(value);
        if (!name.empty()) return name;
    }
    return value;
}

// Checks the form only: a non-empty string other than a bare "@". Whether it names an existing
// object is not decided here.
std::string CheckReferenceText(const nlohmann::json& v) {
    if (!v.is_string()) return "expected a reference (\"@id\" or an object path), got " + JsonTypeName(v);
    const std::string& text = v.get_ref<const std::string&>();
    if (text.empty() || text == "@") return "empty reference";
    return {};
}

std::string Traits<Color>::Load(Color& out, const nlohmann::json& v, FieldLoadContext&) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length check comes first because sscanf ignores trailing text: without it an
        // eight-digit colour would match the six-digit pattern and lose its alpha. "#FF8000" gives
        // 255, 128, 0 with alpha left at 255, so the result is about (1.0, 0.502, 0.0, 1.0).
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + v.dump();
        out = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return {};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha stays 1 when the list has three numbers. List components are not scaled or
        // clamped, so full intensity is 1 here, not 255.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return "expected colour components as numbers";
            c[i] = v[i].get<float>();
        }
        out = Color{c[0], c[1], c[2], c[3]};
        return {};
    }
    return "expected a colour ([r, g, b, a] or \"#RRGGBB\"), got " + JsonTypeName(v);
}

nlohmann::json Traits<Color>::Save(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace reflect
}  // namespace engine
