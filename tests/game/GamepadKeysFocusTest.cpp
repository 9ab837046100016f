#include "game/settings/FocusPause.h"
#include "game/settings/GameSettings.h"
#include "game/settings/KeyBindings.h"
#include "game/settings/SettingsModule.h"
#include "tests/game/HudFixture.h"

#include "engine/input/Joystick.h"
#include "engine/storage/StoreModule.h"
#include "engine/ui/UiFocus.h"

#include <string>

namespace {

using game::GameSettings;
using game::KeyBindings;

// The HUD prefab with the player's key bindings, gamepad focus, focus-loss pausing and the
// saved-data commits of a real run.
class GamepadKeysFocus : public hud_testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        game::GameSettings::Bind(store_.get());
        focus_ = &Eng().AddModule(std::make_unique<engine::UiFocus>());
        Eng().AddModule(std::make_unique<engine::StoreModule>(*store_));
        Eng().AddModule(std::make_unique<game::SettingsModule>(std::vector<std::string>{"zh_CN"}));
        Eng().AddModule(std::make_unique<game::FocusPause>());
    }
    void TearDown() override {
        game::GameSettings::Bind(nullptr);
        HudFixture::TearDown();
    }
    engine::InputSystem& Input() { return *Eng().GetModule<engine::InputSystem>(); }
    void Press(const std::string& key, int frames = 3) {
        Input().PushKeyDown(key);
        Input().PushKeyUp(key);
        Step(frames);
    }
    bool Paused() { return Shown(Hud().PauseScreen); }

    engine::UiFocus* focus_ = nullptr;
};

TEST_F(GamepadKeysFocus, APadsStickAndButtonsDriveWhatTouchDoes) {
    LoadLevel(8, /*closeObjective=*/false);
    // A on the objective popup: the focus is on its button by itself, and A taps it as a finger would.
    Input().PushGamepadAxis("pad lefty", 0.0f);  // the pad is the last device used
    Press("pad a", 1);
    EXPECT_TRUE(Shown(Hud().LevelObjectiveScreen));
    Press("pad a", 4);
    EXPECT_FALSE(Shown(Hud().LevelObjectiveScreen));
    Step(4);

    // The left stick deflects the on-screen stick as a finger would, and the player walks.
    auto* stick = Hud().joyStick.Get()->GetComponent<engine::Joystick>();
    Movement().MovementJoystick = stick;
    Input().PushGamepadAxis("pad lefty", 1.0f);
    Step(3);
    EXPECT_NEAR(stick->Deflection().y, 1.0f, 1e-4f);
    EXPECT_NEAR(Movement().movement.z, 1.0f, 1e-4f);
    Input().PushGamepadAxis("pad lefty", 0.1f);  // inside the dead zone
    Step();
    EXPECT_FLOAT_EQ(stick->Deflection().y, 0.0f);

    // Start pauses like the pause button; with the pause screen open the focus goes to one of
    // its buttons, the d-pad moves it and A presses it.
    Press("pad start");
    ASSERT_TRUE(Paused());
    engine::GameObject* resume = World().FindByPath("/HUD/PauseScreen/ResumeButton");
    EXPECT_EQ(focus_->Focused(), resume);
    Press("pad down", 1);
    EXPECT_NE(focus_->Focused(), resume);
    Press("pad up", 1);
    EXPECT_EQ(focus_->Focused(), resume);
    Press("pad a", 4);
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);

    // Touch again: the focus goes away.
    Tap(Hud().pauseBtn);
    EXPECT_EQ(focus_->Focused(), nullptr);
}

TEST_F(GamepadKeysFocus, KeysPressTheirButtonsAndARemapTakesTheKeyFromTheActionThatHadIt) {
    LoadLevel(8, /*closeObjective=*/false);
    Press("e");  // interact: the objective popup's OK
    EXPECT_FALSE(Shown(Hud().LevelObjectiveScreen));

    const KeyBindings::BindResult result = KeyBindings::Bind(KeyBindings::kInteract, "h");
    EXPECT_TRUE(result.bound);
    EXPECT_EQ(result.tookFrom, KeyBindings::kHide);
    EXPECT_TRUE(KeyBindings::IsUnbound(KeyBindings::kHide));
    EXPECT_EQ(KeyBindings::Keys(KeyBindings::kInteract), std::vector<std::string>{"h"});
    EXPECT_EQ(Input().ActionKeys(KeyBindings::kInteract), (std::vector<std::string>{"h", "pad a"}));
    EXPECT_FALSE(KeyBindings::Bind(KeyBindings::kInteract, "escape").bound);
    EXPECT_FALSE(KeyBindings::Bind(KeyBindings::kInteract, "3").bound);  // a tray slot's digit

    Tap(Hud().ShowObjectivebtn);
    ASSERT_TRUE(Shown(Hud().LevelObjectiveScreen));
    Press("e");
    EXPECT_TRUE(Shown(Hud().LevelObjectiveScreen));
    Press("h");
    EXPECT_FALSE(Shown(Hud().LevelObjectiveScreen));

    // Stored: a new run reads the remap; a reset brings the defaults back.
    ASSERT_TRUE(store_->Save());
    EXPECT_EQ(store_->GetString("Settings.Key.Interact"), "h");
    KeyBindings::ResetToDefaults();
    EXPECT_EQ(Input().ActionKeys(KeyBindings::kHide), (std::vector<std::string>{"h", "pad x"}));
}

TEST_F(GamepadKeysFocus, FocusLossOpensThePauseScreenHoldsTheSoundAndCommitsHeldWrites) {
    LoadLevel(8);
    game::PreferenceManager::SetFreeHintStatus(1);  // a held write
    ASSERT_TRUE(store_->HasHeldWrites());
    Eng().Pause();  // what the window does when it loses focus
    EXPECT_FALSE(store_->HasHeldWrites());
    EXPECT_TRUE(Eng().GetModule<engine::AudioSystem>()->IsHeld());
    EXPECT_TRUE(Paused());
    Step();
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 0.0f);

    // With the setting off the game plays on.
    Tap(World().FindByPath("/HUD/PauseScreen/ResumeButton"));
    Eng().GetModule<engine::AudioSystem>()->Resume();
    ASSERT_FALSE(Paused());
    GameSettings::Set(GameSettings::kPauseWhenUnfocused, 0);
    Eng().Pause();
    EXPECT_FALSE(Paused());
}

}  // namespace
