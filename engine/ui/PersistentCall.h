#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {

class Component;

// A listener stored with a UI event in the scene: a registered method of a target component,
// called with the authored argument (int, float, text or bool) or none. Scene files write it as
// {"target": "@id", "method": "Name", "argument": 3, "component": "TypeName"}; "component" is
// only needed when several components of the target object register that method.
struct PersistentCall {
    Handle<Component> target;
    std::string method;
    MethodArg argument;  // std::monostate: the method takes no argument (or gets the event's value)

    // Checks that `target` registers `method` with an argument kind that `argument` (or, when it
    // is empty, the event's own value of kind `eventValue`) can feed, and converts the argument to
    // that kind (an integer feeds a float method, a whole number an int one). Returns "" or what
    // is wrong.
    [[nodiscard]] static std::string Bind(const Component& target, const std::string& method, MethodArg& argument,
                                          ArgKind eventValue = ArgKind::None);
    // Calls the method; `eventValue` feeds a one-argument method that has no authored argument.
    // A destroyed target or a vanished method is skipped with a warning.
    void Invoke(const MethodArg& eventValue = {}) const;
    static void LogBindFailure(const std::string& reason);
};

}  // namespace engine
