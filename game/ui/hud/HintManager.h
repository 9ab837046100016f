#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HintData;

// The level's instruction bar and hints (on the HUD object tagged "Hint"). The level set-up
// hands it the level's instructions and hint records; other components advance the instruction
// when the player makes progress and point hintIndex at the hint record that fits.
//
// Not there yet: the per-frame hint button states, giving a hint (the hint button, the rewarded
// video for it, the free hint), the hint tutorial panels, the bar's shake and the icon flash.
// The fields for them are held so scenes can set them.
class HintManager final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HintManager>& type);

    // Raised after every instruction change and after every hint given. They outlive scenes;
    // listeners bound to a component are dropped once it is destroyed.
    static engine::BasicCallBack OnInstructionChanged;
    static engine::BasicCallBack OnHintUpdate;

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
    int previousHintIndex = -1;

    // Shows the bar, keeps the lists, shows instruction 0 and the stored hint count, and points
    // at hint record LEVELDATAHINTINDEX.
    void ShowHint(const std::vector<std::string>& Instructions, int levelDataHintIndex,
                  const std::vector<engine::Handle<HintData>>& HintsData);
    void HideHintBar();
    // Moves on to the next instruction (past the end the bar reads "干得好."), shows the own
    // object if it is hidden, and raises OnInstructionChanged.
    void UpdateInstruction();
    // Writes the stored hint count into hintsQuantity.
    void UpdateHintsQuantity();
};

}  // namespace game
