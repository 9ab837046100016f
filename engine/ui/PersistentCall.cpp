/*
 * Checks a listener when it is bound, then looks its method up again by name on each call. Bind
 * reports a failure as text for its caller, while Invoke logs a warning and skips the call.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

// Relies on the ArgKind values having the same order as the alternatives of MethodArg.
ArgKind KindOf(const MethodArg& arg) { return static_cast<ArgKind>(arg.index()); }

// Converts `arg` to `kind` where that loses nothing; false when it cannot.
bool Coerce(MethodArg& arg, ArgKind kind) {
    const ArgKind have = KindOf(arg);
    if (have == kind) return true;
    if (kind == ArgKind::Float && have == ArgKind::Int) {
        arg = static_cast<float>(std::get<int>(arg));
        return true;
    }
    if (kind == ArgKind::Int && have == ArgKind::Float) {
        const float f = std::get<float>(arg);
        // 3.0 becomes 3, while 3.5 is refused and the argument stays as it was.
        if (f != std::floor(f)) return false;
        arg = static_cast<int>(f);
        return true;
    }
    return false;
}

}  // namespace

std::string PersistentCall::Bind(const Component& target, const std::string& method, MethodArg& argument,
                                 ArgKind eventValue) {
    const TypeInfo* type = target.Type();
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) return target.Describe() + " has no registered method '" + method + "'";
    if (KindOf(argument) == ArgKind::None) {
        if (info->arg == ArgKind::None || info->arg == eventValue) return {};
        // Invoke converts an int event to float. The reverse is not accepted here, because whether
        // a float is whole depends on the value sent.
        if (info->arg == ArgKind::Float && eventValue == ArgKind::Int) return {};
        return "method '" + method + "' of " + target.Describe() + " needs an argument";
    }
    if (info->arg == ArgKind::None) return "method '" + method + "' of " + target.Describe() + " takes no argument";
    // Rewrites the caller's argument in place, so that it is stored in the kind the method takes.
    if (!Coerce(argument, info->arg)) return "the argument does not fit method '" + method + "' of " + target.Describe();
    return {};
}

void PersistentCall::LogBindFailure(const std::string& reason) { Log::Warning("ui: cannot add listener: " + reason); }

void PersistentCall::Invoke(const MethodArg& eventValue) const {
    Component* component = target.Get();
    if (!component) {
        Log::Warning("ui: the target of listener '" + method + "' is gone");
        return;
    }
    const TypeInfo* type = component->Type();
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) {
        Log::Warning("ui: " + component->Describe() + " has no method '" + method + "' for a listener");
        return;
    }
    // An authored argument wins over the event's value. This is a copy because Coerce changes it,
    // and the stored call must stay as it is.
    MethodArg arg = KindOf(argument) != ArgKind::None ? argument : eventValue;
    // A method without a parameter gets an empty argument, whatever the event carries.
    if (info->arg == ArgKind::None) {
        info->call(*component, MethodArg{});
        return;
    }
    if (!Coerce(arg, info->arg)) {
        Log::Warning("ui: listener '" + method + "' of " + component->Describe() + " has no argument it can take");
        return;
    }
    info->call(*component, arg);
}

}  // namespace engine
