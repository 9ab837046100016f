#pragma once

// Field and method registration. Included by the .cpp files that define Reflect functions.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MathUtil.h"
#include "engine/core/TypeInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class TypeRegistry;

// Which per-frame hooks (and OnBecameVisible) T overrides: a hook T does not declare has Component's member type.
template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) mask |= kHookOnGUI;
    if constexpr (!std::is_same_v<decltype(&T::OnBecameVisible), void (Component::*)()>) mask |= kHookOnBecameVisible;
    return mask;
}

namespace reflect {

std::string JsonTypeName(const nlohmann::json& value);
const TypeRegistry& Registry();
// An integer from LO to HI (an integral number written with a fraction, 3.0, counts); "" or
// what is wrong. Values out of range are refused, never wrapped.
std::string LoadInteger(const nlohmann::json& value, long long lo, long long hi, long long& out);
// A number that fits a float (the library reads numbers as doubles).
std::string LoadFloat(const nlohmann::json& value, float& out);
std::string LoadDouble(const nlohmann::json& value, double& out);
// "" for a name of a file under the content folder (relative, no "." or ".." part), else why not.
std::string CheckContentPath(std::string_view path);
// The field or method called NAME added to INFO, or put in place of one of the same name (a
// derived type redeclaring a base's). Out of line, so each field's registration is only its
// lambdas.
void PutField(TypeInfo& info, const std::string& name, FieldKind kind, std::string typeName,
              std::function<std::string(Component&, const nlohmann::json&, FieldLoadContext&)> load,
              std::function<void(const Component&, Component&, const RefRemap&)> copy,
              std::function<nlohmann::json(const Component&)> save);
void PutField(TypeInfo& info, FieldInfo field);
void PutMethod(TypeInfo& info, const std::string& name, ArgKind kind,
               std::function<void(Component&, const MethodArg&)> call);
// Enum lookup through the registry (by name or number).
std::string LoadEnum(const std::type_index& type, const nlohmann::json& value, int& out);
nlohmann::json SaveEnum(const std::type_index& type, int value);
std::string EnumTypeName(const std::type_index& type);

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
// Takes any allocator, as the list traits do, so RemapValue recognises the same vectors that can
// be registered.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// Value traits: how a C++ value type reads from and writes to JSON.
template <class V, class = void>
struct Traits;

// Strict on purpose of type: the numbers 0 and 1 are rejected, and on error `out` keeps its value.
template <>
struct Traits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string Name() { return "bool"; }
    static std::string Load(bool& out, const nlohmann::json& v, FieldLoadContext&) {
        if (!v.is_boolean()) return "expected a bool, got " + JsonTypeName(v);
        out = v.get<bool>();
        return {};
    }
    static nlohmann::json Save(const bool& v) { return v; }
};

template <class V>
struct Traits<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string Name() { return "integer"; }
    static std::string Load(V& out, const nlohmann::json& v, FieldLoadContext&) {
        constexpr long long lo = static_cast<long long>(std::numeric_limits<V>::min());
        constexpr long long hi = static_cast<unsigned long long>(std::numeric_limits<V>::max()) >
                                         static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                                     ? std::numeric_limits<long long>::max()
                                     : static_cast<long long>(std::numeric_limits<V>::max());
        long long value = 0;
        std::string error = LoadInteger(v, lo, hi, value);
        if (error.empty()) out = static_cast<V>(value);
        return error;
    }
    static nlohmann::json Save(const V& v) { return v; }
};

template <class V>
struct Traits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string Name() { return "number"; }
    static std::string Load(V& out, const nlohmann::json& v, FieldLoadContext&) {
        if constexpr (std::is_same_v<V, float>) {
            return LoadFloat(v, out);
        } else {
            double value = 0.0;
            std::string error = LoadDouble(v, value);
            if (error.empty()) out = static_cast<V>(value);
            return error;
        }
    }
    static nlohmann::json Save(const V& v) { return v; }
};

template <>
struct Traits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string Name() { return "text"; }
    static std::string Load(std::string& out, const nlohmann::json& v, FieldLoadContext&) {
        if (!v.is_string()) return "expected a text, got " + JsonTypeName(v);
        out = v.get<std::string>();
        return {};
    }
    static nlohmann::json Save(const std::string& v) { return v; }
};

template <int N>
std::string LoadFloats(float* out, const nlohmann::json& v) {
    if (!v.is_array() || v.size() != N) return "expected " + std::to_string(N) + " numbers, got " + JsonTypeName(v);
    for (int i = 0; i < N; ++i) {
        if (!v[i].is_number()) return "expected " + std::to_string(N) + " numbers, element " + std::to_string(i) + " is " + JsonTypeName(v[i]);
        std::string error = LoadFloat(v[i], out[i]);
        if (!error.empty()) return "element " + std::to_string(i) + ": " + error;
    }
    return {};
}

template <int N>
struct Traits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static constexpr FieldKind kind = FieldKind::Vector;
    static std::string Name() { return "vector" + std::to_string(N); }
    static std::string Load(V& out, const nlohmann::json& v, FieldLoadContext&) {
        // The temporary keeps the field's old value intact when a later element is bad.
        V tmp;
        std::string error = LoadFloats<N>(&tmp[0], v);
        if (error.empty()) out = tmp;
        return error;
    }
    static nlohmann::json Save(const V& v) {
        nlohmann::json a = nlohmann::json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

// Quaternions are written as Euler degrees [x, y, z].
template <>
struct Traits<glm::quat> {
    // Shares the kind of the glm vectors, because the file form is also a list of numbers.
    static constexpr FieldKind kind = FieldKind::Vector;
    static std::string Name() { return "rotation (Euler degrees)"; }
    static std::string Load(glm::quat& out, const nlohmann::json& v, FieldLoadContext&) {
        glm::vec3 e;
        std::string error = LoadFloats<3>(&e[0], v);
        if (error.empty()) out = math::EulerToQuat(e);
        return error;
    }
    static nlohmann::json Save(const glm::quat& q) {
        // Several Euler triples describe one rotation, so saved angles can differ from loaded
        // ones: 370 degrees about one axis is the same turn as 10.
        const glm::vec3 e = math::QuatToEuler(q);
        return nlohmann::json::array({e.x, e.y, e.z});
    }
};

template <>
struct Traits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static std::string Name() { return "colour"; }
    static std::string Load(Color& out, const nlohmann::json& v, FieldLoadContext&);
    static nlohmann::json Save(const Color& c);
};

template <class E>
struct Traits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static std::string Name() { return "enum " + EnumTypeName(std::type_index(typeid(E))); }
    // The value travels through an int, and the enum is assigned only when the lookup succeeded.
    static std::string Load(E& out, const nlohmann::json& v, FieldLoadContext&) {
        int value = 0;
        std::string error = LoadEnum(std::type_index(typeid(E)), v, value);
        if (error.empty()) out = static_cast<E>(value);
        return error;
    }
    static nlohmann::json Save(const E& v) { return SaveEnum(std::type_index(typeid(E)), static_cast<int>(v)); }
};

std::string CheckReferenceText(const nlohmann::json& v);

template <class T>
struct Traits<Handle<T>> {
    static constexpr FieldKind kind = std::is_same_v<T, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    static std::string Name() { return "reference"; }
    // References resolve after every object exists; `out` must stay valid until then (it is a
    // member of a component being loaded).
    static std::string Load(Handle<T>& out, const nlohmann::json& v, FieldLoadContext& ctx) {
        // Null is a valid empty reference and needs no lookup, so it is applied at once.
        if (v.is_null()) {
            out = Handle<T>();
            return {};
        }
        // Malformed text is reported here, at load time, instead of when references resolve.
        std::string error = CheckReferenceText(v);
        if (!error.empty()) return error;
        Handle<T>* slot = &out;
        // An empty result from Load means only that the text was accepted. A missing component is
        // reported by this callback when it runs.
        ctx.DeferReference(v.get<std::string>(), [slot](GameObject* target) -> std::string {
            // A null target empties the handle and counts as success.
            if (!target) {
                *slot = Handle<T>();
                return {};
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Handle<T>(target);
            } else {
                T* component = target->GetComponent<T>();
                if (!component) return "object " + target->Path() + " has no component of the referenced type";
                *slot = Handle<T>(component);
            }
            return {};
        });
        return {};
    }
    static nlohmann::json Save(const Handle<T>& h) {
        Object* target = h.Get();
        // A handle with no target is written as JSON null, which Load turns back into an empty
        // handle.
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return static_cast<GameObject*>(target)->Path();
        } else {
            // Only the owning object's path is written; loading finds the component again by its
            // type.
            return static_cast<Component*>(target)->gameObject()->Path();
        }
    }
    // Only ids present in the map are redirected. When an object is copied with its child, a
    // handle to the child moves to the child's copy, while a handle to something outside the map
    // keeps its target.
    static void Remap(Handle<T>& h, const RefRemap& remap) {
        auto it = remap.find(h.Id());
        if (it != remap.end()) h = Handle<T>(static_cast<T*>(it->second));
    }
};

template <class V, class A>
struct Traits<std::vector<V, A>> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "list of " + Traits<V>::Name(); }
    static std::string Load(std::vector<V, A>& out, const nlohmann::json& v, FieldLoadContext& ctx) {
        if (!v.is_array()) return "expected a list, got " + JsonTypeName(v);
        // Clearing first makes each element start from a fresh value, so the file's list replaces
        // the default one instead of merging with it. On a failing element the list stays partly
        // loaded.
        out.clear();
        out.resize(v.size());  // sized first: deferred references keep element addresses
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string error = Traits<V>::Load(out[i], v[i], ctx);
            // Prefixes add up in nested lists, as in "element 1: element 0: expected a number",
            // which locates the bad value.
            if (!error.empty()) return "element " + std::to_string(i) + ": " + error;
        }
        return {};
    }
    static nlohmann::json Save(const std::vector<V, A>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(Traits<V>::Save(e));
        return a;
    }
};

// Recurses through lists, including lists of lists, until it reaches handles. Other value types
// hold no references and pass unchanged.
template <class V>
void RemapValue(V& value, const RefRemap& remap) {
    if constexpr (IsHandle<V>::value) {
        Traits<V>::Remap(value, remap);
    } else if constexpr (IsVector<V>::value) {
        for (auto& element : value) RemapValue(element, remap);
    }
}

template <class V>
ArgKind ArgKindOf() {
    using D = std::decay_t<V>;
    // bool must be tested first because it also counts as integral. Enums share the Int kind, and
    // an unsupported type stops the build, since the assertion depends on D and fires only when
    // that branch is chosen.
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else static_assert(sizeof(D) == 0, "method arguments are int, float, text or bool");
}

template <class V>
std::decay_t<V> ArgValue(const MethodArg& arg) {
    using D = std::decay_t<V>;
    // The branches must match ArgKindOf: std::get throws when the argument holds another
    // alternative, so a caller has to supply the kind recorded in MethodInfo. For a string_view
    // parameter the result points into `arg`, which must outlive the call.
    if constexpr (std::is_same_v<D, bool>) return std::get<bool>(arg);
    else if constexpr (std::is_enum_v<D>) return static_cast<D>(std::get<int>(arg));
    else if constexpr (std::is_integral_v<D>) return static_cast<D>(std::get<int>(arg));
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(std::get<float>(arg));
    else return D(std::get<std::string>(arg));
}

}  // namespace reflect

// Declares the fields and invocable methods of component type T. The in-class initialisers are
// the defaults; the registry reads them from a default-constructed instance.
template <class T>
class TypeBuilder {
public:
    // Both references must outlive the builder. The closures made below capture only member
    // pointers, so they stay usable after the builder is gone.
    TypeBuilder(TypeInfo& info, TypeRegistry& registry) : info_(info), registry_(registry) {}

    // Any value type with traits: bool, integers, floats, text, glm vectors, quaternions (Euler
    // degrees in files), Color, registered enums, Handle<GameObject>, Handle<SomeComponent>, and
    // std::vector of any of those.
    template <class C, class V>
    TypeBuilder& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        reflect::PutField(
            info_, name, reflect::Traits<V>::kind, reflect::Traits<V>::Name(),
            [member](Component& c, const nlohmann::json& v, FieldLoadContext& ctx) {
                return reflect::Traits<V>::Load(static_cast<T&>(c).*member, v, ctx);
            },
            [member](const Component& src, Component& dst, const RefRemap& remap) {
                V value = static_cast<const T&>(src).*member;
                reflect::RemapValue(value, remap);
                static_cast<T&>(dst).*member = std::move(value);
            },
            [member](const Component& c) { return reflect::Traits<V>::Save(static_cast<const T&>(c).*member); });
        return *this;
    }

    // A text naming a file under the content folder (a texture, a sound): a path that leaves the
    // folder (absolute, or with a "." or ".." part) is a load error.
    template <class C>
    TypeBuilder& PathField(const std::string& name, std::string C::*member) {
        Field(name, member);
        for (auto& field : info_.fields) {
            if (field.name != name) continue;
            field.load = [load = std::move(field.load)](Component& c, const nlohmann::json& v, FieldLoadContext& ctx) {
                if (v.is_string()) {
                    std::string error = reflect::CheckContentPath(v.get_ref<const std::string&>());
                    if (!error.empty()) return error;
                }
                return load(c, v, ctx);
            };
        }
        return *this;
    }

    // Invocable by name (delayed calls, UI bindings, tests): no argument or one int, float, text
    // or bool. Private methods can be registered from inside T::Reflect.
    template <class C, class R>
    TypeBuilder& Method(const std::string& name, R (C::*method)()) {
        // The argument is ignored and any return value dropped.
        return AddMethod(name, ArgKind::None, [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); });
    }
    template <class C, class R, class A>
    TypeBuilder& Method(const std::string& name, R (C::*method)(A)) {
        // An unsupported parameter type fails to compile here, at registration.
        return AddMethod(name, reflect::ArgKindOf<A>(), [method](Component& c, const MethodArg& arg) {
            (static_cast<T&>(c).*method)(reflect::ArgValue<A>(arg));
        });
    }

    // Inherits the fields and methods of an already registered base type.
    template <class B>
    TypeBuilder& Base();

    TypeBuilder& Priority(int priority) {
        info_.priority = priority;
        return *this;
    }

private:
    TypeBuilder& AddMethod(const std::string& name, ArgKind kind, std::function<void(Component&, const MethodArg&)> call) {
        reflect::PutMethod(info_, name, kind, std::move(call));
        return *this;
    }

    TypeInfo& info_;
    TypeRegistry& registry_;
};

}  // namespace engine
