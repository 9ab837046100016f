/*
 * Keeps the process-wide table of reflected component types and enums, and converts JSON values to
 * and from the C++ values of their fields. A TypeInfo is filled in first and then moved into the
 * registry, which indexes the stored record by name and by C++ type; look-ups hand out pointers to
 * that record. The loaders share one contract: an empty string means success, other text is the
 * error message, and the output is written only on success. The enum functions read the registry
 * at call time, so an enum's names take effect only once it has been added.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/TypeKey.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace engine {

// The counter lives in one non-template function, so every TypeKeyOf instantiation draws from the
// same sequence 0, 1, 2 and so on. Keys follow the order of first use and can differ between runs,
// so they must not be stored in saved data.
std::size_t detail::NextTypeKey() {
    static std::size_t next = 0;
    return next++;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    if (auto it = byName_.find(info.name); it != byName_.end()) {
        // Logging does not stop the insertion: the newer record takes over the name, while the
        // older one can still be found by its type.
        Log::Error("reflection: type name '" + info.name + "' is registered twice");
    }
    // Both maps must point at the stored element, not at the parameter. A deque keeps element
    // addresses when it grows at the end, so these pointers and the base links in other records
    // stay valid.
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

// Names come out in the map's sorted order, not in order of registration.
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

// When several names share a value, the first one listed wins. An empty result means the value has
// no name, and LoadEnum and SaveEnum both rely on that.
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
    // Starting from an explicit object makes a type without fields save as {} instead of null.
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

// Takes whole numbers in any JSON number form, so 3 and 3.0 both give 3 while 3.5 is refused.
std::string LoadInteger(const nlohmann::json& value, long long lo, long long hi, long long& out) {
    auto outside = [&] {
        return "integer " + value.dump() + " is outside the field's range " + std::to_string(lo) + ".." + std::to_string(hi);
    };
    // Must come before the signed test, because is_number_integer is also true for unsigned values
    // and reading one above the int64 maximum as signed would change its value.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // A negative hi would turn into a huge number in the cast, so it is tested first.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return outside();
        out = static_cast<long long>(u);
        return {};
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i < lo || i > hi) return outside();
        out = i;
        return {};
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) return "expected an integer, got " + JsonTypeName(value);
        // hi + 1 is exact where hi is not (the largest long long).
        if (!(d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0)) return outside();
        out = static_cast<long long>(d);
        return {};
    }
    return "expected an integer, got " + JsonTypeName(value);
}

std::string LoadDouble(const nlohmann::json& value, double& out) {
    if (!value.is_number()) return "expected a number, got " + JsonTypeName(value);
    const double d = value.get<double>();
    if (!std::isfinite(d)) return "expected a finite number";
    out = d;
    return {};
}

std::string LoadFloat(const nlohmann::json& value, float& out) {
    double d = 0.0;
    std::string error = LoadDouble(value, d);
    if (!error.empty()) return error;
    // Checked before narrowing, since converting a double beyond the float range is undefined. For
    // example, 1e39 is refused because the largest float is about 3.4e38.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return "number " + value.dump() + " is outside the range of a float";
    out = static_cast<float>(d);
    return {};
}

void PutField(TypeInfo& info, const std::string& name, FieldKind kind, std::string typeName,
              std::function<std::string(Component&, const nlohmann::json&, FieldLoadContext&)> load,
              std::function<void(const Component&, Component&, const RefRemap&)> copy,
              std::function<nlohmann::json(const Component&)> save) {
    PutField(info, FieldInfo{name, kind, std::move(typeName), std::move(load), std::move(copy), std::move(save)});
}

void PutField(TypeInfo& info, FieldInfo field) {
    for (auto& existing : info.fields)
        if (existing.name == field.name) {
            // Replacing in place keeps the field's position, so load order and copy order do not
            // shift. Base puts inherited fields through here too, so of two declarations with one
            // name the later wins.
            existing = std::move(field);
            return;
        }
    info.fields.push_back(std::move(field));
}

void PutMethod(TypeInfo& info, const std::string& name, ArgKind kind,
               std::function<void(Component&, const MethodArg&)> call) {
    // Unlike a field, a redeclared method loses its old position and moves to the end of the list.
    std::erase_if(info.methods, [&](const MethodInfo& m) { return m.name == name; });
    info.methods.push_back(MethodInfo{name, kind, std::move(call)});
}

std::string CheckContentPath(std::string_view path) {
    const std::string text(path);
    // An empty path is accepted. Leading separators of both kinds are tested on the text itself,
    // because whether a backslash counts as a separator depends on the platform.
    bool inside = text.empty() || (text.front() != '/' && text.front() != '\\');
    if (inside) {
        const std::filesystem::path p(text);
        // The root name test catches drive-relative Windows paths such as "C:a.png", which
        // is_absolute reports as relative.
        inside = !p.is_absolute() && !p.has_root_name();
        // Dot components are refused wherever they appear, so "a/../b" fails even though it would
        // resolve to "b".
        for (const auto& part : p)
            if (part == "." || part == "..") inside = false;
    }
    return inside ? std::string() : "'" + text + "' must be a path inside the content folder";
}

std::string EnumTypeName(const std::type_index& type) {
    const auto* info = Registry().FindEnum(type);
    return info ? info->name : std::string(type.name());
}

std::string LoadEnum(const std::type_index& type, const nlohmann::json& value, int& out) {
    const auto* info = Registry().FindEnum(type);
    // Also true for unsigned JSON numbers. A float such as 2.0 does not match and ends in the
    // error at the bottom.
    if (value.is_number_integer()) {
        long long number = 0;
        std::string error = LoadInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number);
        if (!error.empty()) return error;
        // Only a registered enum can reject a number here; without registered names, any value
        // that fits an int passes. With Idle = 0 and Run = 2 registered, 1 is refused and the
        // message lists both.
        if (info && info->NameOf(static_cast<int>(number)).empty()) {
            std::string known;
            for (const auto& [n, v] : info->values) known += (known.empty() ? "" : ", ") + n + " = " + std::to_string(v);
            return std::to_string(number) + " is not a value of enum " + info->name + " (known: " + known + ")";
        }
        out = static_cast<int>(number);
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
    // A value without a name, or one of an unregistered enum, is written as a plain number.
    return value;
}

// Checks only the form of the text, not whether the target exists. JSON null is refused here too,
// so a caller that accepts null must handle it before this call.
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
        // The length tests are needed because sscanf ignores whatever follows the last match and
        // would accept extra characters. "#FF8000" reads as 255, 128, 0 and gives about (1, 0.5,
        // 0), with alpha 1 from the default of 255.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + v.dump();
        out = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return {};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Preset to 1 so that a three-element list yields an opaque colour. Components are not
        // clamped to 0..1.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return "expected colour components as numbers";
            std::string error = LoadFloat(v[i], c[i]);
            if (!error.empty()) return "colour component " + std::to_string(i) + ": " + error;
        }
        out = Color{c[0], c[1], c[2], c[3]};
        return {};
    }
    return "expected a colour ([r, g, b, a] or \"#RRGGBB\"), got " + JsonTypeName(v);
}

nlohmann::json Traits<Color>::Save(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace reflect
}  // namespace engine
