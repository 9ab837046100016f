/*
 * Turns a JSON document into an AnimatorController, or into one message that names the path of the
 * first problem. Parse creates the object and lets the nested Reader fill it section by section:
 * parameters, clips, states, transitions. That order matters, because names are resolved to list
 * indices as they are read, so the lists a name refers to must already be filled. A failed check
 * returns false through Fail, and the callers hand that false straight up. The Find methods search
 * the lists by name, and the Reader also uses them to detect duplicates.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <initializer_list>

namespace engine {

namespace {

using Json = nlohmann::json;

// Stands for any source state in a transition's from field. ReadStates refuses it as a state name,
// since a transition could not tell the two apart.
constexpr std::string_view kAnyStateName = "AnyState";

std::string Describe(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// Numbers are read as doubles; a float field takes only those a float can hold.
bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()); }

// Expects an integer value. Unsigned ones are tested on their own, since a number above the signed
// 64-bit range would turn negative if read as int64 and could pass. 2147483647 fits, 2147483648
// does not.
bool FitsInt(const Json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

}  // namespace

// Reads one document; the first problem found is kept and stops the read.
class AnimatorController::Reader {
public:
    // The Reader writes straight into the controller, so after a failure that object is left half
    // filled and must be thrown away, as Parse does.
    Reader(AnimatorController& out, std::string label) : out_(out), label_(std::move(label)) {}

    bool Read(const Json& doc) {
        if (!doc.is_object()) return Fail("", "expected an object, got " + Describe(doc));
        if (!OnlyKeys(doc, "", {"parameters", "clips", "defaultState", "states", "transitions"})) return false;
        // The chain stops at the first failing section, which keeps its message from being
        // overwritten by a later one.
        return ReadParameters(doc) && ReadClips(doc) && ReadStates(doc) && ReadTransitions(doc);
    }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    // Returns false so that a check can end with 'return Fail(...)'. With label walk.json, path
    // clips[0].length and the problem 'missing', the text is 'walk.json: clips[0].length:
    // missing'.
    bool Fail(const std::string& path, const std::string& what) {
        error_ = label_ + ": " + (path.empty() ? std::string("(top level)") : path) + ": " + what;
        return false;
    }
    static std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
    static std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // Rejects misspelt keys, which would otherwise leave an optional field at its default
    // unnoticed. A 'comment' key is accepted in every object checked here, whatever its value.
    bool OnlyKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> allowed) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == "comment") continue;
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                return Fail(Join(path, it.key()), "unknown field");
        }
        return true;
    }
    // An absent optional key leaves out as it was. A present but empty text fails even when
    // optional, so callers can take an empty result to mean that the key was not given.
    bool Text(const Json& object, const std::string& path, const char* key, std::string& out, bool required) {
        if (!object.contains(key)) return required ? Fail(Join(path, key), "missing") : true;
        const Json& v = object.at(key);
        if (!v.is_string() || v.get<std::string>().empty()) return Fail(Join(path, key), "expected a non-empty text, got " + Describe(v));
        out = v.get<std::string>();
        return true;
    }
    // The minimum itself is accepted, and an absent key keeps the value already in out, so callers
    // pass in the default.
    bool Number(const Json& object, const std::string& path, const char* key, float& out, float minimum) {
        if (!object.contains(key)) return true;
        const Json& v = object.at(key);
        if (!v.is_number()) return Fail(Join(path, key), "expected a number, got " + Describe(v));
        const double d = v.get<double>();
        if (!FitsFloat(d) || d < minimum)
            return Fail(Join(path, key), "expected a number of at least " + std::to_string(minimum) + " that fits a float");
        out = static_cast<float>(d);
        return true;
    }
    bool Bool(const Json& object, const std::string& path, const char* key, bool& out) {
        if (!object.contains(key)) return true;
        const Json& v = object.at(key);
        if (!v.is_boolean()) return Fail(Join(path, key), "expected a bool, got " + Describe(v));
        out = v.get<bool>();
        return true;
    }
    // Returns true with a null list when the key is absent, which callers tell apart from an empty
    // list. The pointer refers into the document and lasts only as long as that does. The key
    // serves as the full path, since this is used for top-level lists only.
    bool List(const Json& object, const char* key, const Json*& out) {
        out = nullptr;
        if (!object.contains(key)) return true;
        const Json& v = object.at(key);
        if (!v.is_array()) return Fail(key, "expected a list, got " + Describe(v));
        out = &v;
        return true;
    }
    bool Vector(const Json& v, const std::string& path, glm::vec3& out) {
        if (!v.is_array() || v.size() != 3) return Fail(path, "expected [x, y, z], got " + Describe(v));
        for (int i = 0; i < 3; ++i) {
            if (!v[i].is_number()) return Fail(path, "expected [x, y, z], element " + std::to_string(i) + " is " + Describe(v[i]));
            const double d = v[i].get<double>();
            // Checked before narrowing, because converting a double beyond the float range is
            // undefined. On failure the earlier elements are already written to out.
            if (!FitsFloat(d)) return Fail(path, "element " + std::to_string(i) + ": " + v[i].dump() + " is outside the range of a float");
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    bool NormalisedTime(const Json& v, const std::string& path, float& out) {
        if (!v.is_number()) return Fail(path, "expected a normalised time (0..1), got " + Describe(v));
        const double d = v.get<double>();
        // Written as a negated range so that a NaN fails too; both 0 and 1 are accepted.
        if (!(d >= 0.0 && d <= 1.0)) return Fail(path, "time " + v.dump() + " is outside 0..1");
        out = static_cast<float>(d);
        return true;
    }

    // The position in this list becomes the parameter's index, which conditions store and Animator
    // uses for its own value list. The whole section may be absent.
    bool ReadParameters(const Json& doc) {
        const Json* list = nullptr;
        if (!List(doc, "parameters", list)) return false;
        if (!list) return true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& p = (*list)[i];
            const std::string path = Index("parameters", i);
            if (!p.is_object()) return Fail(path, "expected an object, got " + Describe(p));
            if (!OnlyKeys(p, path, {"name", "type", "default"})) return false;
            AnimatorParameter parameter;
            std::string type;
            if (!Text(p, path, "name", parameter.name, true) || !Text(p, path, "type", type, true)) return false;
            if (out_.FindParameter(parameter.name) >= 0) return Fail(Join(path, "name"), "parameter '" + parameter.name + "' appears twice");
            if (type == "int") {
                parameter.type = AnimatorParameterType::Int;
            } else if (type == "float") {
                parameter.type = AnimatorParameterType::Float;
            } else if (type == "bool") {
                parameter.type = AnimatorParameterType::Bool;
            } else if (type == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
            } else {
                return Fail(Join(path, "type"), "unknown type '" + type + "' (int, float, bool or trigger)");
            }
            if (p.contains("default")) {
                const Json& d = p.at("default");
                const std::string dpath = Join(path, "default");
                switch (parameter.type) {
                    case AnimatorParameterType::Int:
                        // A value written 3.0 is held as a floating-point number by the JSON
                        // library and fails here; 3 passes.
                        if (!d.is_number_integer()) return Fail(dpath, "expected an integer, got " + Describe(d));
                        if (!FitsInt(d)) return Fail(dpath, d.dump() + " is outside the range of an integer");
                        parameter.defaultInt = static_cast<int>(d.get<std::int64_t>());
                        break;
                    case AnimatorParameterType::Float:
                        if (!d.is_number()) return Fail(dpath, "expected a number, got " + Describe(d));
                        if (!FitsFloat(d.get<double>())) return Fail(dpath, d.dump() + " is outside the range of a float");
                        parameter.defaultFloat = static_cast<float>(d.get<double>());
                        break;
                    case AnimatorParameterType::Bool:
                        if (!d.is_boolean()) return Fail(dpath, "expected a bool, got " + Describe(d));
                        parameter.defaultBool = d.get<bool>();
                        break;
                    case AnimatorParameterType::Trigger:
                        return Fail(dpath, "a trigger has no default (it starts unset)");
                }
            }
            out_.parameters_.push_back(std::move(parameter));
        }
        return true;
    }

    // An absent curve stays without keys, and Animator then writes no offset for that channel. A
    // curve that is present must have at least one key.
    bool ReadCurve(const Json& clip, const std::string& clipPath, const char* key, AnimationCurve& curve) {
        if (!clip.contains(key)) return true;
        const Json& c = clip.at(key);
        const std::string path = Join(clipPath, key);
        if (!c.is_object()) return Fail(path, "expected an object with keys, got " + Describe(c));
        if (!OnlyKeys(c, path, {"interpolation", "keys"})) return false;
        std::string interpolation = "linear";
        if (!Text(c, path, "interpolation", interpolation, false)) return false;
        if (interpolation == "linear") {
            curve.interpolation = CurveInterpolation::Linear;
        } else if (interpolation == "smooth") {
            curve.interpolation = CurveInterpolation::Smooth;
        } else {
            return Fail(Join(path, "interpolation"), "unknown interpolation '" + interpolation + "' (linear or smooth)");
        }
        if (!c.contains("keys")) return Fail(Join(path, "keys"), "missing");
        const Json& keys = c.at("keys");
        if (!keys.is_array() || keys.empty()) return Fail(Join(path, "keys"), "expected a non-empty list of [t, [x, y, z]]");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Json& k = keys[i];
            const std::string kpath = Index(Join(path, "keys"), i);
            if (!k.is_array() || k.size() != 2) return Fail(kpath, "expected [t, [x, y, z]], got " + Describe(k));
            CurveKey key;
            if (!NormalisedTime(k[0], kpath, key.t) || !Vector(k[1], kpath, key.value)) return false;
            // Keys are not sorted here, so the ascending order the curve relies on must come from
            // the file. Equal times pass: 0, 0.5, 0.5 is accepted, 0, 0.5, 0.4 is not.
            if (!curve.keys.empty() && key.t < curve.keys.back().t) return Fail(kpath, "key times must not decrease");
            curve.keys.push_back(key);
        }
        return true;
    }

    bool ReadClips(const Json& doc) {
        const Json* list = nullptr;
        if (!List(doc, "clips", list)) return false;
        if (!list) return true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& c = (*list)[i];
            const std::string path = Index("clips", i);
            if (!c.is_object()) return Fail(path, "expected an object, got " + Describe(c));
            if (!OnlyKeys(c, path, {"name", "length", "loop", "position", "rotation", "events"})) return false;
            AnimationClip clip;
            if (!Text(c, path, "name", clip.name, true)) return false;
            if (out_.FindClip(clip.name) >= 0) return Fail(Join(path, "name"), "clip '" + clip.name + "' appears twice");
            if (!c.contains("length")) return Fail(Join(path, "length"), "missing");
            clip.length = 0.0f;
            if (!Number(c, path, "length", clip.length, 0.0f)) return false;
            // Tested after the conversion to float: 1e-60 passes the minimum of 0 but becomes 0 as
            // a float and is refused here. Animator divides by the length, so it must stay
            // positive.
            if (clip.length <= 0.0f) return Fail(Join(path, "length"), "must be more than 0 seconds");
            if (!Bool(c, path, "loop", clip.loop)) return false;
            if (!ReadCurve(c, path, "position", clip.position) || !ReadCurve(c, path, "rotation", clip.rotation)) return false;
            if (c.contains("events")) {
                const Json& events = c.at("events");
                const std::string epath = Join(path, "events");
                if (!events.is_array()) return Fail(epath, "expected a list, got " + Describe(events));
                for (std::size_t j = 0; j < events.size(); ++j) {
                    const Json& e = events[j];
                    const std::string ipath = Index(epath, j);
                    if (!e.is_object()) return Fail(ipath, "expected an object, got " + Describe(e));
                    if (!OnlyKeys(e, ipath, {"t", "method"})) return false;
                    AnimationEvent event;
                    if (!e.contains("t")) return Fail(Join(ipath, "t"), "missing");
                    if (!NormalisedTime(e.at("t"), Join(ipath, "t"), event.t)) return false;
                    if (!Text(e, ipath, "method", event.method, true)) return false;
                    clip.events.push_back(std::move(event));
                }
                // Events may be listed in any order in the file, but the clip keeps them
                // ascending. The sort is stable, so equal times keep file order: a at 0.8, b at
                // 0.2, c at 0.8 become b, a, c.
                std::stable_sort(clip.events.begin(), clip.events.end(),
                                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.t < b.t; });
            }
            out_.clips_.push_back(std::move(clip));
        }
        return true;
    }

    bool ReadStates(const Json& doc) {
        const Json* list = nullptr;
        if (!List(doc, "states", list)) return false;
        // A document without states is valid, but a default state or transitions would then have
        // nothing to refer to and are reported instead of ignored. Animator refuses to play such
        // an asset.
        if (!list) {
            if (doc.contains("defaultState")) return Fail("defaultState", "given without states");
            if (doc.contains("transitions")) return Fail("transitions", "given without states");
            return true;
        }
        if (list->empty()) return Fail("states", "expected at least one state");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& s = (*list)[i];
            const std::string path = Index("states", i);
            if (!s.is_object()) return Fail(path, "expected an object, got " + Describe(s));
            if (!OnlyKeys(s, path, {"name", "clip", "speed", "loop"})) return false;
            AnimatorState state;
            if (!Text(s, path, "name", state.name, true)) return false;
            if (state.name == kAnyStateName) return Fail(Join(path, "name"), "'AnyState' is reserved for transitions from any state");
            if (out_.FindState(state.name) >= 0) return Fail(Join(path, "name"), "state '" + state.name + "' appears twice");
            std::string clipName;
            if (!Text(s, path, "clip", clipName, false)) return false;
            if (!clipName.empty()) {
                state.clip = out_.FindClip(clipName);
                if (state.clip < 0) return Fail(Join(path, "clip"), "no clip named '" + clipName + "'");
                // Copied before the state's own loop key is read, so the clip's setting is the
                // default and the key overrides it: a looping clip in a state with loop false does
                // not loop there.
                state.loop = out_.clips_[state.clip].loop;
            }
            // Speed 0 is allowed and holds the state at its start; negative values are refused, so
            // state time never runs backwards.
            if (!Number(s, path, "speed", state.speed, 0.0f) || !Bool(s, path, "loop", state.loop)) return false;
            out_.states_.push_back(std::move(state));
        }
        // Read after the list, because the name can refer to a state at any position in it. When
        // it is absent, defaultState_ keeps its initial value.
        std::string defaultName;
        if (!Text(doc, "", "defaultState", defaultName, false)) return false;
        if (!defaultName.empty()) {
            out_.defaultState_ = out_.FindState(defaultName);
            if (out_.defaultState_ < 0) return Fail("defaultState", "no state named '" + defaultName + "'");
        }
        return true;
    }

    // The parameter's type decides which modes are legal and whether a value is needed, so the
    // parameter is resolved first. mode is read as optional because a trigger may omit it; for the
    // other types an empty mode ends in the error of their own branch.
    bool ReadCondition(const Json& c, const std::string& path, AnimatorCondition& condition) {
        if (!c.is_object()) return Fail(path, "expected an object, got " + Describe(c));
        if (!OnlyKeys(c, path, {"parameter", "mode", "value"})) return false;
        std::string name;
        std::string mode;
        if (!Text(c, path, "parameter", name, true) || !Text(c, path, "mode", mode, false)) return false;
        condition.parameter = out_.FindParameter(name);
        if (condition.parameter < 0) return Fail(Join(path, "parameter"), "no parameter named '" + name + "'");
        const AnimatorParameterType type = out_.parameters_[condition.parameter].type;
        const std::string modePath = Join(path, "mode");
        bool needsValue = true;
        switch (type) {
            case AnimatorParameterType::Int:
                if (mode == "equals") {
                    condition.mode = ConditionMode::Equals;
                } else if (mode == "notEqual") {
                    condition.mode = ConditionMode::NotEqual;
                } else if (mode == "greater") {
                    condition.mode = ConditionMode::Greater;
                } else if (mode == "less") {
                    condition.mode = ConditionMode::Less;
                } else {
                    return Fail(modePath, "int parameter '" + name + "' needs mode equals, notEqual, greater or less");
                }
                break;
            // Equality is not offered for floats, where rounding makes an exact match unreliable.
            case AnimatorParameterType::Float:
                if (mode == "greater") {
                    condition.mode = ConditionMode::Greater;
                } else if (mode == "less") {
                    condition.mode = ConditionMode::Less;
                } else {
                    return Fail(modePath, "float parameter '" + name + "' needs mode greater or less");
                }
                break;
            case AnimatorParameterType::Bool:
                needsValue = false;
                if (mode == "true") {
                    condition.mode = ConditionMode::IsTrue;
                } else if (mode == "false") {
                    condition.mode = ConditionMode::IsFalse;
                } else {
                    return Fail(modePath, "bool parameter '" + name + "' needs mode true or false");
                }
                break;
            case AnimatorParameterType::Trigger:
                needsValue = false;
                if (!mode.empty() && mode != "set") return Fail(modePath, "trigger '" + name + "' takes mode set (or none)");
                condition.mode = ConditionMode::TriggerSet;
                break;
        }
        const std::string valuePath = Join(path, "value");
        // A value on a bool or trigger condition is an error, since ConditionsHold looks only at
        // the flag for these and would ignore it.
        if (!needsValue) {
            if (c.contains("value")) return Fail(valuePath, "not used by a " + mode + " condition");
            return true;
        }
        if (!c.contains("value")) return Fail(valuePath, "missing");
        const Json& v = c.at("value");
        if (type == AnimatorParameterType::Int && !v.is_number_integer()) return Fail(valuePath, "expected an integer, got " + Describe(v));
        if (!v.is_number()) return Fail(valuePath, "expected a number, got " + Describe(v));
        // Kept as a double, the type in which ConditionsHold compares, so nothing is lost by
        // narrowing.
        condition.threshold = v.get<double>();
        return true;
    }

    // File order is kept and acts as priority: Animator takes the first transition that qualifies
    // within each of its two passes. All states exist by now, so from and to may name any of them.
    bool ReadTransitions(const Json& doc) {
        const Json* list = nullptr;
        if (!List(doc, "transitions", list)) return false;
        if (!list) return true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& t = (*list)[i];
            const std::string path = Index("transitions", i);
            if (!t.is_object()) return Fail(path, "expected an object, got " + Describe(t));
            if (!OnlyKeys(t, path, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"})) return false;
            AnimatorTransition transition;
            std::string from;
            std::string to;
            if (!Text(t, path, "from", from, true) || !Text(t, path, "to", to, true)) return false;
            // For AnyState the field keeps its initial value; any other name must resolve to a
            // state.
            if (from != kAnyStateName) {
                transition.from = out_.FindState(from);
                if (transition.from < 0) return Fail(Join(path, "from"), "no state named '" + from + "' (or 'AnyState')");
            }
            transition.to = out_.FindState(to);
            if (transition.to < 0) return Fail(Join(path, "to"), "no state named '" + to + "'");
            // Presence of the key is recorded apart from its number, because 0 is a valid exit
            // time that is met at once. Values above 1 are valid too: 2.5 waits for two and a half
            // passes.
            if (t.contains("exitTime")) {
                transition.hasExitTime = true;
                if (!Number(t, path, "exitTime", transition.exitTime, 0.0f)) return false;
            }
            // Seconds of cross-fade; 0 makes a hard cut, as WritePose blends only while fade time
            // remains.
            if (!Number(t, path, "duration", transition.duration, 0.0f)) return false;
            // Accepted on each transition, but Animator consults it only for those from AnyState.
            if (!Bool(t, path, "canTransitionToSelf", transition.canTransitionToSelf)) return false;
            if (t.contains("conditions")) {
                const Json& conditions = t.at("conditions");
                const std::string cpath = Join(path, "conditions");
                if (!conditions.is_array()) return Fail(cpath, "expected a list, got " + Describe(conditions));
                for (std::size_t j = 0; j < conditions.size(); ++j) {
                    AnimatorCondition condition;
                    if (!ReadCondition(conditions[j], Index(cpath, j), condition)) return false;
                    transition.conditions.push_back(condition);
                }
            }
            // With neither, ConditionsHold would be true at once and the transition would fire on
            // the first frame it is tested.
            if (transition.conditions.empty() && !transition.hasExitTime) return Fail(path, "needs conditions or an exit time");
            out_.transitions_.push_back(std::move(transition));
        }
        return true;
    }

    AnimatorController& out_;
    std::string label_;
    std::string error_;
};

// Returns null and fills error on failure, dropping the half-read controller; on success error is
// emptied, so text from an earlier call does not linger. The label is stored too, for Animator's
// own messages about the asset.
std::unique_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json& document, const std::string& fileLabel,
                                                              std::string& error) {
    auto controller = std::unique_ptr<AnimatorController>(new AnimatorController());
    controller->label_ = fileLabel;
    Reader reader(*controller, fileLabel);
    if (!reader.Read(document)) {
        error = reader.error();
        return nullptr;
    }
    error.clear();
    return controller;
}

// Linear search that returns -1 if nothing matches. During reading it sees only the entries
// appended so far, which is what makes it work as the duplicate check.
int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// 'AnyState' is never stored as a state, so looking that name up gives -1, which is why a
// transition cannot have it as its target.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index also addresses Animator's parameter values, so the list must not be reordered once an
// animator uses the controller.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
