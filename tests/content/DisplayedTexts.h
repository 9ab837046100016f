#pragma once

#include <string>
#include <vector>

namespace displayed_texts {

// One text the game can show, as authored.
struct SourceText {
    std::string text;
    // "Text.text" for a Text's own text; "Type.field" for another component field; the source
    // file (relative to the repository) for a literal in the code.
    std::string source;
    std::string where;  // file and object, or file and line
};

// Every Text's text and every component field text with Chinese in the content's scene and
// template files, then every string literal with Chinese in game/ and apps/ sources that is not
// on a log line or in a comment.
[[nodiscard]] std::vector<SourceText> Gather(const std::string& contentRoot, const std::string& sourceRoot);

}  // namespace displayed_texts
