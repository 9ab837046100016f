#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class SceneLoadSyncTest : public testing_support::UiFixture {};

// Start steps of a new scene run before its first layout pass; a tween begun there (a shake of
// an instruction bar) must start from where the layout puts the element.
TEST_F(SceneLoadSyncTest, ElementTransformsMirrorTheLayoutBeforeTheFirstFrame) {
    Eng().SetSceneBuilder([this](const std::string&, Scene&) {
        GameObject* canvas = MakeCanvas();
        MakeElement(canvas, "Bar", Rect{300, 600, 400, 60});
        return true;
    });
    ASSERT_TRUE(Eng().LoadSceneNow("Level"));
    GameObject* bar = World().Find("Bar");
    ASSERT_NE(bar, nullptr);
    const glm::vec3 p = bar->transform().position();
    EXPECT_FLOAT_EQ(p.x, 300.0f);  // pivot bottom-left: the rect's corner, in screen pixels
    EXPECT_FLOAT_EQ(p.y, 600.0f);
    Step();
    EXPECT_EQ(bar->transform().position(), p) << "the first layout pass agrees";
}

}  // namespace
