#pragma once

#include "engine/input/InputScript.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// The condition of an input script's "until" action (see InputScript.h), checked against the
// running game: log lines, whether an object is active, a component field, where an object is.
class ScriptCondition {
public:
    explicit ScriptCondition(const InputScriptAction& action);

    // Whether the condition holds now. `log` holds the lines logged so far; a "log" condition
    // looks at those from `logFrom` on. A condition that cannot be checked (no such object,
    // component or field) returns false with `error` set.
    [[nodiscard]] bool Holds(Engine& engine, const std::vector<std::string>& log, std::size_t logFrom,
                             std::string& error) const;

    // "log TEXT" conditions need the runner to keep the log.
    [[nodiscard]] bool ReadsLog() const { return kind_ == Kind::Log; }
    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    enum class Kind { Log, Active, Inactive, Value, Inside, Near };

    [[nodiscard]] bool CompareValue(const GameObject& object, std::string& error) const;

    Kind kind_ = Kind::Log;
    std::string text_;  // the log text, or the OBJECT
    std::string typeName_;
    std::string fieldName_;
    std::string comparison_;
    std::string operand_;
    std::vector<float> numbers_;
};

}  // namespace engine
