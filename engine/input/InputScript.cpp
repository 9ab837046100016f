/*
 * Turns the text of an input script into a checked list of actions, or into one error naming the
 * file and line. ParseFile reads a regular file of limited size and hands its text to Parse, which
 * splits each line into tokens, reads how the action starts (a time, a log trigger or a link to
 * the previous action) and checks it against the signature table. Conditions of "until" and "if"
 * get a second check of their own. Timed actions come out first in time order, the others behind
 * them in script order. Nothing is executed here.
 */
#include "engine/input/InputScript.h"

#include "engine/input/KeyNames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// Bounds of numeric arguments, checked at load so a run never starts with a value that would
// overflow a float or fill the game with NaN.
struct Bounds {
    // Both ends are allowed values: a stick deflection of exactly 1 passes.
    double lo;
    double hi;
    const char* what;  // for messages: "a stick deflection", ...
};

constexpr double kMaxSeconds = 1e6;         // script times and durations
constexpr double kMaxPixels = 1e5;          // look drags
constexpr double kMaxCoordinate = 1e5;      // walkto points, metres
constexpr Bounds kStick{-1.0, 1.0, "a stick deflection"};
constexpr Bounds kPixels{-kMaxPixels, kMaxPixels, "a drag in pixels"};
constexpr Bounds kDuration{0.0, 3600.0, "a duration in seconds"};
constexpr Bounds kCoordinate{-kMaxCoordinate, kMaxCoordinate, "a coordinate in metres"};
constexpr Bounds kScreenFraction{0.0, 1.0, "a fraction of the screen"};
constexpr Bounds kYaw{-3600.0, 3600.0, "a heading in degrees"};
constexpr Bounds kWaitSeconds{0.0, kMaxSeconds, "a duration in seconds"};
constexpr Bounds kDistance{0.0, kMaxCoordinate, "a distance in metres"};

struct ActionSignature {
    const char* name;
    int minArgs;
    int maxArgs;
    int numericArgs;  // how many leading arguments must be numbers (-1: all when the count is max)
    // Entry i limits argument i. Three slots fit the longest numeric list, so a longer one needs a
    // larger array.
    Bounds bounds[3];
};

// Parse and KnownActions both read this table, so a new row is accepted and listed in error
// messages at once. For "until" and "if" the counts 2 to 6 are only the outer limits (a condition
// name and 1 to 5 arguments); CheckUntil applies the exact count.
constexpr ActionSignature kSignatures[] = {
    {"stick", 2, 2, 2, {kStick, kStick}},
    {"look", 3, 3, 3, {kPixels, kPixels, kDuration}},
    {"tap", 1, 1, 0, {}},
    {"tapat", 2, 2, 2, {kScreenFraction, kScreenFraction}},
    {"key", 1, 1, 0, {}},
    {"click", 1, 1, 0, {}},
    {"walkto", 1, 3, -1, {kCoordinate, kCoordinate, kCoordinate}},
    {"lookat", 1, 1, 0, {}},
    {"turn", 1, 1, 1, {kYaw}},
    {"reenter", 0, 0, 0, {}},
    {"wait", 1, 1, 1, {kWaitSeconds}},
    {"until", 2, 6, 0, {}},
    {"if", 2, 6, 0, {}},
    {"end", 0, 0, 0, {}},
};

// Conditions of "until": name, argument count after the name.
struct UntilSignature {
    const char* name;
    int args;
};
constexpr UntilSignature kUntilConditions[] = {
    {"log", 1}, {"active", 1}, {"inactive", 1}, {"value", 4}, {"inside", 5}, {"near", 2},
};

constexpr const char* kComparisons[] = {"==", "!=", "<", "<=", ">", ">=", "in"};

// A decimal number; "nan", "inf" and values a float cannot hold are not numbers here.
bool IsNumber(const std::string& s, double* out = nullptr) {
    if (s.empty()) return false;
    double value = 0.0;
    const char* begin = s.data();
    // std::from_chars does not accept a leading plus sign.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value, std::chars_format::general);
    // The whole text must be used up, so "12abc" is refused.
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    // std::from_chars reads "inf" and "nan" successfully, so they are turned away here.
    if (!std::isfinite(value)) return false;
    if (out) *out = value;
    return true;
}

// Why TEXT is not a number within BOUNDS, or "".
std::string CheckNumber(const std::string& text, const Bounds& bounds) {
    if (text.empty()) return "must be a number, got ''";
    double value = 0.0;
    // Parsed here first because IsNumber only answers false: this way 1e999 is reported as out of
    // range and not as something other than a number.
    auto [ptr, ec] = std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), text.data() + text.size(), value);
    // Nonzero values below the smallest normal float, such as 1e-40, count as out of range too; 0
    // itself is fine.
    const bool outOfRange = ec == std::errc::result_out_of_range ||
                            (ec == std::errc() && std::isfinite(value) &&
                             (std::fabs(value) > std::numeric_limits<float>::max() ||
                              (value != 0.0 && std::fabs(value) < std::numeric_limits<float>::min())));
    if (outOfRange) return "'" + text + "' is outside the range of a float";
    if (!IsNumber(text, &value)) return "must be a number, got '" + text + "'";
    if (value < bounds.lo || value > bounds.hi) {
        // A stream prints 0..3600 where std::to_string would add six decimals.
        std::ostringstream range;
        range << bounds.lo << ".." << bounds.hi;
        return "'" + text + "' is outside " + range.str() + " (" + bounds.what + ")";
    }
    return {};
}

// Splits into words and "quoted texts" (\" and \\ escapes inside quotes); stops at '#'.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only between tokens, so a '#' inside a word or a quoted text is kept as part of
        // it.
        if (c == '#') break;
        std::string token;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The character after a backslash is taken as it is, so \" does not close the text
                // and \n gives a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    token += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                token += line[i++];
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token += line[i++];
        }
        // An empty quoted text is still a token, which keeps argument counts right and lets Parse
        // report an empty log text.
        out.push_back(token);
    }
    return true;
}


// Why the arguments of an "until" or "if" action are wrong, or "". Numbers are range-checked and, for
// inside/near, stored in the action's numbers.
std::string CheckUntil(InputScriptAction& action) {
    // The signature table asks for at least two arguments, so a[0], the condition name, exists
    // here.
    const auto& a = action.args;
    const UntilSignature* condition = nullptr;
    for (const auto& c : kUntilConditions)
        if (a[0] == c.name) condition = &c;
    if (!condition) {
        std::string known;
        for (const auto& c : kUntilConditions) known += (known.empty() ? "" : ", ") + std::string(c.name);
        return "unknown condition '" + a[0] + "' for '" + action.action + "' (known: " + known + ")";
    }
    const int count = static_cast<int>(a.size()) - 1;
    if (count != condition->args)
        return "'" + action.action + " " + a[0] + "' takes " + std::to_string(condition->args) + " argument(s), got " + std::to_string(count);
    // Checks argument i and appends it to the action's numbers, or returns the error text. Index 0
    // is the condition name, so i is also the argument's position as the message counts it.
    auto number = [&](std::size_t i, const Bounds& bounds) {
        const std::string problem = CheckNumber(a[i], bounds);
        if (!problem.empty())
            return "'" + action.action + " " + a[0] + "' argument " + std::to_string(i) + " " +
                   (problem.rfind("must", 0) == 0 ? problem : "is out of range: " + problem);
        double value = 0.0;
        IsNumber(a[i], &value);
        action.numbers.push_back(static_cast<float>(value));
        return std::string();
    };
    // Argument 1 stays text; the four coordinates after it become numbers 0 to 3.
    if (a[0] == "inside") {
        for (std::size_t i = 2; i <= 5; ++i)
            if (auto problem = number(i, kCoordinate); !problem.empty()) return problem;
    } else if (a[0] == "near") {
        if (auto problem = number(2, kDistance); !problem.empty()) return problem;
    } else if (a[0] == "value") {
        const std::string& field = a[2];
        const auto dot = field.find('.');
        // Both sides of the first dot must have text: ".x" and "Door." are refused.
        if (dot == std::string::npos || dot == 0 || dot + 1 == field.size())
            return "'" + action.action + " value' needs TYPE.FIELD, got '" + field + "'";
        bool known = false;
        for (const char* op : kComparisons) known |= a[3] == op;
        if (!known) return "'" + action.action + " value' comparison must be one of == != < <= > >= in, got '" + a[3] + "'";
        // == and != take any text as their operand; the ordering comparisons need a number.
        const bool ordered = a[3] != "==" && a[3] != "!=";
        if (a[3] == "in") {
            std::string item;
            std::istringstream list(a[4]);
            int items = 0;
            // In "1,,2" the empty middle item fails the number check. An empty operand yields no
            // items at all, which the count below catches.
            while (std::getline(list, item, ',')) {
                ++items;
                if (!IsNumber(item)) return "'" + action.action + " value ... in' needs a comma list of numbers, got '" + a[4] + "'";
            }
            if (items == 0) return "'" + action.action + " value ... in' needs a comma list of numbers, got '" + a[4] + "'";
        } else if (ordered && !IsNumber(a[4])) {
            return "'" + action.action + " value ... " + a[3] + "' needs a number, got '" + a[4] + "'";
        }
    }
    return {};
}

}  // namespace

const std::vector<std::string>& InputScript::KnownActions() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& entry : kSignatures) n.emplace_back(entry.name);
        return n;
    }();
    return names;
}

// Stops at the first error. Each line goes through the same steps: tokens, start, action name,
// argument count, numbers, then the rules that depend on earlier lines. An action is added only
// after it has passed them all.
InputScriptParseResult InputScript::Parse(const std::string& text, const std::string& fileLabel) {
    InputScriptParseResult result;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    int previousLine = 0;  // line of the last action read, for "then"
    std::vector<int> openIfs;  // lines of the "if" blocks not yet ended
    // Drops the actions read so far, so a failed result carries no partial script. The message
    // uses the current lineNumber.
    auto fail = [&](const std::string& what) {
        result.ok = false;
        result.actions.clear();
        result.error = fileLabel + ":" + std::to_string(lineNumber) + ": " + what;
        return result;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::vector<std::string> tokens;
        std::string tokenError;
        if (!Tokenize(line, tokens, tokenError)) return fail(tokenError);
        // Blank and comment lines are counted but leave previousLine alone, so a "then" may follow
        // them and still link to the action above.
        if (tokens.empty()) continue;

        InputScriptAction action;
        action.line = lineNumber;
        std::size_t next = 0;
        if (tokens[0] == "then") {
            if (tokens.size() < 2) return fail("'then' needs an action");
            action.chained = true;
            // The link is a line number, not an index, because sorting moves the actions; it is 0
            // when no action came before.
            action.after = previousLine;
            next = 1;
        } else if (tokens[0] == "on") {
            if (tokens.size() < 3) return fail("'on' needs a quoted log text and an action");
            if (tokens[1].empty()) return fail("'on' needs a non-empty log text");
            action.trigger = tokens[1];
            next = 2;
        } else {
            double t = 0.0;
            if (!IsNumber(tokens[0], &t) || t < 0.0 || t > kMaxSeconds)
                return fail("expected a time in seconds (0.." + std::to_string(static_cast<long>(kMaxSeconds)) +
                            "), 'on \"TEXT\"' or 'then', got '" + tokens[0] + "'");
            if (tokens.size() < 2) return fail("missing action after the time");
            // Only this form sets a time; the sort below tells timed actions from the rest by it.
            action.time = t;
            next = 1;
        }
        action.action = tokens[next];
        action.args.assign(tokens.begin() + static_cast<std::ptrdiff_t>(next + 1), tokens.end());

        const ActionSignature* signature = nullptr;
        for (const auto& s : kSignatures)
            if (action.action == s.name) signature = &s;
        if (!signature) {
            std::string known;
            for (const auto& n : KnownActions()) known += (known.empty() ? "" : ", ") + n;
            return fail("unknown action '" + action.action + "' (known: " + known + ")");
        }
        const int count = static_cast<int>(action.args.size());
        if (count < signature->minArgs || count > signature->maxArgs) {
            return fail("'" + action.action + "' takes " +
                        (signature->minArgs == signature->maxArgs ? std::to_string(signature->minArgs)
                                                        : std::to_string(signature->minArgs) + " or " + std::to_string(signature->maxArgs)) +
                        " argument(s), got " + std::to_string(count));
        }
        // "walkto" with one argument takes it as text, so none is checked; with two or three, each
        // must be a coordinate.
        const int numeric = signature->numericArgs == -1 ? (count >= 2 ? count : 0) : signature->numericArgs;
        for (int i = 0; i < numeric; ++i) {
            const std::string& arg = action.args[static_cast<std::size_t>(i)];
            const std::string problem = CheckNumber(arg, signature->bounds[i]);
            // Messages that begin with "must" follow on from the argument number; the others need
            // the words "is out of range" in front.
            if (!problem.empty())
                return fail("'" + action.action + "' argument " + std::to_string(i + 1) + " " +
                            (problem.rfind("must", 0) == 0 ? problem : "is out of range: " + problem));
            double value = 0.0;
            // CheckNumber has just accepted this text, so the conversion succeeds.
            IsNumber(arg, &value);
            action.numbers.push_back(static_cast<float>(value));
        }
        if (action.action == "key" && !IsKeyName(action.args[0]))
            return fail("unknown key name '" + action.args[0] + "' (" + KeyNameHint() + ")");
        // Needs the argument count check above, as CheckUntil indexes the arguments directly.
        if (action.action == "until" || action.action == "if") {
            const std::string problem = CheckUntil(action);
            if (!problem.empty()) return fail(problem);
        }
        // A timed line would be sorted out of its block, so a block may hold chained lines only.
        // An "if" must itself be chained, so blocks can nest.
        if (!openIfs.empty() && !action.chained) return fail("only 'then' lines may stand inside an 'if' block");
        if (action.action == "if" || action.action == "end") {
            if (!action.chained) return fail("'" + action.action + "' goes on a 'then' line");
            if (action.action == "if") {
                // Kept as a stack: each "end" closes the innermost open "if".
                openIfs.push_back(lineNumber);
            } else {
                if (openIfs.empty()) return fail("'end' without an 'if'");
                openIfs.pop_back();
            }
        }
        previousLine = lineNumber;
        result.actions.push_back(std::move(action));
    }
    if (!openIfs.empty()) {
        // The message should point at the innermost unclosed "if", not at the last line of the
        // script.
        lineNumber = openIfs.back();
        return fail("'if' has no 'end'");
    }
    // Stable, so equal times and untimed actions keep their script order. A tap at 5, a "then"
    // line and a tap at 1 come out as the tap at 1, the tap at 5, then the chained line.
    std::stable_sort(result.actions.begin(), result.actions.end(), [](const auto& a, const auto& b) {
        if (a.time && b.time) return *a.time < *b.time;
        return a.time.has_value() && !b.time.has_value();
    });
    result.ok = true;
    return result;
}

InputScriptParseResult InputScript::ParseFile(const std::string& path) {
    InputScriptParseResult result;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        result.error = path + ": cannot open input script";
        return result;
    }
    // Checked before opening, since opening or reading a pipe can block.
    if (!std::filesystem::is_regular_file(status)) {
        result.error = path + ": an input script must be a regular file";
        return result;
    }
    // Binary mode leaves line ends as they are; Tokenize skips the '\r' of Windows files.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = path + ": cannot open input script";
        return result;
    }
    std::string text;
    char chunk[1 << 16];
    // The last read usually fails for want of a full chunk, yet gcount still holds the tail. A
    // file of 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Tested after each chunk, so an oversized file is given up at most one chunk past the
        // limit instead of being read whole.
        if (text.size() > kMaxFileBytes) {
            result.error = path + ": an input script is at most " + std::to_string(kMaxFileBytes >> 20) + " MB";
            return result;
        }
    }
    return Parse(text, path);
}

}  // namespace engine
