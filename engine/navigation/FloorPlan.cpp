/*
 * Turns floor plan text into boxes, waypoints, triggers and a player segment, and passes the boxes
 * on as navigation geometry. Load reads a whole file and hands it to Parse, which picks the format
 * of each line by its first word and gathers the items in a local plan. The caller's plan receives
 * them only once the last line has passed, so a failure leaves it empty, not half filled.
 */
#include "engine/navigation/FloorPlan.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Reads exactly COUNT finite numbers and nothing after them.
bool ReadNumbers(std::istringstream& in, float* values, int count) {
    // Stops after the last number without looking further, because a box line still has its kind
    // to read; callers check the rest with AtEnd.
    for (int i = 0; i < count; ++i) {
        if (!(in >> values[i]) || !std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

// Trailing blanks still count as the end, since >> skips them; any further word does not.
bool AtEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

}  // namespace

bool FloorPlan::Parse(std::string_view text, const std::string& source, FloorPlan& plan, std::string& error) {
    plan = FloorPlan{};
    FloorPlan parsed;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream in(line);
        std::string word;
        // The read fails on an empty or blank line. A '#' is a comment only at the start of a
        // line: after an item it is an extra word, and the line is rejected.
        if (!(in >> word) || word[0] == '#') {
            continue;
        }
        const std::string where = source + ":" + std::to_string(lineNumber) + ": ";
        float v[6] = {};
        if (word == "box") {
            std::string kind;
            if (!ReadNumbers(in, v, 6) || !(in >> kind) || !AtEnd(in)) {
                error = where + "expected 'box CX CY CZ SX SY SZ KIND'";
                return false;
            }
            // Prop is the preset, so the chain below only has to reject words that are not "prop".
            FloorPlanBox box{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, FloorPlanBoxKind::Prop};
            if (kind == "floor") {
                box.kind = FloorPlanBoxKind::Floor;
            } else if (kind == "wall") {
                box.kind = FloorPlanBoxKind::Wall;
            } else if (kind != "prop") {
                error = where + "box kind '" + kind + "' is not floor, wall or prop";
                return false;
            }
            if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f) {
                error = where + "box size must be positive";
                return false;
            }
            parsed.boxes.push_back(box);
        } else if (word == "wp") {
            if (!ReadNumbers(in, v, 3) || !AtEnd(in)) {
                error = where + "expected 'wp X Y Z'";
                return false;
            }
            parsed.waypoints.emplace_back(v[0], v[1], v[2]);
        } else if (word == "trig") {
            if (!ReadNumbers(in, v, 6) || !AtEnd(in)) {
                error = where + "expected 'trig CX CY CZ SX SY SZ'";
                return false;
            }
            parsed.triggers.push_back({{v[0], v[1], v[2]}, {v[3], v[4], v[5]}});
        } else if (word == "player") {
            if (!ReadNumbers(in, v, 4) || !AtEnd(in)) {
                error = where + "expected 'player X0 Z0 X1 Z1'";
                return false;
            }
            if (parsed.hasPlayerSegment) {
                error = where + "a second player line";
                return false;
            }
            parsed.hasPlayerSegment = true;
            parsed.playerStart = {v[0], v[1]};
            parsed.playerEnd = {v[2], v[3]};
        } else {
            error = where + "unknown item '" + word + "'";
            return false;
        }
    }
    plan = std::move(parsed);
    return true;
}

bool FloorPlan::Load(const std::string& path, FloorPlan& plan, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        // Parse, which otherwise clears the plan, is not reached on this path.
        plan = FloorPlan{};
        error = path + ": cannot open the floor plan";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, plan, error);
}

NavMeshInput FloorPlan::StaticGeometry() const {
    NavMeshInput input;
    // The kind plays no part here: floors, walls and props are added alike. Triggers are left out.
    for (const FloorPlanBox& box : boxes) {
        input.AddBox(box.centre, box.size);
    }
    return input;
}

}  // namespace engine
