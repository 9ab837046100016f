/*
 * Loads UI scenes from JSON and checks that a button's listener, given in the data by object id
 * and method name, is bound and called. Counter is the target and offers its method through
 * reflection. The first test goes the whole way from the document through layout and a scripted
 * tap to the points and the draw list. The second shows that a name that cannot be bound fails the
 * load.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <nlohmann/json.hpp>

#include <string>

using namespace engine;

namespace {

class Counter : public Component {
public:
    // Registers the method under the name that the scene data uses. Renaming one without the other
    // breaks the binding, as the second test shows with "AddPoint".
    static void Reflect(TypeBuilder<Counter>& type) { type.Method("AddPoints", &Counter::AddPoints); }
    int points = 0;
    void AddPoints(int n) { points += n; }
};

class UiSceneFileTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<Counter>("Counter");
    }
};

// A HUD authored as a scene file: layout, enums, a button whose listener is bound by name.
TEST_F(UiSceneFileTest, AuthoredButtonClicksThroughItsSceneBoundListener) {
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"id": "score", "name": "Score", "components": [{"type": "Counter"}]},
        {"id": "hud", "name": "HUD", "components": [{"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
                                                      "referenceResolution": [640, 360]}],
         "children": [
            {"id": "btn", "name": "Bonus", "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                 "anchoredPosition": [-10, 10], "sizeDelta": [100, 40]},
                {"type": "Image", "sprite": "bonus", "color": [1, 1, 1, 0.5]},
                {"type": "Button", "onClick": [{"target": "@score", "method": "AddPoints", "argument": 5}]}],
             "children": [
                {"id": "label", "name": "Label", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Text", "text": "奖励", "alignment": "MiddleCenter", "fontSize": 20}]}]}]}]})");
    SceneLoader loader("unused");
    const SceneLoadResult result = loader.LoadJson("hud.json", document, World());
    ASSERT_TRUE(result.ok) << result.FirstError();
    GameObject* bonus = World().FindByPath("/HUD/Bonus");
    ASSERT_NE(bonus, nullptr);
    // The canvas scale is 1280 / 640 = 2. The pivot is the lower right corner, at 1280 - 20 = 1260
    // and 20, and the 200 pixel width extends to the left, so x is 1060.
    EXPECT_EQ(bonus->GetComponent<RectTransform>()->ScreenRect(), (Rect{1060, 20, 200, 80}));  // scale 2

    ScriptedInput script(Eng());
    // Taps the label, which covers the whole button but has no click handler, so the press has to
    // reach the Button on its parent.
    script.Tap(*World().FindByPath("/HUD/Bonus/Label"));
    for (int i = 0; i < 2; ++i) {
        // The script goes first so that the engine frame after it can handle the input. Two rounds
        // are enough for the whole click.
        script.Step(kFrame);
        Step();
    }
    // Exactly 5, the argument from the document: the listener ran once.
    EXPECT_EQ(World().FindByPath("/Score")->GetComponent<Counter>()->points, 5);
    // One command for the button's image and one for the label. The Button component adds none,
    // and the child's text is drawn over the image.
    ASSERT_EQ(ui_->DrawList().size(), 2u);
    EXPECT_EQ(ui_->DrawList()[0].sprite, "bonus");
    EXPECT_EQ(ui_->DrawList()[1].text, "奖励");
    EXPECT_FLOAT_EQ(ui_->DrawList()[1].fontSize, 40.0f);
}

TEST_F(UiSceneFileTest, ListenerWithAnUnknownMethodStopsTheLoad) {
    // The load below is meant to fail, so errors are allowed in this test.
    allowErrors_ = true;
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"id": "score", "name": "Score", "components": [{"type": "Counter"}]},
        {"name": "Btn", "components": [{"type": "Button", "onClick": [{"target": "@score", "method": "AddPoint"}]}]}]})");
    SceneLoader loader("unused");
    const SceneLoadResult result = loader.LoadJson("hud.json", document, World());
    EXPECT_FALSE(result.ok);
    // The message has to name the method that was not found, so that an author can locate it in
    // the scene data.
    EXPECT_NE(result.FirstError().find("AddPoint"), std::string::npos) << result.FirstError();
    // A failed load must not leave the button behind in the world.
    EXPECT_EQ(World().FindByPath("/Btn"), nullptr);
}

}  // namespace
