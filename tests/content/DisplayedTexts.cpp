/*
 * Collects the texts a player can see, from two places in turn. Content JSON is parsed and walked
 * object by object, with Strings flattening each component field. Source files are read line by
 * line, with Literals cutting out the quoted strings. Both passes append to one list, and each
 * entry carries its source and its place for use in failure messages. Duplicates are kept, so a
 * caller that wants distinct texts must filter them.
 */
#include "tests/content/DisplayedTexts.h"

#include "engine/ui/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace displayed_texts {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Appends every string at any depth below the value. For an object only the values are visited,
// not the keys; numbers, booleans and null add nothing.
void Strings(const json& value, std::vector<std::string>& out) {
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
    } else if (value.is_array() || value.is_object()) {
        for (const auto& item : value) Strings(item, out);
    }
}

// Recurses through the whole document, so objects nested under any key other than "components" are
// found too.
void Walk(const json& node, const std::string& file, std::vector<SourceText>& out) {
    if (node.is_array()) {
        for (const auto& item : node) Walk(item, file, out);
        return;
    }
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        // The label for messages falls back from name to id to "?", so an object without either is
        // still reported.
        const std::string object = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>()
                                   : node.contains("id") && node["id"].is_string()   ? node["id"].get<std::string>()
                                                                                     : std::string("?");
        for (const auto& component : *components) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            const std::string type = component["type"].get<std::string>();
            for (const auto& [field, value] : component.items()) {
                if (field == "type") continue;
                std::vector<std::string> texts;
                Strings(value, texts);
                for (const std::string& text : texts) {
                    // A Text's own text counts in any script, since it is always displayed. Other
                    // fields also hold ids and paths, so only strings with Chinese count there.
                    const bool own = type == "Text" && field == "text";
                    if (text.empty() || (!own && !engine::Localization::HasHan(text))) continue;
                    out.push_back(SourceText{text, type + "." + field, file + ": " + object});
                }
            }
        }
    }
    // The components were handled above; walking them again would treat their fields as scene
    // objects.
    for (const auto& [key, value] : node.items())
        if (key != "components") Walk(value, file, out);
}

// The string literals of one line before any comment, escapes decoded.
std::vector<std::string> Literals(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Only reached outside a literal, because a string is consumed whole below; the slashes in
        // "a//b" therefore do not end the line.
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        if (c == '\'') {  // a character literal, which may be a quote
            // The search for the closing quote starts past the content: at offset 2 for 'a', at
            // offset 3 for an escape. For '\'' offset 2 is the escaped quote, and offset 3 is the
            // real end.
            const std::size_t end = line.find('\'', i + (line.compare(i, 2, "'\\") == 0 ? 3 : 2));
            i = end == std::string::npos ? line.size() : end + 1;
            continue;
        }
        if (c != '"') {
            ++i;
            continue;
        }
        std::string text;
        ++i;
        while (i < line.size() && line[i] != '"') {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char e = line[i + 1];
                text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                i += 2;
                continue;
            }
            text += line[i++];
        }
        // Steps over the closing quote. If the line ended first, the index passes the end and the
        // outer loop stops.
        ++i;
        out.push_back(text);
    }
    return out;
}

}  // namespace

std::vector<SourceText> Gather(const std::string& contentRoot, const std::string& sourceRoot) {
    std::vector<SourceText> out;
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(contentRoot))
        if (item.path().extension() == ".json") files.push_back(item.path());
    // Directory iteration has no fixed order; sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path);
        // With exceptions off, a syntax error gives a discarded value instead of a throw.
        const json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded()) continue;  // the content check reports malformed files
        Walk(doc, fs::relative(path, contentRoot).string(), out);
    }

    files.clear();
    for (const char* folder : {"game", "apps"})
        for (const auto& item : fs::recursive_directory_iterator(fs::path(sourceRoot) / folder))
            if (item.path().extension() == ".cpp" || item.path().extension() == ".h") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string relative = fs::relative(path, sourceRoot).string();
        std::ifstream in(path);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // The whole line is dropped, including any literal on it that is not part of the log
            // call.
            if (line.find("Log::") != std::string::npos) continue;
            for (const std::string& text : Literals(line))
                if (engine::Localization::HasHan(text))
                    out.push_back(SourceText{text, relative, relative + ":" + std::to_string(number)});
        }
    }
    return out;
}

}  // namespace displayed_texts
