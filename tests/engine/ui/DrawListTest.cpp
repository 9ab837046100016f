/*
 * Builds small canvases, steps a frame and inspects the list of draw commands that comes out.
 * Changes to elements are read from the list after the next step, so the tests set values, step,
 * and then look. Commands are tied back to elements through the id of the game object that caused
 * them, which lets the tests check both the order of drawing and the values of a single command.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Draws a run-time texture in the GUI pass.
class GuiDrawer : public Component {
public:
    static void Reflect(TypeBuilder<GuiDrawer>&) {}
    std::shared_ptr<Texture2D> texture = Texture2D::Create(4, 4, TextureFormat::RGB24);
    void OnGUI() override { Gui::DrawTexture(Rect{10, 20, 30, 40}, texture); }
};

// Adds two ways of reading the list to the shared UI fixture: names in drawing order, and the
// command of one element.
class DrawListTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<GuiDrawer>("GuiDrawer");
    }
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const UiDrawCommand& c : ui_->DrawList()) {
            auto* object = static_cast<GameObject*>(Object::Resolve(c.source));
            names.push_back(object ? object->name() : "<gui>");
        }
        return names;
    }
    // Gives the first command of the element's object, or null when it drew nothing. The pointer
    // leads into the list, so it must be fetched again after each step.
    const UiDrawCommand* CommandOf(const Component& element) const {
        for (const UiDrawCommand& c : ui_->DrawList())
            if (c.source == element.gameObject()->Id()) return &c;
        return nullptr;
    }
};

TEST_F(DrawListTest, CanvasesBySortOrderThenHierarchyThenTheGuiPass) {
    // Top is created first but sorts at 2, so Bottom with 1 must still be drawn before it.
    GameObject* top = MakeCanvas("Top", 2);
    GameObject* bottom = MakeCanvas("Bottom", 1);
    Image* panel = MakeElement(top, "Panel", Rect{0, 0, 10, 10});
    MakeElement(panel->gameObject(), "PanelChild", Rect{0, 0, 5, 5});
    MakeElement(top, "LaterSibling", Rect{0, 0, 10, 10});
    MakeElement(bottom, "Below", Rect{0, 0, 10, 10});
    Image* hidden = MakeElement(bottom, "Hidden", Rect{0, 0, 10, 10});
    // An inactive object and a disabled image are two separate reasons for drawing nothing;
    // neither name may appear.
    hidden->gameObject()->SetActive(false);
    Image* off = MakeElement(bottom, "Off", Rect{0, 0, 10, 10});
    off->SetEnabled(false);
    World().CreateGameObject("Drawer")->AddComponent<GuiDrawer>();
    Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Below", "Panel", "PanelChild", "LaterSibling", "<gui>"}));

    // GUI rectangles (top-left origin, y down) come out in screen space (bottom-left, y up).
    const UiDrawCommand& gui = ui_->DrawList().back();
    // The screen is 720 high, so the bottom edge of the rectangle lies at 720 - 20 - 40 = 660.
    EXPECT_EQ(gui.rect, (Rect{10, 720 - 20 - 40, 30, 40}));
    ASSERT_NE(gui.texture, nullptr);
    EXPECT_EQ(gui.texture->width(), 4);

    // The list is rebuilt every frame: GUI calls do not pile up.
    Step();
    EXPECT_EQ(ui_->DrawList().size(), 5u);
}

TEST_F(DrawListTest, GuiOfAnElementUnderACanvasDrawsInItsPlace) {
    // A HUD piece drawing in the GUI pass stays under later siblings (a caption panel) and under
    // a canvas sorting higher (a card); GUI from outside every canvas still comes last.
    GameObject* card = MakeCanvas("Card", 2);
    GameObject* hud = MakeCanvas("Hud", 0);
    MakeElement(card, "CardBox", Rect{0, 0, 10, 10});
    Image* items = MakeElement(hud, "Items", Rect{0, 0, 10, 10});
    Image* radar = MakeElement(items->gameObject(), "Radar", Rect{0, 0, 5, 5});
    MakeElement(radar->gameObject(), "RadarFrame", Rect{0, 0, 5, 5});
    // The drawing of Radar is expected after its child RadarFrame and before Captions, the next
    // sibling of its parent.
    radar->gameObject()->AddComponent<GuiDrawer>();
    MakeElement(hud, "Captions", Rect{0, 0, 10, 10});
    World().CreateGameObject("Overlay")->AddComponent<GuiDrawer>();
    Step();
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Items", "Radar", "RadarFrame", "<gui>", "Captions", "CardBox", "<gui>"}));
    Step();
    // Two GUI drawers and five images give seven commands, and a second frame must give seven
    // again.
    EXPECT_EQ(DrawnNames().size(), 7u);
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesAndDrawnColourIsClamped) {
    GameObject* canvas = MakeCanvas();
    GameObject* outer = MakePanel(canvas, "Outer");
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakePanel(outer, "Inner");
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    Image* image = MakeElement(inner, "Image", Rect{0, 0, 10, 10});
    // The channels go beyond 0 to 1 on both sides: 2.0 is drawn as 1 and -1.0 as 0. Alpha passes
    // through both groups, giving 0.8 * 0.5 * 0.5 = 0.2.
    image->color = Color{2.0f, 0.5f, -1.0f, 0.8f};
    auto* text = MakeElement<Text>(outer, "Label", Rect{0, 0, 10, 10});
    text->color = Color{1, 1, 1, 1.7f};
    Step();
    ASSERT_NE(CommandOf(*image), nullptr);
    const Color drawn = CommandOf(*image)->color;
    EXPECT_FLOAT_EQ(drawn.r, 1.0f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn.b, 0.0f);
    EXPECT_FLOAT_EQ(drawn.a, 0.8f * 0.25f);
    // Only the outer group applies to the label. Without the clamp first, 1.7 * 0.5 would give
    // 0.85.
    EXPECT_FLOAT_EQ(CommandOf(*text)->color.a, 0.5f);  // alpha clamped to 1 before the group

    // A disabled group no longer counts, leaving 0.8 * 0.5 = 0.4 from the outer one.
    innerGroup->SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(CommandOf(*image)->color.a, 0.8f * 0.5f);
}

TEST_F(DrawListTest, FillAmountIsClampedOnWrite) {
    Image* image = MakeElement(MakeCanvas(), "Ring", Rect{0, 0, 10, 10});
    image->fillMethod = FillMethod::Radial360;
    image->SetFillAmount(0.02f);
    // The amount goes 0.02, 0.013, 0.006 and would then be -0.001; it is held at 0 there and stays
    // so for the last two rounds. The clamp stores exact limits, which allows the exact
    // comparison.
    for (int i = 0; i < 5; ++i) image->SetFillAmount(image->fillAmount() - 0.007f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(3.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(0.25f);
    image->fillOrigin = 2;
    image->fillClockwise = false;
    Step();
    const UiDrawCommand* c = CommandOf(*image);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(c->fillAmount, 0.25f);
    EXPECT_EQ(c->fillOrigin, 2);
    EXPECT_FALSE(c->fillClockwise);
}

TEST_F(DrawListTest, RunTimeTexturesClampPixelsAndImagesShowThemAsSprites) {
    auto texture = Texture2D::Create(3, 2, TextureFormat::RGB24);
    texture->SetPixel(0, 0, Color{255, 0.5f, -3, 1});  // 255 acts as full intensity
    texture->SetPixel(2, 1, Color{0, 0, 1, 0});
    texture->SetPixel(5, 5, Color::White());         // outside: ignored
    EXPECT_EQ(texture->pixels()[0], 255);            // bottom-left pixel first
    // 0.5 of 255 is 127.5, which is rounded up and not cut off.
    EXPECT_EQ(texture->pixels()[1], 128);
    EXPECT_EQ(texture->pixels()[2], 0);
    // The pixel was written with alpha 0, but RGB24 keeps three channels, so it reads back as
    // opaque.
    EXPECT_EQ(texture->GetPixel(2, 1), (Color{0, 0, 1, 1}));  // no alpha channel
    // Taken after the pixel writes, so the rise checked below comes from Apply alone.
    const uint64_t before = texture->version();
    texture->Apply();
    EXPECT_GT(texture->version(), before);

    const Sprite sprite = Sprite::FromTexture(texture);
    // A sprite made from a texture covers all of its 3 by 2 pixels and has its pivot in the
    // middle.
    EXPECT_EQ(sprite.rect, (Rect{0, 0, 3, 2}));
    EXPECT_EQ(sprite.pivot, glm::vec2(0.5f));
    Image* image = MakeElement(MakeCanvas(), "Picture", Rect{0, 0, 30, 20});
    image->sprite = sprite;
    Step();
    ASSERT_NE(CommandOf(*image), nullptr);
    // The command must share the very same texture object and not a copy of it.
    EXPECT_EQ(CommandOf(*image)->texture.get(), texture.get());
}

TEST_F(DrawListTest, TextCommandsCarryContentAndScaledSize) {
    GameObject* canvas = MakeCanvas();
    // Everything measured in canvas units doubles on screen: font size 18 becomes 36 and the 100
    // by 20 rectangle becomes 200 by 40.
    canvas->GetComponent<Canvas>()->scaleFactor = 2.0f;
    auto* text = MakeElement<Text>(canvas, "Label", Rect{0, 0, 100, 20});
    text->SetText("目标\n第二行");
    text->fontSize = 18;
    text->bold = true;
    text->alignment = Alignment::MiddleCenter;
    Step();
    const UiDrawCommand* c = CommandOf(*text);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, UiDrawCommand::Kind::Text);
    // Both lines stay in one command, with the line break kept inside the text.
    EXPECT_EQ(c->text, "目标\n第二行");
    EXPECT_FLOAT_EQ(c->fontSize, 36.0f);
    EXPECT_TRUE(c->bold);
    EXPECT_EQ(c->alignment, Alignment::MiddleCenter);
    EXPECT_EQ(c->rect, (Rect{0, 0, 200, 40}));
}

}  // namespace

TEST_F(DrawListTest, AnImageTurnedAboutZDrawsTurnedAboutItsPivot) {
    Image* needle = MakeElement(MakeCanvas(), "Needle", Rect{0, 0, 8, 60});
    // With a height of 60, the pivot lies 6 units above the bottom edge, so the turn is not about
    // the centre.
    needle->gameObject()->GetComponent<RectTransform>()->SetPivot({0.5f, 0.1f});
    Step();
    ASSERT_NE(CommandOf(*needle), nullptr);
    // The unturned state is checked first, so the later angle is known to come from the transform.
    EXPECT_FLOAT_EQ(CommandOf(*needle)->rotationDegrees, 0.0f);
    needle->gameObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, 68.75f});
    Step();
    EXPECT_NEAR(CommandOf(*needle)->rotationDegrees, 68.75f, 1e-3f);
    EXPECT_FLOAT_EQ(CommandOf(*needle)->pivot.y, 0.1f);
    needle->gameObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, -25.0f});
    Step();
    EXPECT_NEAR(CommandOf(*needle)->rotationDegrees, 335.0f, 1e-3f);  // read back in [0, 360)
}
