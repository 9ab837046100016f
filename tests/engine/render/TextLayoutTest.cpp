/*
 * Checks text measuring, line breaking, alignment in a box and UTF-8 coding, mostly by comparing
 * one layout call with another instead of with fixed pixel numbers, so the results do not hang on
 * one font's exact metrics. The layout tests share a single Font that is loaded before the first
 * of them and deleted after the last, and they read it through a const reference. The UTF-8 test
 * needs no font, and the final test uses one of its own to see what a failed load leaves behind.
 */
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, without a fixture object, which is why the font is a static
    // pointer.
    static void SetUpTestSuite() {
        font_ = new Font();
        ASSERT_TRUE(font_->Load(Font::kDefaultPath)) << "the CJK font package is a build dependency";
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    static const Font& F() { return *font_; }

    static Font* font_;
};

Font* TextLayoutTest::font_ = nullptr;

// Shared by the measuring and the layout calls, since their widths can be compared only at the
// same pixel size.
constexpr float kSize = 20.0f;

TEST_F(TextLayoutTest, ChineseTextHasWidthAndOneLineOfHeight) {
    EXPECT_TRUE(F().HasGlyph(U'钥'));
    const glm::vec2 one = TextLayout::Measure(F(), "找", kSize);
    const glm::vec2 run = TextLayout::Measure(F(), "找到钥匙，打开门", kSize);
    // Rules out a zero width, with which the eightfold comparison below would pass without proving
    // anything.
    EXPECT_GT(one.x, kSize * 0.5f);
    EXPECT_NEAR(run.x, 8.0f * one.x, 1.0f);  // ideographs and full-width punctuation are one em each
    EXPECT_FLOAT_EQ(run.y, F().LineMetrics(kSize).lineHeight);
    // Two line feeds make three lines, and the height is a whole number of line heights whatever
    // the letters are.
    EXPECT_FLOAT_EQ(TextLayout::Measure(F(), "a\nb\nc", kSize).y, 3.0f * F().LineMetrics(kSize).lineHeight);
    EXPECT_GT(TextLayout::Measure(F(), "Find", kSize, 0.0f, true).x, TextLayout::Measure(F(), "Find", kSize).x);
}

struct BreakCase {
    const char* text;
    const char* fits;  // the wrap width is this text's width plus half a pixel; empty: no wrapping
    std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesAndCjkButNeverAtNoBreakSpaces) {
    // Spaces at a break belong to neither line, so "hello   hello" gives two bare words. A word
    // with no break point is cut where the width runs out: "abcdefgh" at the width of "abc" gives
    // abc, def, gh. In the second row "two" and "three" are tied together, so the break falls back
    // to after "one". "\r\n" counts as one line end, and a blank line yields an empty string.
    const BreakCase cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"one two\u00A0three", "one two thr", {"one", "two\u00A0three"}},
        {"one\u00A0two\u00A0three four", "one two three", {"one\u00A0two\u00A0three", "four"}},
        {"hello   hello", "hello", {"hello", "hello"}},
        {"abcdefgh", "abc", {"abc", "def", "gh"}},
        {"找到钥匙打开门", "找到钥", {"找到钥", "匙打开", "门"}},
        // A no-break space also glues ideographs that could otherwise part.
        {"找到钥\u00A0匙", "找到钥", {"找到", "钥\u00A0匙"}},
        // Never before "，": the break moves back one character.
        {"找到钥匙，打开门", "找到钥匙", {"找到钥", "匙，打开", "门"}},
        {"Find it 找到钥匙", "Find it 找到", {"Find it 找到", "钥匙"}},
        {"first\nsecond", "", {"first", "second"}},
        {"a\r\n\nb", "", {"a", "", "b"}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The half pixel keeps rounding from pushing the fitting text itself over the limit, and
        // is far too little to let another character in at this size.
        const float width = c.fits[0] == '\0' ? 0.0f : TextLayout::Measure(F(), c.fits, kSize).x + 0.5f;
        EXPECT_EQ(TextLayout::BreakLines(F(), c.text, kSize, width), c.lines);
    }
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheBox) {
    const glm::vec2 box(300.0f, 200.0f);
    const float width = TextLayout::Measure(F(), "Hello", kSize).x;
    const FontLineMetrics metrics = F().LineMetrics(kSize);
    struct Case {
        TextHAlign h;
        TextVAlign v;
        float x;
        float baseline;
    };
    // The baseline is the top of the line plus the ascent. In a box 200 high the line's top is 0,
    // (200 - lineHeight) / 2 or 200 - lineHeight.
    const Case cases[] = {
        {TextHAlign::Left, TextVAlign::Top, 0.0f, metrics.ascent},
        {TextHAlign::Center, TextVAlign::Middle, (box.x - width) * 0.5f,
         (box.y - metrics.lineHeight) * 0.5f + metrics.ascent},
        {TextHAlign::Right, TextVAlign::Bottom, box.x - width, box.y - metrics.lineHeight + metrics.ascent},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.pixelSize = kSize;
        style.horizontal = c.h;
        style.vertical = c.v;
        const TextLayoutResult layout = TextLayout::Layout(F(), "Hello", style, box);
        ASSERT_EQ(layout.lines.size(), 1u);
        // front() below needs at least one glyph.
        ASSERT_FALSE(layout.glyphs.empty());
        EXPECT_NEAR(layout.glyphs.front().x, c.x, 0.01f);
        EXPECT_NEAR(layout.glyphs.front().baseline, c.baseline, 0.01f);
    }
}

TEST_F(TextLayoutTest, WrappedTrailingSpacesDoNotShiftRightAlignedLines) {
    TextStyle style;
    style.pixelSize = kSize;
    style.horizontal = TextHAlign::Right;
    // Exactly "one two" fits, with half a pixel to spare, so the break falls in the run of three
    // spaces.
    const float boxWidth = TextLayout::Measure(F(), "one two", kSize).x + 0.5f;
    const TextLayoutResult layout = TextLayout::Layout(F(), "one two   three", style, {boxWidth, 100.0f});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[0].width, TextLayout::Measure(F(), "one two", kSize).x, 0.01f);
    // Right alignment leaves just the spare half pixel on the left. If the trailing spaces counted
    // towards the width, the line would start further left.
    EXPECT_NEAR(layout.glyphs.front().x, 0.5f, 0.01f);
}

TEST(TextUtf8, DecodesValidTextAndReplacesInvalidBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Replacement works byte by byte: the two bytes left of a cut-off three-byte character give
    // two U+FFFD, not one. The last literal is split in two because "\xFFa" would be read as one
    // longer hex escape.
    const Case cases[] = {
        {"a\u00A0钥😀", U"a\u00A0钥😀"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},   // overlong "/"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"ab\xE6\x89", U"ab\uFFFD\uFFFD"},  // cut short
        {"\xFF" "a", U"\uFFFDa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextLayout::DecodeUtf8(c.bytes), c.expected);
    }
    EXPECT_EQ(TextLayout::EncodeUtf8(U"a\u00A0钥😀"), "a\u00A0钥😀");
}

TEST(Font, MissingFileFailsWithOneErrorNamingIt) {
    // Must exist before Load, so that the error is caught.
    LogCapture capture;
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/fonts/missing.ttf"));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("/nonexistent/fonts/missing.ttf"));
    // Measuring with a font that never loaded gives a zero size.
    EXPECT_EQ(TextLayout::Measure(font, "abc", 20.0f), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
