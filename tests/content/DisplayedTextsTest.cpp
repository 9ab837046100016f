// Every text the game shows, in every language: each has its form in every language table, every
// character is in the shipped font, and every line fits the box that shows it at the largest UI
// scale.
//
// The texts are gathered from the content (every Text's text; every other component field that
// holds Chinese: objectives, instructions, hints, captions...) and from the code (string literals
// with Chinese under game/ and apps/, except log lines). Texts that code or level data put into a
// box at run time are laid out in the box named in kShownIn.

#include "tests/content/DisplayedTexts.h"

#include "game/GameTypes.h"
#include "game/settings/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using displayed_texts::SourceText;

// Where texts that are not a Text's own are shown: a component field or a source file, and the
// name of the Text object (in the GamePlay scene) that shows them.
struct ShownIn {
    const char* source;  // "Type.field" or a source path under the repository
    const char* textObject;
};
// Each source maps to one Text name. A new source with Chinese texts needs an entry here or in
// kDrawnByApp, otherwise the fit test fails and names it.
const ShownIn kShownIn[] = {
    {"LevelData.instructions", "InstructionText"},
    {"HintData.Hint", "InstructionText"},
    {"game/ui/hud/AssistantText.cpp", "ObjectiveText"},
    {"game/ui/hud/HintManager.cpp", "InstructionText"},
    {"AudioSource.caption", "CaptionText"},
    {"game/ui/hud/Captions.cpp", "CaptionText"},
    {"game/settings/KeyBindings.cpp", "ActionLabel"},
    {"game/settings/KeyRow.cpp", "KeyText"},
    {"game/settings/SettingsPanel.cpp", "Warning"},
    {"game/settings/SettingRow.h", "Value"},
    {"SettingRow.choiceLabels", "Value"},
    {"Paging.StoryCaptions", "StoryCaption"},
    {"game/ui/hud/tutorials/ShowTutorialHint.cpp", "HintTutorialText"},
    {"game/ui/hud/tutorials/Level3HintTutorial.cpp", "HintTutorialText"},
};
// Drawn by the window app itself over the whole screen, not in a UI box.
const char* const kDrawnByApp[] = {"apps/window/AdvertOverlay.cpp"};

constexpr glm::ivec2 kScreen{1280, 720};

// A non-empty HH_CONTENT_DIR wins; unset or empty falls back to the content folder of the source
// tree.
std::string ContentRoot() {
    const char* env = std::getenv("HH_CONTENT_DIR");
    return env && *env ? env : std::string(HH_SOURCE_DIR) + "/content";
}

// Line feeds are written as \n, so a quoted text stays on one line of the failure message.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// The room one Text has, in screen pixels with the UI scale already applied. A minPixelSize of 0
// means the Text does not use best fit.
struct Box {
    glm::vec2 size{0.0f};
    float pixelSize = 0.0f;
    float minPixelSize = 0.0f;  // best fit down to this size
    bool bold = false;
    std::string where;
};

// Why TEXT does not fit BOX, or "" when it does.
std::string Overflow(const engine::Font& font, const std::string& text, const Box& box) {
    engine::TextStyle style;
    style.pixelSize = box.pixelSize;
    style.bold = box.bold;
    style.minPixelSize = box.minPixelSize;
    // The layout may settle on a size below the requested one when best fit is on, so the checks
    // that follow use layout.pixelSize rather than box.pixelSize.
    const engine::TextLayoutResult layout = engine::TextLayout::Layout(font, text, style, box.size);
    if (!engine::TextLayout::Fits(layout, box.size)) {
        std::ostringstream why;
        why << layout.lines.size() << " lines at " << layout.pixelSize << " px (" << layout.width << " x "
            << layout.height << ") in a box of " << box.size.x << " x " << box.size.y;
        return why.str();
    }
    // A wrap between two letters of one word means the word did not fit on a line of its own.
    const std::vector<std::string> lines =
        engine::TextLayout::BreakLines(font, text, layout.pixelSize, box.size.x, box.bold);
    // The cast is needed because isalnum is undefined for negative values. In the default C locale
    // the bytes of multi-byte UTF-8 characters are not alphanumeric, so a wrap between two Chinese
    // characters is not taken for a broken word.
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& before = lines[i - 1];
        const std::string& after = lines[i];
        if (before.empty() || after.empty() || !isWordChar(before.back()) || !isWordChar(after.front())) continue;
        // The last word piece of the upper line. For "the quick br" and "own fox" the tail is "br"
        // and the head below is "own".
        const std::string tail = before.substr(before.find_last_of(' ') == std::string::npos ? 0 : before.find_last_of(' ') + 1);
        const std::string head = after.substr(0, after.find(' '));
        // Joining the pieces tells a broken word from an ordinary wrap: "brown" occurs in the
        // text, so it was split. A wrap at the space gives "quickbrown", which the text does not
        // contain.
        if (text.find(tail + head) != std::string::npos) return "the word \"" + tail + head + "\" is broken across lines";
    }
    return {};
}

// Gathers the texts and loads the language tables and the font once per suite instead of once per
// test. The derived fixture inherits these static functions, so its suite fills the same statics
// again. Tests that call SetLanguage change the shared object, so each test has to select the
// language it needs.
class DisplayedTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        texts_ = displayed_texts::Gather(ContentRoot(), HH_SOURCE_DIR);
        localization_ = std::make_unique<engine::Localization>();
        ASSERT_TRUE(localization_->LoadFolder(fs::path(ContentRoot()) / engine::Localization::kFolderName));
        font_ = std::make_unique<engine::Font>();
        ASSERT_TRUE(font_->Load(engine::Font::kDefaultPath));
    }
    static void TearDownTestSuite() {
        localization_.reset();
        font_.reset();
    }

    static std::vector<SourceText> texts_;
    static std::unique_ptr<engine::Localization> localization_;
    static std::unique_ptr<engine::Font> font_;
};

std::vector<SourceText> DisplayedTexts::texts_;
std::unique_ptr<engine::Localization> DisplayedTexts::localization_;
std::unique_ptr<engine::Font> DisplayedTexts::font_;

// Guards the other tests, which loop over the gathered texts and would pass without checking
// anything if the list were empty. One origin of each kind is required: a Text, another component
// field and a source file.
TEST_F(DisplayedTexts, AreGatheredFromTheContentAndTheCode) {
    std::set<std::string> origins;
    for (const SourceText& t : texts_) origins.insert(t.source);
    EXPECT_TRUE(origins.count("Text.text"));
    EXPECT_TRUE(origins.count("LevelData.instructions"));
    EXPECT_TRUE(origins.count("game/ui/hud/AssistantText.cpp"));
    for (const SourceText& t : texts_) EXPECT_FALSE(t.text.empty()) << t.where;
}

TEST_F(DisplayedTexts, HaveTheirFormInEveryLanguage) {
    for (const engine::LanguageInfo& language : localization_->Languages()) {
        std::ostringstream missing;
        int count = 0;
        std::set<std::string> seen;
        for (const SourceText& t : texts_) {
            // A text is remembered only once it is found missing, so the count is of distinct
            // missing texts, each listed with the first place it was found.
            if (localization_->Covers(language.code, t.text) || !seen.insert(t.text).second) continue;
            ++count;
            missing << "\n  " << Quote(t.text) << "   (" << t.where << ")";
        }
        EXPECT_EQ(count, 0) << count << " texts have no entry in content/lang/" << language.code << ".json:" << missing.str();
    }
}

TEST_F(DisplayedTexts, HaveEveryCharacterInTheShippedFont) {
    for (const engine::LanguageInfo& language : localization_->Languages()) {
        ASSERT_TRUE(localization_->SetLanguage(language.code));
        std::set<std::string> reported;
        for (const SourceText& t : texts_) {
            // The displayed form is checked, not the authored one, since a translation can bring
            // in characters the original lacks.
            const std::string shown = localization_->Display(t.text);
            for (const char32_t cp : engine::TextLayout::DecodeUtf8(shown)) {
                // Line breaks steer the layout and need no glyph.
                if (cp == U'\n' || cp == U'\r' || font_->HasGlyph(cp)) continue;
                const std::string glyph = engine::TextLayout::EncodeUtf8(std::u32string(1, cp));
                // The key joins glyph and text, so a character repeated within one text is
                // reported once per language, while another text with the same gap is still
                // listed.
                if (reported.insert(glyph + shown).second)
                    ADD_FAILURE() << language.code << ": no glyph for '" << glyph << "' (U+" << std::hex
                                  << static_cast<unsigned>(cp) << std::dec << ") in " << Quote(shown) << " (" << t.where << ")";
            }
        }
    }
}

// The scenes built at the largest UI scale on the reference screen: every Text's box.
class DisplayedTextsInScenes : public DisplayedTexts {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hh-texts-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the path
        // is taken from the string only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir_ = pattern;
    }
    void TearDown() override {
        // The order matters: the settings are unbound while the runtime still exists, and the data
        // folder is removed only after the runtime that was given it is gone.
        game::GameSettings::Bind(nullptr);
        runtime_.reset();
        fs::remove_all(dataDir_);
    }

    // Starts the real game types on a fresh data folder, so saved settings from other runs cannot
    // affect the sizes. Screen size and scale are set before the test loads its first scene.
    void Open() {
        engine::RuntimeOptions options;
        options.contentRoot = ContentRoot();
        options.dataDirOption = dataDir_.string();
        options.registerGameTypes = game::RegisterGameTypes;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        auto* ui = runtime_->engine().GetModule<engine::UiSystem>();
        ui->SetScreenSize(kScreen.x, kScreen.y);
        ui->SetUiScale(engine::UiSystem::kMaxUiScale);
    }

    // Every Text under the scene's roots, shown or hidden, with its box.
    std::vector<std::pair<const engine::Text*, Box>> TextBoxes() {
        std::vector<std::pair<const engine::Text*, Box>> out;
        std::vector<engine::GameObject*> stack = runtime_->engine().scene().Roots();
        while (!stack.empty()) {
            engine::GameObject* object = stack.back();
            stack.pop_back();
            // Children are pushed without looking at their active state, which is how hidden
            // panels get measured as well.
            for (engine::GameObject* child : object->children()) stack.push_back(child);
            for (const engine::Text* text : object->GetComponents<engine::Text>()) {
                const engine::RectTransform* rt = object->GetComponent<engine::RectTransform>();
                // A Text on an object without a RectTransform still gets a box, computed from the
                // object itself.
                const engine::UiFrame frame = rt ? rt->Frame() : engine::RectTransform::FrameOf(*object);
                const engine::Rect screen = frame.ScreenRect();
                Box box;
                box.size = {screen.width, screen.height};
                // Font sizes are authored unscaled, so the frame's vertical scale turns them into
                // pixels: size 20 at scale 1.5 is 30 px. The absolute value keeps the size
                // positive on a flipped object.
                box.pixelSize = static_cast<float>(text->fontSize) * std::abs(frame.scale.y);
                box.bold = text->bold;
                if (text->bestFit) box.minPixelSize = static_cast<float>(text->minFontSize) * std::abs(frame.scale.y);
                box.where = object->Path();
                out.emplace_back(text, box);
            }
        }
        return out;
    }

    // Checks the text in each language against the same box. The last language stays selected
    // afterwards. A failed ASSERT here leaves only this function, not the calling test.
    void ExpectFits(const std::string& text, const Box& box, const std::string& origin) {
        for (const engine::LanguageInfo& language : localization_->Languages()) {
            ASSERT_TRUE(localization_->SetLanguage(language.code));
            const std::string shown = localization_->Display(text);
            const std::string why = Overflow(*font_, shown, box);
            EXPECT_EQ(why, "") << language.code << ": " << Quote(shown) << " overflows " << box.where << " ("
                               << origin << ")";
        }
    }

    fs::path dataDir_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// Works in two passes. The first loads each scene, checks its Texts in their own boxes and notes
// the boxes named in kShownIn. The second lays the remaining gathered texts out in those noted
// boxes, so it depends on the first having seen all scenes.
TEST_F(DisplayedTextsInScenes, FitTheirBoxesAtTheLargestUiScale) {
    Open();
    std::map<std::string, Box> shownIn;
    std::vector<fs::path> scenes;
    for (const auto& item : fs::directory_iterator(fs::path(ContentRoot()) / "scenes"))
        if (item.path().extension() == ".json" && item.path().stem() != "build") scenes.push_back(item.path());
    // Order decides the result here: when several scenes have a Text of the same name, the first
    // scene in sorted order supplies the box.
    std::sort(scenes.begin(), scenes.end());
    for (const fs::path& scene : scenes) {
        SCOPED_TRACE(scene.filename().string());
        ASSERT_TRUE(runtime_->LoadScene(scene.stem().string()));
        // One frame is run before measuring, so the boxes are read from a scene that has already
        // been updated.
        runtime_->engine().Frame(1.0f / 60.0f);
        // The Text pointers are used only until the next scene is loaded; the noted boxes are
        // copies and outlive their scene.
        for (const auto& [text, box] : TextBoxes()) {
            ExpectFits(text->text(), box, "scenes/" + scene.filename().string());
            for (const ShownIn& entry : kShownIn)
                if (text->gameObject()->name() == entry.textObject && !shownIn.count(entry.textObject))
                    shownIn[entry.textObject] = box;
        }
    }
    std::set<std::string> unmapped;
    for (const SourceText& t : texts_) {
        // These were already measured in their own boxes in the first pass.
        if (t.source == "Text.text") continue;
        if (std::find(std::begin(kDrawnByApp), std::end(kDrawnByApp), t.source) != std::end(kDrawnByApp)) continue;
        const ShownIn* entry = nullptr;
        // There is no early exit, so the last entry would win if a source were listed twice.
        for (const ShownIn& e : kShownIn)
            if (t.source == e.source) entry = &e;
        if (!entry) {
            // Each unmapped source fails once, with its first text as the example, however many
            // texts it holds.
            if (unmapped.insert(t.source).second)
                ADD_FAILURE() << t.source << " holds shown texts (" << t.where << ") but no box is known for them: "
                              << "name the Text that shows them in kShownIn of " << __FILE__;
            continue;
        }
        auto box = shownIn.find(entry->textObject);
        // Ends the test when a mapped name matches no Text, for instance after a rename in the
        // scenes, since there is no box to measure against.
        ASSERT_NE(box, shownIn.end()) << "no Text named " << entry->textObject << " in any scene";
        ExpectFits(t.text, box->second, t.where);
    }
}

}  // namespace
