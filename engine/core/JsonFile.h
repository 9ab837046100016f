#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Reading JSON content files without letting a bad file take the process down: only regular
// files up to a size cap, nesting up to a depth cap, and every parser failure (malformed text, a
// number too large for a double) as one message with its line, column and place in the document.
class JsonFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;
    // Arrays and objects inside one another. Deep enough for 256 levels of scene objects
    // (each level is an object inside a "children" list) with room for their fields.
    static constexpr std::size_t kMaxDepth = 600;

    // Reads and parses PATH. On failure returns false and `error` says what is wrong, without
    // the file name: "cannot open file", "not a regular file", "malformed JSON at line 3
    // column 5: ...", "line 2 column 30 (at objects[0].components[1].speed): number overflow ...".
    static bool Read(const std::string& path, nlohmann::json& out, std::string& error);
    // The same checks on text already in memory.
    static bool Parse(const std::string& text, nlohmann::json& out, std::string& error);

    // "line L column C" of byte offset BYTE in TEXT (1-based).
    [[nodiscard]] static std::string LineAndColumn(const std::string& text, std::size_t byte);
    // The library's exception text without its "[json.exception.type.N] " prefix.
    [[nodiscard]] static std::string Plain(const char* what);
};

}  // namespace engine
