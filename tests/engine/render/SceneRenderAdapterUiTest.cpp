/*
 * Checks, without a GPU, how UI components in a world turn into the frame's UI draw commands and
 * texture uploads. Tests either load a canvas from JSON or add a component in code, then run one
 * engine step and read the draw list from the adapter's frame. The adapter gets callbacks that
 * only record what they are asked to create, update or destroy, so a test can match a texture id
 * in a draw command against the upload that produced it. Component types are registered in the
 * setup, before a scene names them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputRegistration.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderAdapter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <variant>
#include <vector>

// The UI is built from scene data, as a scene file would author it.

using namespace engine;

namespace {

// The input and UI modules and the adapter on a headless 1280 x 720 engine; uploads are recorded.
class SceneRenderAdapterUiTest : public testing_support::EngineFixture {
protected:
    // One recorded create or update call. `size` is in pixels and `rgba` holds four bytes for
    // each; `bottomRowFirst` carries information only for creates, since the update callback
    // receives no options.
    struct Upload {
        TextureId id = 0;
        glm::ivec2 size{0};
        bool bottomRowFirst = false;
        std::vector<std::uint8_t> rgba;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        RegisterUiTypes(TypeRegistry::Instance());
        RegisterInputTypes(TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<InputSystem>());
        Eng().AddModule(std::make_unique<UiSystem>());
        TextureUploads uploads;
        // Ids count up from 100 (the first upload is 100, the second 101), so none is 0, the value
        // the tests expect on untextured quads.
        uploads.create = [this](const Bitmap& image, const TextureOptions& options) {
            const TextureId id = static_cast<TextureId>(100 + created_.size());
            created_.push_back({id, {image.width, image.height}, options.bottomRowFirst, image.rgba});
            return id;
        };
        uploads.update = [this](TextureId id, const Bitmap& image) {
            updated_.push_back({id, {image.width, image.height}, false, image.rgba});
            return true;
        };
        uploads.destroy = [this](TextureId id) { destroyed_.push_back(id); };
        // The engine takes ownership of the adapter; the fixture keeps a plain pointer for reading
        // frames and must not delete it.
        adapter_ = &Eng().AddModule(std::make_unique<SceneRenderAdapter>(std::move(uploads), ""));
    }

    // A canvas holding the given elements, each anchored at the canvas's bottom-left corner.
    void LoadCanvas(const nlohmann::json& elements) {
        // Children keep the order of `elements`, which the tests rely on when they look up draw
        // commands by index.
        nlohmann::json children = nlohmann::json::array();
        for (const auto& e : elements) {
            nlohmann::json child = e;
            // With anchors and pivot all at (0, 0), the anchored position is the element's
            // bottom-left corner and the size delta its full size: at [10, 20] with size [300, 60]
            // gives the rect (10, 20, 300, 60).
            child["components"].insert(child["components"].begin(),
                                       nlohmann::json{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}},
                                                      {"pivot", {0, 0}}, {"anchoredPosition", e["at"]}, {"sizeDelta", e["size"]}});
            // `at` and `size` are this helper's own shorthand; their values now sit in the
            // RectTransform.
            child.erase("at");
            child.erase("size");
            children.push_back(child);
        }
        const nlohmann::json scene = {
            {"objects", {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}}}}};
        ASSERT_TRUE(SceneLoader("").LoadJson("ui-test.json", scene, World()).ok);
    }

    // Each call advances the engine one step, so copy anything needed from an earlier frame before
    // calling again.
    const UiDrawList& Ui() {
        Step();
        return adapter_->frame().ui;
    }

    SceneRenderAdapter* adapter_ = nullptr;
    std::vector<Upload> created_, updated_;
    std::vector<TextureId> destroyed_;
};

// Both elements share one rect, so only their order in the list tells which is drawn over the
// other: the panel must come first, then its label.
TEST_F(SceneRenderAdapterUiTest, ImagesAndTextsKeepTheirOrderPlaceAndLook) {
    LoadCanvas(nlohmann::json::parse(R"([
        { "name": "Panel", "at": [10, 20], "size": [300, 60],
          "components": [ { "type": "Image", "color": [0, 0, 0, 0.5] } ] },
        { "name": "Label", "at": [10, 20], "size": [300, 60],
          "components": [ { "type": "Text", "text": "找到钥匙，打开门", "fontSize": 30, "bold": true,
                            "alignment": "LowerRight", "color": [1, 0.8, 0.2, 1] } ] }
    ])"));

    const UiDrawList& ui = Ui();
    ASSERT_EQ(ui.Commands().size(), 2u);
    // `get_if` gives null when the command is of the other kind, so the null checks below also
    // prove the order.
    const auto* quad = std::get_if<UiQuad>(&ui.Commands()[0]);
    const auto* text = std::get_if<UiText>(&ui.Commands()[1]);
    ASSERT_NE(quad, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(quad->rect, glm::vec4(10, 20, 300, 60));
    EXPECT_EQ(quad->origin, UiOrigin::BottomLeft);
    EXPECT_EQ(quad->color, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(quad->texture, 0u);
    EXPECT_EQ(quad->fill, UiQuad::Fill::None);
    EXPECT_EQ(text->rect, glm::vec4(10, 20, 300, 60));
    EXPECT_EQ(text->text, "找到钥匙，打开门");
    EXPECT_FLOAT_EQ(text->style.pixelSize, 30);
    EXPECT_TRUE(text->style.bold);
    EXPECT_EQ(text->style.horizontal, TextHAlign::Right);
    EXPECT_EQ(text->style.vertical, TextVAlign::Bottom);
    EXPECT_EQ(text->color, glm::vec4(1, 0.8f, 0.2f, 1));

    World().FindByPath("/Canvas/Label")->SetActive(false);
    EXPECT_EQ(Ui().Commands().size(), 1u) << "a hidden element draws nothing";
}

TEST_F(SceneRenderAdapterUiTest, PaintedPlatesDrawAsNineSlicesAndIconsWhole) {
    LoadCanvas(nlohmann::json::parse(R"([
        { "name": "Plate", "at": [100, 50], "size": [300, 60],
          "components": [ { "type": "Image", "sprite": "procedural/ui_plate" } ] },
        { "name": "Icon", "at": [0, 0], "size": [64, 64],
          "components": [ { "type": "Image", "sprite": "procedural/icon_pause" } ] },
        { "name": "Nothing", "at": [0, 0], "size": [64, 64],
          "components": [ { "type": "Image", "sprite": "procedural/no_such_picture" } ] }
    ])"));
    const UiDrawList& ui = Ui();
    ASSERT_EQ(ui.Commands().size(), 11u);  // nine pieces, the icon, the missing picture untextured
    // Bounds start inverted so that the first piece sets both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    float area = 0.0f;
    // Bounds alone would miss a gap or an overlap between pieces, so the areas are summed too: a
    // gap makes the total less than 300 * 60 = 18000, an overlap more. In a rect, z is the width
    // and w the height.
    for (int i = 0; i < 9; ++i) {
        const auto* piece = std::get_if<UiQuad>(&ui.Commands()[static_cast<std::size_t>(i)]);
        ASSERT_NE(piece, nullptr);
        EXPECT_NE(piece->texture, 0u);
        lo = glm::min(lo, glm::vec2(piece->rect.x, piece->rect.y));
        hi = glm::max(hi, glm::vec2(piece->rect.x + piece->rect.z, piece->rect.y + piece->rect.w));
        area += piece->rect.z * piece->rect.w;
    }
    // The pieces tile the plate exactly; its corners keep their size (square) on a wide plate.
    EXPECT_EQ(lo, glm::vec2(100, 50));
    EXPECT_EQ(hi, glm::vec2(400, 110));
    EXPECT_FLOAT_EQ(area, 300.0f * 60.0f);
    // Stretching the whole picture over the plate would make this piece five times as wide as
    // high.
    const auto* corner = std::get_if<UiQuad>(&ui.Commands()[0]);
    EXPECT_FLOAT_EQ(corner->rect.z, corner->rect.w);
    EXPECT_EQ(corner->uvRect.x, 0.0f);
    EXPECT_GT(corner->uvRect.z, 0.0f);
    // The icon follows the plate's nine pieces, so it is command 9 and the missing picture command
    // 10.
    const auto* icon = std::get_if<UiQuad>(&ui.Commands()[9]);
    EXPECT_EQ(icon->rect, glm::vec4(0, 0, 64, 64));
    EXPECT_EQ(icon->uvRect, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(std::get_if<UiQuad>(&ui.Commands()[10])->texture, 0u);
    EXPECT_EQ(created_.size(), 2u);  // each picture painted and uploaded once
}

TEST_F(SceneRenderAdapterUiTest, FillOriginsBecomeTheRenderersFillDirections) {
    // For linear fills, origin 1 means filling from the far end. For radial ones the start angle
    // is 180 - 90 * origin, wrapped to 0..360: origin 1 gives 90 and origin 3 gives -90, so 270.
    // The one counter-clockwise row shows that the direction passes through without shifting the
    // start angle.
    const struct {
        const char* method;
        int origin;
        bool clockwise;
        UiQuad::Fill fill;
        bool fromEnd;
        float startDegrees;  // radial only
    } cases[] = {
        {"Horizontal", 0, true, UiQuad::Fill::Horizontal, false, 0},
        {"Horizontal", 1, true, UiQuad::Fill::Horizontal, true, 0},
        {"Vertical", 0, true, UiQuad::Fill::Vertical, false, 0},
        {"Vertical", 1, true, UiQuad::Fill::Vertical, true, 0},
        {"Radial360", 0, true, UiQuad::Fill::Radial360, false, 180},
        {"Radial360", 1, false, UiQuad::Fill::Radial360, false, 90},
        {"Radial360", 2, true, UiQuad::Fill::Radial360, false, 0},
        {"Radial360", 3, true, UiQuad::Fill::Radial360, false, 270},
    };
    nlohmann::json bars = nlohmann::json::array();
    for (const auto& c : cases) {
        bars.push_back({{"name", "Bar"}, {"at", {0, 0}}, {"size", {100, 10}},
                        {"components", {{{"type", "Image"}, {"fillMethod", c.method}, {"fillOrigin", c.origin},
                                         {"fillClockwise", c.clockwise}, {"fillAmount", 0.3}}}}});
    }
    LoadCanvas(bars);
    const UiDrawList& ui = Ui();
    // Must hold before the loop, which pairs command i with case i.
    ASSERT_EQ(ui.Commands().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.method) + " origin " + std::to_string(c.origin));
        const auto& quad = std::get<UiQuad>(ui.Commands()[i]);
        EXPECT_EQ(quad.fill, c.fill);
        EXPECT_FLOAT_EQ(quad.fillAmount, 0.3f);
        // Only the fields that matter to the fill kind are compared; the start angle in the linear
        // rows is a filler.
        if (c.fill == UiQuad::Fill::Radial360) {
            EXPECT_FLOAT_EQ(quad.fillStartDegrees, c.startDegrees);
            EXPECT_EQ(quad.fillClockwise, c.clockwise);
        } else {
            EXPECT_EQ(quad.fillFromEnd, c.fromEnd);
        }
    }
}

// Draws its texture in the GUI pass, 10 pixels from the top-left corner.
class GuiPicture : public Component {
public:
    // Null draws nothing, which the last part of the test below uses.
    std::shared_ptr<Texture2D> texture;
    void OnGUI() override {
        if (texture) {
            Gui::DrawTexture(Rect{10, 10, 40, 20}, texture);
        }
    }
};

// Follows one texture through its life: created on first draw, left alone while unchanged, updated
// under the same id after new pixels are applied, destroyed once released.
TEST_F(SceneRenderAdapterUiTest, RunTimeTexturesUploadOnceAgainAfterApplyAndGoWithTheTexture) {
    auto* gui = World().CreateGameObject("Gui")->AddComponent<GuiPicture>();
    gui->texture = Texture2D::Create(2, 1, TextureFormat::RGB24);
    gui->texture->SetPixel(0, 0, Color{1, 0, 0, 1});
    gui->texture->SetPixel(1, 0, Color{0, 0, 1, 1});
    gui->texture->Apply();

    const UiDrawList& ui = Ui();
    ASSERT_EQ(ui.Commands().size(), 1u);
    const auto& quad = std::get<UiQuad>(ui.Commands()[0]);
    // The rect spans 10 to 30 pixels below the top, so its lower edge is at 720 - 30 = 690 counted
    // from the bottom.
    EXPECT_EQ(quad.rect, glm::vec4(10, 720 - 30, 40, 20)) << "GUI y runs down from the top of the screen";
    // Copied because the later `Ui()` calls produce new frames.
    const TextureId first = quad.texture;
    ASSERT_EQ(created_.size(), 1u);
    EXPECT_EQ(first, created_[0].id);
    EXPECT_EQ(created_[0].size, glm::ivec2(2, 1));
    EXPECT_TRUE(created_[0].bottomRowFirst);
    EXPECT_EQ(created_[0].rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255})) << "RGB gains full alpha";

    EXPECT_EQ(std::get<UiQuad>(Ui().Commands()[0]).texture, first);
    EXPECT_TRUE(updated_.empty()) << "unchanged pixels are not sent again";

    gui->texture->SetPixel(1, 0, Color{0, 1, 0, 1});
    gui->texture->Apply();
    EXPECT_EQ(std::get<UiQuad>(Ui().Commands()[0]).texture, first);
    ASSERT_EQ(updated_.size(), 1u);
    EXPECT_EQ(updated_[0].id, first);
    // Byte 5 is the green of the second pixel: 1 * 4 + 1.
    EXPECT_EQ(updated_[0].rgba[5], 255);

    gui->texture.reset();
    // This call runs the step in which the upload is destroyed, so it has to come before the check
    // of `destroyed_`.
    EXPECT_TRUE(Ui().Empty());
    EXPECT_EQ(destroyed_, std::vector<TextureId>{first}) << "the upload goes with the texture";
}

}  // namespace
