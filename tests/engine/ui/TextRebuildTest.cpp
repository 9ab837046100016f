/*
 * Checks that a text whose layout callback changes that same text settles instead of rebuilding
 * for ever. NoBreakRewriter counts its calls, and the tests compare the count after each Step to
 * see how many rebuilds ran.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>

using namespace engine;

namespace {

// Rewrites its text with no-break spaces whenever the layout rebuilds.
class NoBreakRewriter : public Component {
public:
    static void Reflect(TypeBuilder<NoBreakRewriter>&) {}
    int calls = 0;
    // The Text must already be on the object when Awake runs, since its event is used straight
    // away.
    void Awake() override { gameObject()->GetComponent<Text>()->onLayoutRebuilt.Add(this, &NoBreakRewriter::Rewrite); }
    void Rewrite() {
        ++calls;
        Text* text = gameObject()->GetComponent<Text>();
        std::string s = text->text();
        // Searching on from the same index is enough: the inserted character contains no plain
        // space, so each one is replaced once.
        for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at)) s.replace(at, 1, "\u00A0");
        text->SetText(s);
    }
};

class TextRebuildTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<NoBreakRewriter>("NoBreakRewriter");
    }
};

TEST_F(TextRebuildTest, CallbackThatRewritesTheTextSettles) {
    auto* text = MakeElement<Text>(MakeCanvas(), "Label", Rect{0, 0, 100, 20});
    text->SetText("a b c");
    auto* rewriter = text->gameObject()->AddComponent<NoBreakRewriter>();
    Step();
    EXPECT_EQ(text->text(), "a\u00A0b\u00A0c");
    EXPECT_EQ(rewriter->calls, 2);  // the rewrite marks once more; the second finds nothing to change
    Step(3);
    EXPECT_EQ(rewriter->calls, 2);

    text->SetText(text->text());  // the same content marks nothing
    Step();
    EXPECT_EQ(rewriter->calls, 2);

    text->SetText("x y");
    Step();
    EXPECT_EQ(text->text(), "x\u00A0y");
    // Two more calls, as before: one replaces the space and one finds none.
    EXPECT_EQ(rewriter->calls, 4);

    // Shown again: a fresh layout.
    text->gameObject()->SetActive(false);
    Step();
    text->gameObject()->SetActive(true);
    Step();
    // One call only, because the text has no plain spaces left.
    EXPECT_EQ(rewriter->calls, 5);
}

}  // namespace
