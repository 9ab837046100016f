/*
 * Teaches the reflection system to read and write a timing set as JSON by specialising Traits.
 * Load and Save hand the members on to the Traits of their own types, and errors come back as
 * text, with an empty string for success.
 */
#pragma once

// Reflection of TransitionParams fields (a JSON object per timing set). Include from .cpp files
// only, before the Reflect function that declares such a field.

#include "game/environment/TransitionParams.h"

#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::reflect {

// C++ requires a specialisation to be declared before the first use that would instantiate the
// template, which is why the include order matters.
template <>
struct Traits<game::TransitionParams> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "timing set"; }
    static std::string Load(game::TransitionParams& out, const nlohmann::json& v, FieldLoadContext& ctx) {
        if (!v.is_object()) return "expected a timing set {duration, delay, easing}, got " + JsonTypeName(v);
        // Reset first so that omitted keys get defaults and not leftovers: loading {"delay": 0.2}
        // over a duration of 0.5 gives duration 1, delay 0.2 and Linear.
        out = game::TransitionParams{};
        for (const auto& [key, value] : v.items()) {
            std::string error;
            if (key == "duration") error = Traits<float>::Load(out.duration, value, ctx);
            else if (key == "delay") error = Traits<float>::Load(out.delay, value, ctx);
            else if (key == "easing") error = Traits<game::EaseType>::Load(out.easing, value, ctx);
            else error = "unknown key '" + key + "' (a timing set has duration, delay and easing)";
            // Stops at the first bad key and puts its name in front of the message. Keys loaded
            // before it have already been written to out, so out may be partly filled after an
            // error.
            if (!error.empty()) return key + ": " + error;
        }
        return {};
    }
    static nlohmann::json Save(const game::TransitionParams& p) {
        // Writes all three keys, defaults included, under the names Load accepts.
        return nlohmann::json{{"duration", p.duration}, {"delay", p.delay}, {"easing", Traits<game::EaseType>::Save(p.easing)}};
    }
};

}  // namespace engine::reflect
