/*
 * Turns persistent calls into JSON and back, and redirects their targets when objects are copied.
 * Loading has two stages: the text is checked and the method and argument stored at once, while
 * finding the target component and binding to it wait in a deferred reference. Errors travel as
 * text, an empty string meaning success, in both stages.
 */
#include "engine/ui/UiReflection.h"

#include "engine/core/GameObject.h"

#include <limits>

namespace engine::reflect {

// A failure can leave the slot partly filled, since the method is stored before the argument is
// checked.
std::string LoadPersistentCall(PersistentCall& slot, const nlohmann::json& v, FieldLoadContext& ctx, ArgKind eventValue) {
    if (!v.is_object()) return "expected an object, got " + JsonTypeName(v);
    for (const auto& [key, value] : v.items())
        if (key != "target" && key != "method" && key != "argument" && key != "component")
            return "unknown key '" + key + "'";
    if (!v.contains("method") || !v["method"].is_string()) return "needs a \"method\" text";
    if (!v.contains("target")) return "needs a \"target\" reference";
    std::string error = CheckReferenceText(v["target"]);
    if (!error.empty()) return "target: " + error;
    std::string component;
    if (v.contains("component")) {
        if (!v["component"].is_string()) return "\"component\" must be a type name";
        component = v["component"].get<std::string>();
    }
    slot.method = v["method"].get<std::string>();
    slot.argument = MethodArg{};
    if (v.contains("argument")) {
        const nlohmann::json& arg = v["argument"];
        if (arg.is_boolean()) {
            slot.argument = arg.get<bool>();
        } else if (arg.is_number_integer()) {
            long long number = 0;
            // int's limits are passed as the accepted range so that the cast below loses nothing.
            // A whole number such as 3 becomes an int argument, while 3.0 takes the float branch.
            error = LoadInteger(arg, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number);
            if (!error.empty()) return "argument: " + error;
            slot.argument = static_cast<int>(number);
        } else if (arg.is_number()) {
            float number = 0.0f;
            error = LoadFloat(arg, number);
            if (!error.empty()) return "argument: " + error;
            slot.argument = number;
        } else if (arg.is_string()) {
            slot.argument = arg.get<std::string>();
        } else {
            return "the argument must be a number, a text or a bool, got " + JsonTypeName(arg);
        }
    }
    // The deferred function keeps this raw address, so the slot must not move until references are
    // resolved; the owning vector must not grow in between.
    PersistentCall* call = &slot;
    ctx.DeferReference(v["target"].get<std::string>(), [call, component, eventValue](GameObject* target) -> std::string {
        if (!target) return "listener '" + call->method + "' has no target";
        Component* chosen = nullptr;
        if (!component.empty()) {
            const TypeInfo* type = Registry().Find(component);
            if (!type) return "unknown component type '" + component + "'";
            chosen = target->GetComponent(*type);
            if (!chosen) return "object " + target->Path() + " has no " + component;
        } else {
            // Without a component name, the first component in the object's order whose type has
            // the method is taken.
            for (const auto& c : target->components())
                if (c->Type() && c->Type()->FindMethod(call->method)) {
                    chosen = c.get();
                    break;
                }
            if (!chosen) return "object " + target->Path() + " has no component with method '" + call->method + "'";
        }
        std::string bindError = PersistentCall::Bind(*chosen, call->method, call->argument, eventValue);
        if (!bindError.empty()) return bindError;
        // Set after binding has succeeded, so a failed bind leaves the target as it was.
        call->target = Handle<Component>(chosen);
        return {};
    });
    return {};
}

nlohmann::json SavePersistentCall(const PersistentCall& call) {
    nlohmann::json out = nlohmann::json::object();
    const Component* target = call.target.Get();
    out["target"] = target ? nlohmann::json(target->gameObject()->Path()) : nlohmann::json(nullptr);
    if (target) out["component"] = target->TypeName();
    out["method"] = call.method;
    // An empty argument writes no "argument" key, which loading turns back into an empty
    // MethodArg. The lambda is generic, so each held type is written as its own JSON kind.
    std::visit(
        [&out](const auto& value) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) out["argument"] = value;
        },
        call.argument);
    return out;
}

void RemapPersistentCalls(std::vector<PersistentCall>& calls, const RefRemap& remap) {
    for (PersistentCall& call : calls) Traits<Handle<Component>>::Remap(call.target, remap);
}

}  // namespace engine::reflect
