/*
 * Exercises the HUD's popups by tapping their buttons and reading back object activity, text, time
 * scale and the stored hint count. Both tests load a level first, then alternate taps with timed
 * runs, because the typed objective, the tap-anywhere button and the toast all change with game
 * time. Objects are found by their path in the scene, so the tests also pin down the names and
 * nesting of the prefab.
 */
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/HudFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using engine::GameObject;
using game::PreferenceManager;

// The objective popup, the free-hint offer and the toast of the HUD prefab, driven through their
// buttons as a player would.
class HudPopupsPrefab : public hud_testing::HudFixture {
protected:
    // A failed lookup is reported with its path but does not stop the test, so the null pointer is
    // still returned to the caller.
    GameObject* At(const char* path) {
        GameObject* object = World().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    float TimeScale() { return Eng().time().TimeScale(); }
    float ToastAlpha() { return At("/HUD/Toast")->GetComponent<engine::CanvasGroup>()->alpha; }
    std::string ToastText() { return At("/HUD/Toast/Text")->GetComponent<engine::Text>()->text(); }
};

TEST_F(HudPopupsPrefab, TheObjectiveTypesTheLevelsTextTheTapAnywhereButtonClosesItAndTheTopButtonReopensIt) {
    game::LevelSpawner::currentLevel = 4;
    LoadLevel(4, /*closeObjective=*/false);
    GameObject* popup = Hud().LevelObjectiveScreen.Get();
    GameObject* tapAnywhere = At("/HUD/LevelObjectiveScreen/TapAnywhere");
    const engine::Text& text = *At("/HUD/LevelObjectiveScreen/ObjectiveBox/ObjectiveText")->GetComponent<engine::Text>();
    RunFor(1.0f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(tapAnywhere->activeSelf());
    EXPECT_FALSE(text.text().empty());
    // rfind with start 0 returns 0 just when the typed text is a prefix of the full sentence. An
    // empty string would match too, hence the check for emptiness before it.
    EXPECT_EQ(std::string("闯入车库，偷走分心器。它将帮助你面对可怕的孩子。").rfind(text.text(), 0), 0u)
        << "typed so far: " << text.text();

    // Together with the first second this makes 4.2 s, a small margin past the moment the button
    // appears.
    RunFor(3.2f);  // 4 s after the popup opened
    ASSERT_TRUE(tapAnywhere->activeSelf());
    Tap(tapAnywhere);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(text.text(), "闯入车库，偷走分心器。它将帮助你面对可怕的孩子。");
    RunFor(0.1f);  // the joystick reset's four frames
    EXPECT_TRUE(Shown(Hud().joyStick));
    EXPECT_TRUE(Shown(Hud().HUDITems));

    // The second opening is closed by the OK button, so both ways out of the popup are covered.
    Tap(Hud().ShowObjectivebtn);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(Shown(Hud().joyStick));
    Tap(At("/HUD/LevelObjectiveScreen/ObjectiveBox/OkButton"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(Shown(Hud().joyStick));
}

TEST_F(HudPopupsPrefab, TheFreeHintOfferPausesAndItsVideoButtonGrantsAHintWithAToast) {
    LoadLevel(5);
    PreferenceManager::SetHintsNum(2);
    EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f);
    GameObject* popup = At("/HUD/FreeHint/freeHintPopup");

    // The first round closes the offer without the video: time runs again and the count stays at
    // 2. The second round then shows that the video button alone raises it to 3.
    Tap(At("/HUD/HintMod/freeHintBtn"));
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(Shown(Hud().ShowObjectivebtn));
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    Tap(At("/HUD/FreeHint/freeHintPopup/OfferBox/CloseButton"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(Shown(Hud().ShowObjectivebtn));
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 2);

    Tap(At("/HUD/HintMod/freeHintBtn"));
    Tap(At("/HUD/FreeHint/freeHintPopup/OfferBox/WatchVideoButton"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 3);
    EXPECT_EQ(PreferenceManager::GetFreeHintStatus(), 1);
    EXPECT_EQ(ToastText(), "One hint has been awarded to you");
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f);
}

}  // namespace
