/*
 * Runs the menu scene from button callbacks and a back-key check made every frame. Choosing a
 * level writes the episode and level to Constant before anything is shown, because both ways on,
 * directly or through the storyboard's continue button, end in LoadGamePlay, which reads the level
 * back from there. The back key keeps no record of open screens: it tests which panels are visible
 * and acts on the first match.
 */
#include "game/ui/menus/MainMenu.h"

#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// A handle that yields no object counts as not showing, so panels left unset simply drop out of
// the back-key checks.
bool Showing(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

}  // namespace

void MainMenu::Reflect(engine::TypeBuilder<MainMenu>& type) {
    type.Field("storyBoard", &MainMenu::storyBoard)
        .Field("levelScreen", &MainMenu::levelScreen)
        .Field("waitingBG", &MainMenu::waitingBG)
        .Field("rateUsPopup", &MainMenu::rateUsPopup)
        .Field("privacyPolicyPopup", &MainMenu::privacyPolicyPopup)
        .Field("DescriptionText", &MainMenu::DescriptionText)
        .Field("menuBgSound", &MainMenu::menuBgSound)
        .Field("exteriorEffect", &MainMenu::exteriorEffect)
        .Field("explorePanel", &MainMenu::explorePanel)
        .Method("OnPlayButtonPressed", &MainMenu::OnPlayButtonPressed)
        .Method("LevelBackBtnPressed", &MainMenu::LevelBackBtnPressed)
        .Method("BtnPressed", &MainMenu::BtnPressed)
        .Method("ContinueStoryBoard", &MainMenu::ContinueStoryBoard)
        .Method("OpenRateUsPopUp", &MainMenu::OpenRateUsPopUp)
        .Method("OpenPrivacyPolicyPopUp", &MainMenu::OpenPrivacyPolicyPopUp)
        .Method("RateUsButtonPressed", &MainMenu::RateUsButtonPressed)
        .Method("PrivacyPolicyButtonPressed", &MainMenu::PrivacyPolicyButtonPressed)
        .Method("FaceBookButtonPressed", &MainMenu::FaceBookButtonPressed)
        .Method("TwitterButtonPressed", &MainMenu::TwitterButtonPressed)
        .Method("PrivacyPolicy", &MainMenu::PrivacyPolicy)
        .Method("ContactCustomerService", &MainMenu::ContactCustomerService)
        .Method("MoreWonderful", &MainMenu::MoreWonderful);
}

void MainMenu::Start() { Constant::LogDesignEvent(DesignEvents::kMainMenu); }

void MainMenu::Update() {
    const auto* input = engine().GetModule<engine::InputSystem>();
    if (!input || !input->BackKeyDown()) return;
    // The key is swallowed here so that it cannot fall through to the quit request during the
    // storyboard or while a scene load is under way.
    if (Showing(storyBoard) || Showing(waitingBG)) return;
    if (Showing(levelScreen)) {
        ScreenSupport::SetShown(levelScreen, false);
        return;
    }
    // One call closes at most one popup, in this order, and returns; the quit request is reached
    // only when none of them shows.
    for (const auto* popup : {&rateUsPopup, &privacyPolicyPopup, &explorePanel}) {
        if (!Showing(*popup)) continue;
        ScreenSupport::SetShown(*popup, false);
        return;
    }
    PublisherAds::Quit(engine());
}

// The level screen opens in the same call, whatever comes of the ad request.
void MainMenu::OnPlayButtonPressed() {
    PublisherAds::ShowNativeAd(engine());
    Constant::LogDesignEvent(DesignEvents::kMainMenuPlayButton);
    ScreenSupport::SetShown(levelScreen, true);
}

void MainMenu::LevelBackBtnPressed() { ScreenSupport::SetShown(levelScreen, false); }

void MainMenu::BtnPressed(int index) {
    PublisherAds::ShowNativeAd(engine());
    // The stored index itself is playable: with 3 stored, level 3 passes and level 4 returns here,
    // after the ad request but before any state changes.
    if (index > PreferenceManager::getLevelLockingIndex()) return;  // locked levels do not start
    Constant::LogDesignEvent(DesignEvents::MainMenuLevel(index));
    Constant::CurrEP = 1;
    Constant::CurrLevel = index;
    PreferenceManager::setCurrentLevel(index);
    // The mark is written before the storyboard appears, so abandoning it halfway still counts as
    // seen and the next press on level 1 goes straight to loading.
    if (index == 1 && PreferenceManager::GetStoryBoardStatus() == 0) {
        PreferenceManager::SetStoryBoardStatus(1);
        ScreenSupport::SetShown(storyBoard, true);
        if (engine::AudioSource* music = menuBgSound.Get()) music->SetVolume(kStoryBoardMusicVolume);
        MuteWeather();
        return;
    }
    ScreenSupport::SetShown(storyBoard, false);
    LoadGamePlay();
}

// Relies on BtnPressed having put the chosen level in Constant before it showed the storyboard.
void MainMenu::ContinueStoryBoard() {
    ScreenSupport::SetShown(storyBoard, false);
    LoadGamePlay();
}

// CurrLevel must already hold the chosen level. Once waitingBG shows, Update also ignores the back
// key.
void MainMenu::LoadGamePlay() {
    if (engine::Text* text = DescriptionText.Get()) text->SetText(AssistantText::Objective(Constant::CurrLevel));
    ScreenSupport::SetShown(waitingBG, true);
    engine().LoadScene(Constant::SCENE::GAME_PLAY);
}

// No method of this class unmutes these sources or raises the music again; the way on from the
// storyboard is a scene load.
void MainMenu::MuteWeather() {
    const engine::GameObject* weather = exteriorEffect.Get();
    if (!weather) return;
    for (engine::AudioSource* source : weather->GetComponentsInChildren<engine::AudioSource>(true)) source->SetMute(true);
}

void MainMenu::OpenRateUsPopUp() { ScreenSupport::SetShown(rateUsPopup, true); }

void MainMenu::OpenPrivacyPolicyPopUp() { ScreenSupport::SetShown(privacyPolicyPopup, true); }

void MainMenu::RateUsButtonPressed() {
    PublisherAds::OpenStorePage(engine());
    Constant::LogDesignEvent(DesignEvents::kMainMenuRateUsPressed);
    ScreenSupport::SetShown(rateUsPopup, false);
}

void MainMenu::PrivacyPolicyButtonPressed() {
    Constant::LogDesignEvent(DesignEvents::kMainMenuPrivacyPolicyPressed);
    PublisherAds::OpenPrivacyPolicy(engine());
    ScreenSupport::SetShown(privacyPolicyPopup, false);
}

void MainMenu::FaceBookButtonPressed() {
    Constant::LogDesignEvent(DesignEvents::kMainMenuFacebookPressed);
    PublisherAds::OpenPage(engine(), engine::PublisherPage::Facebook);
}

void MainMenu::TwitterButtonPressed() {
    Constant::LogDesignEvent(DesignEvents::kMainMenuTwitterPressed);
    PublisherAds::OpenPage(engine(), engine::PublisherPage::Twitter);
}

// Opens the same policy as PrivacyPolicyButtonPressed, but logs no event and leaves the popup as
// it is.
void MainMenu::PrivacyPolicy() { PublisherAds::OpenPrivacyPolicy(engine()); }

void MainMenu::ContactCustomerService() { PublisherAds::OpenCustomerService(engine()); }

void MainMenu::MoreWonderful() { PublisherAds::OpenMoreGames(engine()); }

}  // namespace game
