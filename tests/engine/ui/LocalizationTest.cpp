/*
 * Checks how texts are translated for display, how a starting language is picked from locale
 * names, and how language tables load from a folder. Most of the lookups run on the small
 * two-language set from TwoLanguages. The last test adds that set to an engine as a module and
 * follows a label into the UI draw list, where the translation shows up while the label keeps its
 * own text.
 */
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::LanguageInfo;
using engine::Localization;

namespace {

// The two tables run in opposite directions: the English one is keyed by Chinese texts, the
// Chinese one by an English text. That lets the tests look a text up both by its key and by its
// translated form.
Localization TwoLanguages() {
    Localization l;
    l.AddLanguage(LanguageInfo{"en", "English", {"en"}, "latin"},
                  {{"找到钥匙", "Find the key"}, {"视频播放中… {0} s", "Video playing... {0} s"}, {"向前 走", "Walk on"}});
    l.AddLanguage(LanguageInfo{"zh", "中文", {"zh"}, "han"}, {{"Pause", "暂停"}});
    return l;
}

TEST(Localization, ShowsEachTextInTheCurrentLanguageWhateverLanguageItWasWrittenIn) {
    Localization l = TwoLanguages();
    struct Case {
        const char* language;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "找到钥匙", "Find the key"},
        {"en", "Pause", "Pause"},          // already English
        {"en", "暂停", "Pause"},           // the Chinese form reads back as its key
        {"en", "42", "42"},                // no letters: as written
        {"en", "找到", "找到"},            // half typed, or unknown: as written
        {"en", "向前\u00A0走", "Walk on"},  // no-break spaces match plain ones
        {"zh", "Pause", "暂停"},
        {"zh", "找到钥匙", "找到钥匙"},
        {"zh", "Find the key", "找到钥匙"},  // an English form shown before the switch
        {"zh", "Unknown label", "Unknown label"},
    };
    // One object serves all the cases, so the language changes between them and a result left over
    // from the previous language would show.
    for (const Case& c : cases) {
        ASSERT_TRUE(l.SetLanguage(c.language));
        EXPECT_EQ(l.Display(c.text), c.shown) << c.language << ": " << c.text;
    }
    ASSERT_TRUE(l.SetLanguage("en"));
    // The table key contains the {0} itself, so the text has to be looked up with its placeholder
    // and not with the 3 filled in.
    EXPECT_EQ(l.Format("视频播放中… {0} s", {"3"}), "Video playing... 3 s");
    EXPECT_FALSE(l.SetLanguage("fr"));
    EXPECT_EQ(l.Language(), "en");
}

TEST(Localization, CoversATextInItsOwnScriptInItsTableOrWithoutLetters) {
    Localization l = TwoLanguages();
    EXPECT_TRUE(l.Covers("en", "找到钥匙"));
    // Han letters and no entry in the English table, so neither rule covers it; "Retry" fails for
    // zh below in the same way.
    EXPECT_FALSE(l.Covers("en", "打开门"));
    EXPECT_TRUE(l.Covers("en", "Retry"));
    EXPECT_TRUE(l.Covers("zh", "打开门"));
    EXPECT_TRUE(l.Covers("zh", "Pause"));
    EXPECT_FALSE(l.Covers("zh", "Retry"));
    EXPECT_TRUE(l.Covers("zh", "+1"));
}

TEST(Localization, PicksTheLanguageFromTheFirstLocaleThatNamesOne) {
    const std::vector<LanguageInfo> languages{{"en", "English", {"en"}, "latin"}, {"zh", "中文", {"zh"}, "han"}};
    struct Case {
        std::vector<std::string> locales;
        const char* picked;
    };
    // The third argument comes back when a locale names a language but none in the list matches,
    // the fourth when no locale names a language at all. "C" and "POSIX" name none, so they are
    // passed over, and an unlisted "de" doesn't stop a later "zh_CN" from matching.
    const Case cases[] = {
        {{"zh_CN.UTF-8"}, "zh"},
        {{"zh-Hant-TW"}, "zh"},
        {{"en_GB.UTF-8"}, "en"},
        {{"de_DE.UTF-8", "zh_CN"}, "zh"},
        {{"de_DE.UTF-8"}, "other"},
        {{"C", "POSIX"}, "none"},
        {{}, "none"},
        {{"C.UTF-8", "en_US"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::PickLanguage(c.locales, languages, "other", "none"), c.picked)
            << (c.locales.empty() ? std::string("(none)") : c.locales.front());
}

TEST(Localization, LoadsTheTablesOfAFolderAndSkipsABrokenOneWithAnError) {
    engine::LogCapture log;
    std::string pattern = (std::filesystem::temp_directory_path() / "hh-lang-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so the string must be writable and the folder
    // path is taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before LoadFolder reads it.
    std::ofstream(dir / "en.json") << R"({"language": "en", "name": "English", "locales": ["en"], "script": "latin",
                                          "texts": {"你好": "Hello"}})";
    std::ofstream(dir / "fr.json") << R"({"language": "de", "name": "Français", "locales": ["fr"], "script": "latin", "texts": {}})";
    std::ofstream(dir / "xx.json") << "{ not json";

    Localization l;
    // False reports that some table failed, yet the good one is still loaded, and it becomes
    // current without a SetLanguage call.
    EXPECT_FALSE(l.LoadFolder(dir));
    ASSERT_EQ(l.Languages().size(), 1u);
    EXPECT_EQ(l.Language(), "en");
    EXPECT_EQ(l.Display("你好"), "Hello");
    EXPECT_EQ(log.Count("fr.json: 'language' is \"de\" but the file is named fr.json"), 1);
    EXPECT_EQ(log.Count("xx.json: malformed JSON"), 1);
    std::filesystem::remove_all(dir);
}

class LocalizedDrawList : public testing_support::UiFixture {};

TEST_F(LocalizedDrawList, DrawsTextsInTheCurrentLanguageAndFollowsASwitchAtOnce) {
    auto& l = Eng().AddModule(std::make_unique<Localization>(TwoLanguages()));
    auto* text = MakeElement<engine::Text>(MakeCanvas(), "Label", engine::Rect{0, 0, 200, 40});
    text->SetText("Pause");
    ASSERT_TRUE(l.SetLanguage("zh"));
    Step();
    // Returns the first text command of the draw list; the fallback makes a missing label readable
    // in the failure message.
    const auto drawn = [&] {
        for (const auto& c : ui_->DrawList())
            if (c.kind == engine::UiDrawCommand::Kind::Text) return c.text;
        return std::string("<none>");
    };
    EXPECT_EQ(drawn(), "暂停");
    // Only the drawn text is translated. The component keeps what it was given, so the switch back
    // needs no new SetText.
    EXPECT_EQ(text->text(), "Pause");
    ASSERT_TRUE(l.SetLanguage("en"));
    Step();
    EXPECT_EQ(drawn(), "Pause");
}

}  // namespace
