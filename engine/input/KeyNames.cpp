/*
 * Decides whether a string is an accepted key name: one-character names first, then function keys,
 * then a fixed list. Matching is exact, so names must already be lower case.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 27> kNamedKeys = {
    "left",      "right",      "up",        "down",       "escape",    "space",     "return",
    "enter",     "backspace",  "tab",       "delete",     "insert",    "home",      "end",
    "page up",   "page down",  "left shift", "right shift", "left ctrl", "right ctrl", "left alt",
    "right alt", "caps lock",  "left gui",  "right gui",  "menu",      "pause",
};

}  // namespace

bool IsKeyName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // Capitals are refused because "a" is the accepted spelling; a blank is refused since that
        // key goes by "space".
        return c > ' ' && c < 0x7F && !(c >= 'A' && c <= 'Z');
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int number = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return false;
            number = number * 10 + (name[i] - '0');
        }
        // "f12" gives 12 and passes; "f0" and "f01" fail on the leading zero, "f13" on the range.
        return name[1] != '0' && number >= 1 && number <= 12;
    }
    for (std::string_view known : kNamedKeys)
        if (name == known) return true;
    return false;
}

std::string KeyNameHint() {
    return "a..z, 0..9, f1..f12, escape, space, return, left, right, up, down, \"left shift\", ...";
}

}  // namespace engine
