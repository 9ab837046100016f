#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/EventBus.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
struct ServiceEvent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HintData;

// The level's instruction bar and hints (on the HUD object tagged "Hint"). The level set-up
// hands it the level's instructions and hint records; other components advance the instruction
// when the player makes progress and point hintIndex at the hint record that fits. The hint
// button gives the record pointed at: at once in levels 2 and 3, after a rewarded video
// ("GiveHint") elsewhere. The button is usable exactly while hintIndex >= 0; giving a hint sets
// it to -1.
class HintManager final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HintManager>& type);

    // Raised after every instruction change and after every hint given. They outlive scenes;
    // listeners bound to a component are dropped once it is destroyed.
    static engine::BasicCallBack OnInstructionChanged;
    static engine::BasicCallBack OnHintUpdate;
    // Level 1 has no hints: no hint button and no offer of one.
    [[nodiscard]] static bool LevelHasHints(int level) { return level > 1; }

    engine::Handle<engine::GameObject> obj;  // shown outside levels 2 and 3
    engine::Handle<engine::GameObject> instructionBar;
    engine::Handle<engine::Text> InstructionText;
    engine::Handle<engine::GameObject> offIcon;
    engine::Handle<engine::GameObject> onIcon;
    engine::Color c1 = engine::Color::White();  // the text's normal colour
    engine::Color c2 = engine::Color::White();  // its colour during the flash
    engine::Handle<engine::Button> hintBtn;
    engine::Handle<engine::GameObject> hintDisableBtn;
    engine::Handle<engine::GameObject> hintHighlightBtn;
    engine::Handle<engine::Text> hintsQuantity;
    engine::Handle<engine::GameObject> TutorialHint;
    engine::Handle<engine::Text> hintTutorialText;
    engine::Handle<engine::GameObject> FreeHintTutorial;
    engine::Handle<engine::GameObject> Pointer;
    engine::Handle<engine::GameObject> PassMachine;

    // The current level's lists, as ShowHint received them.
    std::vector<std::string> instructions;
    std::vector<engine::Handle<HintData>> hints_data;
    int instructionIndex = -1;  // the instruction on show; only grows
    int hintIndex = 0;          // the hint record pointed at; -1 when none is available
    int previousHintIndex = -1; // the last value of hintIndex that was not -1

    // Subscribes OnGiveHit to the rewarded-video results; shows hintBtn above level 1 and obj
    // outside levels 2 and 3.
    void Start() override;
    // Re-derives the button states from hintIndex (see the source for the order).
    void Update() override;
    // Ends the icon flash with the normal look.
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the bar, keeps the lists, shows instruction 0 and the stored hint count, and points
    // at hint record LEVELDATAHINTINDEX.
    void ShowHint(const std::vector<std::string>& Instructions, int levelDataHintIndex,
                  const std::vector<engine::Handle<HintData>>& HintsData);
    void HideHintBar();
    // Moves on to the next instruction (past the end the bar reads "干得好."), shakes the bar,
    // shows the own object if it is hidden, flashes the icons and raises OnInstructionChanged.
    void UpdateInstruction();
    // The hint button: pauses the game (time scale 0), then gives the hint at once in levels 2
    // and 3, or asks for a rewarded video "GiveHint" elsewhere.
    void UpdateHint();
    // The look-alike button shown while no hint is available: logs the design event.
    void disableHintBtnPressed();
    // Rewarded-video results: "GiveHint" success gives the hint, failure resumes the game;
    // results of other requests are ignored.
    void OnGiveHit(std::string_view sender, const engine::ServiceEvent& eventArgs);
    // Resumes the game and shows the record at hintIndex (the last record when the index is at or
    // past the end), starting its direction guide if it asks for one; consumes a waiting free
    // hint; closes the hint tutorial. Then hintIndex is -1 and OnHintUpdate is raised.
    void GiveHint();
    void ShowHintTutorial(const std::string& hintTutorialinfo);
    // Writes the stored hint count into hintsQuantity.
    void UpdateHintsQuantity();
    // Flashes the icons and the text colour (eight steps 0.09 s apart) if the own object is
    // active in the scene.
    void HintIconChange();
    // Shows the first child of the object tagged "PasswordTutorial", if there is one.
    void ShowPasswordButton();

private:
    engine::Task IconFlash();
    void SetNormalLook();
    void ShakeBar();
    void ShowRecord(HintData& record);
    [[nodiscard]] static bool Shown(const engine::Handle<engine::GameObject>& object);
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);

    engine::EventBus::Token rewardedToken_ = 0;
    engine::CoroutineHandle flash_;
};

}  // namespace game
