#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One line of an input script:
//   TIME ACTION ARGS...          TIME in unscaled seconds since the run started
//   on "TEXT" ACTION ARGS...     once, when a log line containing TEXT appears
//   then ACTION ARGS...          once the action of the line before it has finished (the first
//                                line of a file: at the start)
// Arguments are words or "quoted text"; '#' starts a comment.
struct InputScriptAction {
    int line = 0;
    std::optional<double> time;  // set for timed actions
    std::string trigger;         // set for "on" actions
    bool chained = false;        // a "then" action
    int after = 0;               // for a "then" action: the line of the action it follows (0: the start)
    std::string action;
    std::vector<std::string> args;
    std::vector<float> numbers;  // the numeric arguments, parsed and range-checked at load
};

struct InputScriptParseResult {
    bool ok = false;
    std::vector<InputScriptAction> actions;  // timed ones sorted by time, file order on ties
    std::string error;                       // "<file>:<line>: <what>"
};

// Actions and their argument counts:
//   stick X Y            hold the movement stick at a deflection (-1..1); stick 0 0 releases
//   look DX DY SECONDS   drag the look pad by (DX, DY) pixels over SECONDS (0..3600) of real time
//   tap OBJECT           press and release a UI object
//   tapat X Y            press and release the screen at (X, Y): fractions 0..1, 0 0 the bottom left
//   key NAME             press a key (escape is the back key); names as the window gives them
//   click OBJECT         tap the collider of an object
//   walkto X Z | walkto X Y Z | walkto OBJECT   steer the player along the navigation mesh
//                        (X Z: on the floor nearest the player's height; X Y Z: on the floor at Y)
//   lookat OBJECT        turn the player's view to an object
//   turn YAW             turn the player's view to a heading (degrees, 0 = +z, 90 = +x), level
//   reenter              step a metre back and return (so a zone that came on around the player
//                        meets it again)
//   wait SECONDS         finish after SECONDS of real time
//   until CONDITION      finish once the condition holds:
//                          log TEXT                 a log line containing TEXT since the step before began
//                          active OBJECT | inactive OBJECT
//                          value OBJECT TYPE.FIELD OP VALUE   a component field compared (OP: == != < <= > >=,
//                                                   or "in" with a comma list of numbers)
//                          inside OBJECT X0 X1 Z0 Z1   the object's position within the rectangle
//                          near OBJECT METRES       the player within METRES (across the floor) of the object
//   if CONDITION ... end  on "then" lines only: the lines up to the matching "end" run only if the
//                        condition (as for until) holds when the "if" is reached; else they are skipped
// Numbers must be finite and within their argument's range (no "nan", "inf", or values a float
// cannot hold); a script file is a regular file of at most 8 MB.
class InputScript {
public:
    static constexpr std::size_t kMaxFileBytes = 8u << 20;

    [[nodiscard]] static InputScriptParseResult Parse(const std::string& text, const std::string& fileLabel);
    [[nodiscard]] static InputScriptParseResult ParseFile(const std::string& path);
    [[nodiscard]] static const std::vector<std::string>& KnownActions();
};

}  // namespace engine
