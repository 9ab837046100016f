/*
 * Loads language tables from JSON files and turns source texts into the texts of the current
 * language. LoadFolder checks each file through ReadTable and hands good ones to AddLanguage,
 * which rebuilds the derived indexes. Display then looks a text up as a source key or as a text
 * shown in some loaded language, so a label that was already translated can be translated again
 * after a switch. revision_ rises whenever a table is added or the language changes.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Code points of a UTF-8 text; a broken sequence reads as U+FFFD and resynchronises.
template <class F>
void ForEachCodePoint(std::string_view utf8, F&& f) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and fail the comparisons
        // below.
        const auto b = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        char32_t cp = b;
        if (b >= 0xF0) {
            length = 4;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            length = 3;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            length = 2;
            cp = b & 0x1F;
        } else if (b >= 0x80) {
            f(U'\uFFFD');
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text gives one U+FFFD and ends the walk.
        if (i + length > utf8.size()) {
            f(U'\uFFFD');
            return;
        }
        // Each following byte adds its low six bits: E4 B8 AD starts as 4, becomes 0x138, then
        // 0x4E2D.
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        f(cp);
        i += length;
    }
}

bool IsHanCodePoint(char32_t cp) {
    return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0x20000 && cp <= 0x2FA1F);
}

std::string PlainSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Near the end substr returns fewer bytes, which simply do not match, so this cannot read
        // past the text.
        if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
            out += ' ';
            i += kNoBreakSpace.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// "zh_CN.UTF-8" -> "zh"; "C" and "POSIX" -> "".
std::string LanguagePart(std::string_view locale) {
    std::string part;
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Tested after cutting and lower-casing, so "C.UTF-8" comes out empty too.
    if (part == "c" || part == "posix") return {};
    return part;
}

}  // namespace

bool Localization::HasHan(std::string_view utf8) {
    bool found = false;
    ForEachCodePoint(utf8, [&](char32_t cp) { found = found || IsHanCodePoint(cp); });
    return found;
}

bool Localization::HasLatinLetter(std::string_view utf8) {
    // Looks at single bytes, not code points: in the "C" locale only A-Z and a-z count, so an
    // accented letter alone is not found.
    return std::any_of(utf8.begin(), utf8.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

bool Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.path().extension() == ".json") files.push_back(item.path());
    // A folder that cannot be opened gives an empty iteration with ec set, so both failures end up
    // here.
    if (ec || files.empty()) {
        Log::Error(folder.string() + ": no language tables (" + (ec ? ec.message() : "no .json file") + ")");
        return false;
    }
    // Directory order is unspecified. Sorting fixes the order of the languages, and with it which
    // one becomes current by default.
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& path : files) {
        LanguageInfo info;
        std::unordered_map<std::string, std::string> texts;
        const std::vector<std::string> problems = ReadTable(path, info, texts);
        if (!problems.empty()) {
            const std::string where = folder.filename().string() + "/" + path.filename().string();
            for (const auto& problem : problems) Log::Error(where + ": " + problem);
            // A faulty table is left out as a whole while the others still load, so false does not
            // mean that nothing was loaded.
            ok = false;
            continue;
        }
        AddLanguage(std::move(info), std::move(texts));
    }
    return ok;
}

// Collects every problem it can find instead of stopping at the first. When the result is not
// empty, info and texts may be partly filled and must not be used.
std::vector<std::string> Localization::ReadTable(const std::filesystem::path& path, LanguageInfo& info,
                                                 std::unordered_map<std::string, std::string>& texts) {
    nlohmann::json doc;
    std::ifstream in(path);
    try {
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        return {std::string("malformed JSON: ") + e.what()};
    }
    std::vector<std::string> problems;
    const auto text = [&](const char* field, std::string& out) {
        // The order of the tests matters: doc[field] on a non-const json object would insert a
        // missing key, and on most other types it would throw.
        if (!doc.is_object() || !doc.contains(field) || !doc[field].is_string() || doc[field].get<std::string>().empty())
            problems.push_back(std::string("'") + field + "' must be a non-empty text");
        else
            out = doc[field].get<std::string>();
    };
    text("language", info.code);
    text("name", info.name);
    text("script", info.script);
    // An empty script is skipped because text() has already reported it.
    if (!info.script.empty() && info.script != "han" && info.script != "latin")
        problems.push_back("'script' must be \"han\" or \"latin\", got \"" + info.script + "\"");
    if (!info.code.empty() && info.code != path.stem().string())
        problems.push_back("'language' is \"" + info.code + "\" but the file is named " + path.filename().string());
    if (doc.is_object() && doc.contains("locales") && doc["locales"].is_array()) {
        for (const auto& locale : doc["locales"])
            if (locale.is_string()) info.locales.push_back(locale.get<std::string>());
            else problems.push_back("'locales' must list texts");
    } else {
        problems.push_back("'locales' must be a list of locale language codes");
    }
    if (doc.is_object() && doc.contains("texts") && doc["texts"].is_object()) {
        for (const auto& [key, value] : doc["texts"].items()) {
            if (!value.is_string() || value.get<std::string>().empty()) {
                problems.push_back("texts[\"" + key + "\"] must be a non-empty text");
                continue;
            }
            texts.emplace(key, value.get<std::string>());
        }
    } else {
        problems.push_back("'texts' must be an object of source text -> shown text");
    }
    return problems;
}

void Localization::AddLanguage(LanguageInfo info, std::unordered_map<std::string, std::string> texts) {
    // A language with a known code is replaced in its old place, so loading it again keeps the
    // order of the list.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.info.code == info.code; });
    if (it != entries_.end()) {
        it->info = std::move(info);
        it->texts = std::move(texts);
    } else {
        entries_.push_back(Entry{std::move(info), std::move(texts)});
    }
    // Must follow each change to entries_, since languages_ and valueToKey_ are copies made from
    // it. Pointers obtained earlier from FindLanguage, Table or Lookup may dangle afterwards.
    Reindex();
    // The first language added becomes current without raising onLanguageChanged.
    if (current_.empty()) current_ = entries_.front().info.code;
    ++revision_;
}

void Localization::Reindex() {
    languages_.clear();
    valueToKey_.clear();
    for (const Entry& entry : entries_) {
        languages_.push_back(entry.info);
        // emplace keeps the first key for a shown text, so when two languages share one, the
        // earlier entry wins.
        for (const auto& [key, value] : entry.texts) valueToKey_.emplace(value, key);
    }
}

const LanguageInfo* Localization::FindLanguage(std::string_view code) const {
    for (const LanguageInfo& info : languages_)
        if (info.code == code) return &info;
    return nullptr;
}

const std::unordered_map<std::string, std::string>* Localization::Table(std::string_view code) const {
    for (const Entry& entry : entries_)
        if (entry.info.code == code) return &entry.texts;
    return nullptr;
}

bool Localization::SetLanguage(std::string_view code) {
    if (!FindLanguage(code)) {
        Log::Warning("localization: no language '" + std::string(code) + "'; the language stays '" + current_ + "'");
        return false;
    }
    // Choosing the current language again succeeds but neither raises the revision nor calls the
    // listeners.
    if (current_ == code) return true;
    current_ = std::string(code);
    ++revision_;
    // Raised last, so listeners that call Display already get the new language.
    onLanguageChanged.Invoke();
    return true;
}

const Localization::Entry* Localization::Current() const {
    for (const Entry& entry : entries_)
        if (entry.info.code == current_) return &entry;
    return nullptr;
}

// Text that mixes both scripts counts as Han only, and an unknown script matches nothing.
bool Localization::InOwnScript(const LanguageInfo& info, std::string_view text) const {
    if (info.script == "han") return HasHan(text);
    if (info.script == "latin") return HasLatinLetter(text) && !HasHan(text);
    return false;
}

// Tries the text as a key, then as a shown text traced back to its key. With key "开始" shown as
// "Start" in English, "Start" under a Han language without that entry leads back to "开始", which is
// returned as it is. Null means no match; otherwise the pointer refers to the tables, not to the
// argument.
const std::string* Localization::Lookup(std::string_view text) const {
    const Entry* current = Current();
    if (!current) return nullptr;
    const std::string key(text);
    if (auto it = current->texts.find(key); it != current->texts.end()) return &it->second;
    auto source = valueToKey_.find(key);
    if (source == valueToKey_.end()) return nullptr;
    if (auto it = current->texts.find(source->second); it != current->texts.end()) return &it->second;
    // The key is already in this language's own script: the key is how it shows.
    if (InOwnScript(current->info, source->second)) return &source->second;
    return nullptr;
}

std::string Localization::Display(std::string_view text) const {
    if (const std::string* shown = Lookup(text)) return *shown;
    // Second try for texts whose no-break spaces differ from a key written with plain ones. If
    // that fails too, the text is returned with its no-break spaces intact.
    if (text.find(kNoBreakSpace) != std::string_view::npos)
        if (const std::string* shown = Lookup(PlainSpaces(text))) return *shown;
    return std::string(text);
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& args) const {
    return Substitute(Display(key), args);
}

std::string Localization::Substitute(std::string out, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // "{0} of {1}" with 3 and 5 becomes "3 of 5". A repeated mark is replaced each time, and
        // the search resumes behind the inserted text, so an argument containing its own mark
        // cannot loop for ever. Marks without an argument stay.
        for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size()))
            out.replace(at, mark.size(), args[i]);
    }
    return out;
}

bool Localization::Covers(std::string_view code, std::string_view text) const {
    // Numbers and punctuation need no translation, so they count as covered even for an unknown
    // language.
    if (!HasHan(text) && !HasLatinLetter(text)) return true;
    const LanguageInfo* info = FindLanguage(code);
    if (!info) return false;
    if (InOwnScript(*info, text)) return true;
    const auto* table = Table(code);
    // Unlike Lookup, this accepts only source keys, not texts already shown in another language.
    return table && (table->count(std::string(text)) > 0 || table->count(PlainSpaces(text)) > 0);
}

// The order of locales is the order of preference. If none matches, {"C", "fr_FR"} gives
// otherLocale, because "fr" is a real language, while {"C"} alone gives noLocale. The parts are
// lower-cased and compared exactly, so the tables must list their locales in lower case.
std::string Localization::PickLanguage(const std::vector<std::string>& locales, const std::vector<LanguageInfo>& languages,
                                       std::string_view otherLocale, std::string_view noLocale) {
    bool anyReal = false;
    for (const std::string& locale : locales) {
        const std::string part = LanguagePart(locale);
        if (part.empty()) continue;
        anyReal = true;
        for (const LanguageInfo& info : languages)
            if (std::find(info.locales.begin(), info.locales.end(), part) != info.locales.end()) return info.code;
    }
    return std::string(anyReal ? otherLocale : noLocale);
}

// Returns the raw values, most preferred first, with duplicates kept; PickLanguage cuts them down
// to language codes.
std::vector<std::string> Localization::SystemLocales() {
    std::vector<std::string> out;
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string item;
        for (const char* p = list;; ++p) {
            // The terminator also acts as a separator, so the last item of "de:en" is stored
            // before the loop ends. Empty items are dropped.
            if (*p == ':' || *p == '\0') {
                if (!item.empty()) out.push_back(item);
                item.clear();
                if (*p == '\0') break;
            } else {
                item += *p;
            }
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) out.emplace_back(value);
    return out;
}

}  // namespace engine
