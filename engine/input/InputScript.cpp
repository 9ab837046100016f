/*
 * Turns the text of an input script into a checked, ordered list of actions, without running any
 * of them. ParseFile reads a whole file and hands it to Parse, which splits each line into tokens,
 * reads the trigger or time, then checks the action name and its arguments against one signature
 * table. The first bad line stops the parse and discards what was collected, so a caller gets
 * either the full script or one error with its position.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct ActionSignature {
    const char* name;
    int minArgs;
    int maxArgs;
    int numericArgs;  // how many leading arguments must be numbers (-1: all when the count is max)
};

// The one source for action names: Parse checks against it and KnownActions lists it. In walkto,
// -1 tells the two forms apart by count: two arguments are coordinates, a single one is an object
// name.
constexpr ActionSignature kSignatures[] = {
    {"stick", 2, 2, 2}, {"look", 3, 3, 3}, {"tap", 1, 1, 0}, {"key", 1, 1, 0},
    {"click", 1, 1, 0}, {"walkto", 1, 2, -1}, {"lookat", 1, 1, 0},
};

// Accepts the text only if the number uses all of it, so "12px" is refused. The out value is
// written on success only.
bool IsNumber(const std::string& s, double* out = nullptr) {
    if (s.empty()) return false;
    double value = 0.0;
    const char* begin = s.data();
    // from_chars does not take a leading plus sign, so it is skipped here.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    if (out) *out = value;
    return true;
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
        // Tested only where a token starts, so a '#' inside a word such as "a#b" or inside quotes
        // stays part of the text.
        if (c == '#') break;
        std::string token;
        // A quote opens a quoted text only at the start of a token. An empty pair of quotes still
        // yields a token, which is why Parse checks the log text for emptiness.
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The character after a backslash is taken as it stands, whatever it is, so an
                // escaped quote does not close the text.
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
        out.push_back(token);
    }
    return true;
}

}  // namespace

// Built from the signature table on the first call and kept, so the returned reference stays valid
// for later callers.
const std::vector<std::string>& InputScript::KnownActions() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& entry : kSignatures) n.emplace_back(entry.name);
        return n;
    }();
    return names;
}

InputScriptParseResult InputScript::Parse(const std::string& text, const std::string& fileLabel) {
    InputScriptParseResult result;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message names the line being read at the time of
    // failure. Clearing the actions keeps a failed result from carrying half a script.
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
        // Blank and comment-only lines are skipped but have been counted, so reported line numbers
        // match the file.
        if (tokens.empty()) continue;

        InputScriptAction action;
        action.line = lineNumber;
        std::size_t next = 0;
        if (tokens[0] == "on") {
            if (tokens.size() < 3) return fail("'on' needs a quoted log text and an action");
            // Any log line contains the empty text, so such a trigger would say nothing about when
            // to act.
            if (tokens[1].empty()) return fail("'on' needs a non-empty log text");
            action.trigger = tokens[1];
            next = 2;
        } else {
            double t = 0.0;
            if (!IsNumber(tokens[0], &t) || t < 0.0)
                return fail("expected a time in seconds or 'on \"TEXT\"', got '" + tokens[0] + "'");
            if (tokens.size() < 2) return fail("missing action after the time");
            action.time = t;
            next = 1;
        }
        action.action = tokens[next];
        // The size checks above guarantee that tokens[next] exists, so this range is at worst
        // empty.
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
        // For "walkto 3 4" the count equals the maximum, so both arguments must be numbers; for
        // "walkto Door" none is checked.
        const int numeric = signature->numericArgs == -1 ? (count == signature->maxArgs ? count : 0) : signature->numericArgs;
        for (int i = 0; i < numeric; ++i)
            if (!IsNumber(action.args[static_cast<std::size_t>(i)]))
                return fail("'" + action.action + "' argument " + std::to_string(i + 1) + " must be a number, got '" +
                            action.args[static_cast<std::size_t>(i)] + "'");
        result.actions.push_back(std::move(action));
    }
    // Timed actions come first by time, then the "on" actions. Two "on" actions compare as equal,
    // and the stable sort leaves them in file order: times 2, on, 1 become 1, 2, on.
    std::stable_sort(result.actions.begin(), result.actions.end(), [](const auto& a, const auto& b) {
        if (a.time && b.time) return *a.time < *b.time;
        return a.time.has_value() && !b.time.has_value();
    });
    result.ok = true;
    return result;
}

InputScriptParseResult InputScript::ParseFile(const std::string& path) {
    // Binary mode leaves line endings untouched; the tokenizer treats a carriage return as a
    // blank, so both line ending styles parse alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        InputScriptParseResult result;
        // No line has been read yet, so this error carries the path without a line number.
        result.error = path + ": cannot open input script";
        return result;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

}  // namespace engine
