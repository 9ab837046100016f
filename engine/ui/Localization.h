#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One language of the text tables (content/lang/<code>.json).
struct LanguageInfo {
    std::string code;                  // "zh", "en"
    std::string name;                  // in its own language: "中文", "English"
    std::vector<std::string> locales;  // locale language prefixes it serves: "zh", "en"
    // The script that marks a text as written in this language: "han" (any CJK ideograph) or
    // "latin" (ASCII letters and no CJK). A text in a language's own script needs no entry there.
    std::string script;
};

// The displayed texts in the player's language. Texts are keyed by the text as authored (in
// the scene, the level data or the code), whatever language that is; each table maps a key to
// how that language shows it. Texts on screen go through Display at draw time, so switching the
// language changes every visible text at once, and a text already shown in one language (a
// table's value) reads back as its key and shows in the other.
//
// Display(text): the current table's entry for text; else, when text is some table's value, the
// current language's form of that value's key; else text itself (numbers, names, half-typed
// lines). No-break spaces in a text match plain spaces in a key.
class Localization final : public EngineModule {
public:
    static constexpr const char* kFolderName = "lang";

    // Reads every <code>.json of a folder: {"language", "name", "locales", "script", "texts"}.
    // Each problem is logged with the file; a file with one is skipped. False when some file had
    // a problem or the folder holds no table.
    bool LoadFolder(const std::filesystem::path& folder);
    // Reads one table file; the problems found (none when it is sound).
    [[nodiscard]] static std::vector<std::string> ReadTable(const std::filesystem::path& path, LanguageInfo& info,
                                                            std::unordered_map<std::string, std::string>& texts);
    // Adds or replaces one table (tests, tools).
    void AddLanguage(LanguageInfo info, std::unordered_map<std::string, std::string> texts);

    // In file-name order.
    [[nodiscard]] const std::vector<LanguageInfo>& Languages() const { return languages_; }
    [[nodiscard]] const LanguageInfo* FindLanguage(std::string_view code) const;
    [[nodiscard]] const std::unordered_map<std::string, std::string>* Table(std::string_view code) const;

    // False (nothing changes) for an unknown code. Raises onLanguageChanged when it changed.
    bool SetLanguage(std::string_view code);
    [[nodiscard]] const std::string& Language() const { return current_; }
    // Bumped by every language change and table load, so caches of displayed texts can tell.
    [[nodiscard]] uint64_t Revision() const { return revision_; }
    Event<> onLanguageChanged;

    [[nodiscard]] std::string Display(std::string_view text) const;
    // Display of a key with "{0}", "{1}" ... replaced by the arguments (as given, untranslated).
    [[nodiscard]] std::string Format(std::string_view key, const std::vector<std::string>& args) const;
    // "{0}", "{1}" ... of a text replaced by the arguments.
    [[nodiscard]] static std::string Substitute(std::string text, const std::vector<std::string>& args);
    // True when the text has a form in language `code`: written in its script, in its table, or
    // without letters at all (digits, signs).
    [[nodiscard]] bool Covers(std::string_view code, std::string_view text) const;

    // The language for a list of system locales, best first ("zh_CN.UTF-8", "en-GB", "C"): the
    // first locale whose language part one of the languages serves; else, when some real locale
    // was given, `otherLocale`; else (none, or only "C"/"POSIX") `noLocale`.
    [[nodiscard]] static std::string PickLanguage(const std::vector<std::string>& locales,
                                                  const std::vector<LanguageInfo>& languages,
                                                  std::string_view otherLocale, std::string_view noLocale);
    // The system's locales, best first: $LANGUAGE (a colon list), then $LC_ALL, $LC_MESSAGES, $LANG.
    [[nodiscard]] static std::vector<std::string> SystemLocales();

    [[nodiscard]] static bool HasHan(std::string_view utf8);
    [[nodiscard]] static bool HasLatinLetter(std::string_view utf8);

private:
    struct Entry {
        LanguageInfo info;
        std::unordered_map<std::string, std::string> texts;
    };
    [[nodiscard]] const Entry* Current() const;
    [[nodiscard]] bool InOwnScript(const LanguageInfo& info, std::string_view text) const;
    [[nodiscard]] const std::string* Lookup(std::string_view text) const;
    void Reindex();

    std::vector<Entry> entries_;
    std::vector<LanguageInfo> languages_;
    std::unordered_map<std::string, std::string> valueToKey_;
    std::string current_;
    uint64_t revision_ = 1;
};

}  // namespace engine
