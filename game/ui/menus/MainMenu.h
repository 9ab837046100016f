#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The menu scene's main menu. Play opens the level screen; a level button (BtnPressed with its
// level number) starts that level when it is unlocked: it becomes the current level of episode 1,
// and the gameplay scene loads behind the loading screen, which shows the level's objective.
// Before level 1 is first played the opening storyboard shows instead (once: its mark is stored
// at once), with the menu music down to 0.2 and the weather's thunder and storm muted; its
// continue button runs ContinueStoryBoard. The back key, every frame: nothing while the
// storyboard or the loading screen shows; closes the level screen when it shows; closes an open
// popup (rate-us, privacy policy, the explore panel) rather than quitting from under it;
// otherwise asks the publisher layer to quit.
class MainMenu final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MainMenu>& type);

    static constexpr float kStoryBoardMusicVolume = 0.2f;

    engine::Handle<engine::GameObject> storyBoard;
    engine::Handle<engine::GameObject> levelScreen;
    engine::Handle<engine::GameObject> waitingBG;
    engine::Handle<engine::GameObject> rateUsPopup;
    engine::Handle<engine::GameObject> privacyPolicyPopup;
    engine::Handle<engine::Text> DescriptionText;
    engine::Handle<engine::AudioSource> menuBgSound;
    // The menu's weather effect; its thunder and storm sources (every source on it and below it)
    // are muted while the storyboard shows.
    engine::Handle<engine::GameObject> exteriorEffect;
    // The explore-episode panel, closed by the back key like the popups.
    engine::Handle<engine::GameObject> explorePanel;

    void Start() override;
    void Update() override;

    void OnPlayButtonPressed();
    void LevelBackBtnPressed();
    void BtnPressed(int index);
    void ContinueStoryBoard();
    void OpenRateUsPopUp();
    void OpenPrivacyPolicyPopUp();
    void RateUsButtonPressed();
    void PrivacyPolicyButtonPressed();
    void FaceBookButtonPressed();
    void TwitterButtonPressed();
    void PrivacyPolicy();
    void ContactCustomerService();
    void MoreWonderful();

private:
    // Fills the loading screen with the current level's objective, shows it and loads the game.
    void LoadGamePlay();
    void MuteWeather();
};

}  // namespace game
