/*
 * Runs the free-hint offer, from pausing the game behind the popup to granting the reward. The
 * grant is handed to HintManager through stored preferences: the hint count, which its display
 * reads, and a status of 1, which its GiveHint clears. Both advert completion callbacks end in
 * FreeHintOnAdClosed, so the grant has a single place.
 */
#include "game/ui/hud/HintSource.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/Toast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <chrono>

namespace game {

namespace {

constexpr auto kNextFreeHint = std::chrono::hours(24);

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void HintSource::Reflect(engine::TypeBuilder<HintSource>& type) {
    type.Field("freeHintPopup", &HintSource::freeHintPopup)
        .Field("ShowLevelObject", &HintSource::ShowLevelObject)
        .Field("hintManager", &HintSource::hintManager)
        .Field("FreeHintTutorialText", &HintSource::FreeHintTutorialText)
        .Field("HintTutorialShown", &HintSource::HintTutorialShown)
        .Field("freeHintUI", &HintSource::freeHintUI)
        .Field("noFreeHintInfo", &HintSource::noFreeHintInfo)
        .Field("FreeHintTutorial", &HintSource::FreeHintTutorial)
        .Field("Pointer", &HintSource::Pointer)
        .Method("ShowFreeHintPopup", &HintSource::ShowFreeHintPopup)
        .Method("HidePanel", &HintSource::HidePanel)
        .Method("ShowVideoAdForHint", &HintSource::ShowVideoAdForHint)
        .Method("FreeHintOnAdClosed", &HintSource::FreeHintOnAdClosed)
        .Method("FreeHintOnRewardedVideo", &HintSource::FreeHintOnRewardedVideo);
}

void HintSource::Start() { SetShown(freeHintUI, HintManager::LevelHasHints(Constant::CurrLevel)); }

void HintSource::ShowFreeHintPopup() {
    // Checked again although Start hides the button, so a call from elsewhere cannot pause a level
    // without hints.
    if (!HintManager::LevelHasHints(Constant::CurrLevel)) return;
    SetShown(ShowLevelObject, false);
    SetShown(freeHintPopup, true);
    engine().time().SetTimeScale(0.0f);
}

void HintSource::HidePanel() {
    engine().time().SetTimeScale(1.0f);
    SetShown(ShowLevelObject, true);
    SetShown(freeHintPopup, false);
}

// Lifts the popup's pause and nothing more; the popup and the objective button stay as they are
// until HidePanel.
void HintSource::ShowVideoAdForHint() { engine().time().SetTimeScale(1.0f); }

void HintSource::FreeHintOnAdClosed() {
    // Not guarded against repeats: each call adds one, so a count of 2 becomes 3, then 4.
    PreferenceManager::SetHintsNum(PreferenceManager::GetHintsNum() + 1);
    // Counted from the moment of the grant on the wall clock, so a new reward replaces the earlier
    // time.
    PreferenceManager::setFreeHintTime(std::chrono::system_clock::now() + kNextFreeHint);
    // The flag is cleared inside, so the tutorial text and its event follow one grant per time it
    // is set.
    if (HintTutorialShown) {
        Constant::LogDesignEvent(DesignEvents::kFreeHintTutorialReceived);
        if (engine::Text* text = FreeHintTutorialText.Get()) text->SetText(kTutorialUseText);
        HintTutorialShown = false;
    }
    Constant::LogDesignEvent(DesignEvents::kHintOfferReceived);
    Toast::Show(kAwardedToast, kAwardedToastSeconds);
    PreferenceManager::SetFreeHintStatus(1);
    // Has to follow SetHintsNum, because the display reads the count back from the preferences.
    if (HintManager* hints = hintManager.Get()) hints->UpdateHintsQuantity();
}

void HintSource::FreeHintOnRewardedVideo(const std::string& /*ad*/) { FreeHintOnAdClosed(); }

}  // namespace game
