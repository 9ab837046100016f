#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HintManager;

// The free-hint offer popup. Opening it pauses the game; the reward adds one stored hint and
// marks a free hint as waiting (the next hint given consumes the mark).
class HintSource final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HintSource>& type);

    static constexpr const char* kAwardedToast = "One hint has been awarded to you";
    static constexpr float kAwardedToastSeconds = 2.0f;
    static constexpr const char* kTutorialUseText = "Now Tap on Hint Button to Use the Hint..!!";

    engine::Handle<engine::GameObject> freeHintPopup;
    engine::Handle<engine::GameObject> ShowLevelObject;  // the objective button
    engine::Handle<HintManager> hintManager;
    engine::Handle<engine::Text> FreeHintTutorialText;
    bool HintTutorialShown = false;  // true while the free-hint tutorial runs
    engine::Handle<engine::GameObject> freeHintUI;  // the button that opens the offer
    // Scene content the offer does not use.
    engine::Handle<engine::GameObject> noFreeHintInfo;
    engine::Handle<engine::GameObject> FreeHintTutorial;
    engine::Handle<engine::GameObject> Pointer;

    // A level without hints (level 1) hides the offer's button.
    void Start() override;
    // Hides the objective button, shows the popup, time scale 0; nothing in a level without hints.
    void ShowFreeHintPopup();
    // Time scale 1, objective button shown, popup hidden.
    void HidePanel();
    // Time scale 1 (before the advert).
    void ShowVideoAdForHint();
    // Grants the free hint: stored count + 1, next free-hint time now + 24 h, the toast, the
    // waiting mark, the count on the HUD.
    void FreeHintOnAdClosed();
    // Completion of the advert SDK's rewarded advert AD; forwards to FreeHintOnAdClosed.
    void FreeHintOnRewardedVideo(const std::string& ad);
};

}  // namespace game
