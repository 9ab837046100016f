/*
 * Parses the arguments of a script's "until" action once, then tests them against the running game
 * whenever Holds is called. Log conditions search the given lines; the others first resolve an
 * object and then look at its active state, its position or a component field. Field tests go
 * through the type information and a JSON copy of the value, so no component class has to be known
 * here. Holds changes nothing in the condition, so it can be asked again and again.
 */
#include "engine/runtime/ScriptCondition.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/runtime/InputScriptRunner.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Climbs the base types, so a condition that names a base type also matches components derived
// from it.
bool IsOfType(const TypeInfo* type, const std::string& name) {
    for (; type; type = type->base)
        if (type->name == name) return true;
    return false;
}

// A field value as a number: numbers, and bools as 1 / 0.
bool AsNumber(const nlohmann::json& value, double& out) {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    if (value.is_boolean()) {
        out = value.get<bool>() ? 1.0 : 0.0;
        return true;
    }
    return false;
}

}  // namespace

// The first argument picks the kind and the second is the log text or the object. A "value"
// condition takes three more: "Door.open", "==", "true" gives type Door, field open, the
// comparison and the operand. The split is at the first dot, and at() throws when an argument is
// missing.
ScriptCondition::ScriptCondition(const InputScriptAction& action) : numbers_(action.numbers) {
    const auto& a = action.args;
    const std::string& name = a.at(0);
    text_ = a.at(1);
    if (name == "log") kind_ = Kind::Log;
    else if (name == "active") kind_ = Kind::Active;
    else if (name == "inactive") kind_ = Kind::Inactive;
    else if (name == "inside") kind_ = Kind::Inside;
    else if (name == "near") kind_ = Kind::Near;
    else if (name == "value") {
        kind_ = Kind::Value;
        const std::string& field = a.at(2);
        const auto dot = field.find('.');
        typeName_ = field.substr(0, dot);
        fieldName_ = field.substr(dot + 1);
        comparison_ = a.at(3);
        operand_ = a.at(4);
    }
}

bool ScriptCondition::Holds(Engine& engine, const std::vector<std::string>& log, std::size_t logFrom,
                            std::string& error) const {
    // Handled before the object lookup because text_ is not an object name here.
    if (kind_ == Kind::Log) {
        // The runner's own announcements of "until" lines quote their texts: they never count.
        for (std::size_t i = logFrom; i < log.size(); ++i)
            if (log[i].find(text_) != std::string::npos && log[i].rfind("input: until ", 0) != 0) return true;
        return false;
    }
    GameObject* object = InputScriptRunner::ResolveObject(engine, text_, error);
    if (!object) return false;
    switch (kind_) {
        case Kind::Active: return object->activeInHierarchy();
        case Kind::Inactive: return !object->activeInHierarchy();
        case Kind::Value: return CompareValue(*object, error);
        // The numbers are min x, max x, min z and max z, edges included; height is ignored.
        case Kind::Inside: {
            const glm::vec3 p = object->transform().position();
            return p.x >= numbers_.at(0) && p.x <= numbers_.at(1) && p.z >= numbers_.at(2) && p.z <= numbers_.at(3);
        }
        case Kind::Near: {
            GameObject* player = engine.scene().FindWithTag("Player");
            if (!player) {
                error = "'until near' needs an active object tagged Player";
                return false;
            }
            // Distance on the ground plane: an offset of (3, 8, 4) counts as 5.
            const glm::vec3 d = object->transform().position() - player->transform().position();
            return std::hypot(d.x, d.z) <= numbers_.at(0);
        }
        case Kind::Log: break;
    }
    return false;
}

// Takes the first component of the type, then looks the field up on that component's actual type,
// which may be a derived one.
bool ScriptCondition::CompareValue(const GameObject& object, std::string& error) const {
    const Component* component = nullptr;
    for (const auto& c : object.components())
        if (IsOfType(c->Type(), typeName_)) {
            component = c.get();
            break;
        }
    if (!component) {
        error = "'" + object.Path() + "' has no " + typeName_;
        return false;
    }
    const FieldInfo* field = component->Type()->FindField(fieldName_);
    if (!field) {
        error = typeName_ + " has no field '" + fieldName_ + "'";
        return false;
    }
    const nlohmann::json value = field->save(*component);
    double number = 0.0;
    const bool numeric = AsNumber(value, number);
    // Holds when the number equals an item exactly: 3 is in "1,3,5". A bool field counts as 1 or
    // 0, and a text field does not match.
    if (comparison_ == "in") {
        if (!numeric) return false;
        std::istringstream list(operand_);
        std::string item;
        while (std::getline(list, item, ','))
            if (std::stod(item) == number) return true;
        return false;
    }
    // Whatever cannot be matched counts as unequal rather than as an error: a number against
    // "abc", or a list or object field, fails "==" and passes "!=". "true" and "false" stand for 1
    // and 0 against a numeric field.
    if (comparison_ == "==" || comparison_ == "!=") {
        bool equal = false;
        if (numeric) {
            if (operand_ == "true" || operand_ == "false") {
                equal = number == (operand_ == "true" ? 1.0 : 0.0);
            } else {
                try {
                    equal = std::stod(operand_) == number;
                } catch (const std::exception&) {
                    equal = false;
                }
            }
        } else if (value.is_string()) {
            equal = value.get<std::string>() == operand_;
        }
        return comparison_ == "==" ? equal : !equal;
    }
    if (!numeric) {
        error = typeName_ + "." + fieldName_ + " is not a number";
        return false;
    }
    const double operand = std::stod(operand_);  // checked to be a number when the script was read
    if (comparison_ == "<") return number < operand;
    if (comparison_ == "<=") return number <= operand;
    if (comparison_ == ">") return number > operand;
    // The comparison left over here is ">=".
    return number >= operand;
}

}  // namespace engine
