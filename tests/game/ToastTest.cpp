/*
 * Checks what happens when a second toast is shown while the first is still up: the text changes
 * at once and the new delay counts from the second call. Messages go in through the static Show,
 * and visibility is read from the canvas group's alpha, 1 for shown and 0 for hidden.
 */
#include "game/ui/hud/Toast.h"

#include "game/GameTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class ToastTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        engine::GameObject* toast = World().CreateGameObject("Toast");
        group_ = toast->AddComponent<engine::CanvasGroup>();
        text_ = World().CreateGameObject("Message", toast)->AddComponent<engine::Text>();
        // Added last, when the canvas group and the text child it works with already exist.
        toast->AddComponent<game::Toast>();
    }

    engine::CanvasGroup* group_ = nullptr;
    engine::Text* text_ = nullptr;
};

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndStaysForItsOwnDelay) {
    EXPECT_FLOAT_EQ(group_->alpha, 0.0f);
    game::Toast::Show("No Ad Available..!!!", 1.5f);
    EXPECT_EQ(text_->text(), "No Ad Available..!!!");
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);

    // The first toast would end at 1.5 s, so it is still up when the second replaces it at 1.0 s.
    RunFor(1.0f);
    game::Toast::Show("One hint has been awarded to you", 2.0f);
    EXPECT_EQ(text_->text(), "One hint has been awarded to you");
    RunFor(1.0f);  // past the first toast's end
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    // The second toast runs from 1.0 s to 3.0 s; this check falls at 2.9 s and the last one at 3.1
    // s.
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(group_->alpha, 0.0f);
}

}  // namespace
