#include "game/ui/hud/HintManager.h"

#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HintData.h"

#include "engine/core/GameStatics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

engine::BasicCallBack HintManager::OnInstructionChanged;
engine::BasicCallBack HintManager::OnHintUpdate;

namespace {

constexpr const char* kPastLastInstruction = "干得好.";

[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] {
        HintManager::OnInstructionChanged.Clear();
        HintManager::OnHintUpdate.Clear();
    });
    return true;
}();

}  // namespace

void HintManager::Reflect(engine::TypeBuilder<HintManager>& type) {
    type.Field("obj", &HintManager::obj)
        .Field("instructionBar", &HintManager::instructionBar)
        .Field("InstructionText", &HintManager::InstructionText)
        .Field("offIcon", &HintManager::offIcon)
        .Field("onIcon", &HintManager::onIcon)
        .Field("c1", &HintManager::c1)
        .Field("c2", &HintManager::c2)
        .Field("hintBtn", &HintManager::hintBtn)
        .Field("hintDisableBtn", &HintManager::hintDisableBtn)
        .Field("hintHighlightBtn", &HintManager::hintHighlightBtn)
        .Field("hintsQuantity", &HintManager::hintsQuantity)
        .Field("TutorialHint", &HintManager::TutorialHint)
        .Field("hintTutorialText", &HintManager::hintTutorialText)
        .Field("FreeHintTutorial", &HintManager::FreeHintTutorial)
        .Field("Pointer", &HintManager::Pointer)
        .Field("PassMachine", &HintManager::PassMachine)
        .Field("instructions", &HintManager::instructions)
        .Field("hints_data", &HintManager::hints_data)
        .Field("instructionIndex", &HintManager::instructionIndex)
        .Field("hintIndex", &HintManager::hintIndex)
        .Field("previousHintIndex", &HintManager::previousHintIndex)
        .Method("HideHintBar", &HintManager::HideHintBar)
        .Method("UpdateInstruction", &HintManager::UpdateInstruction)
        .Method("UpdateHintsQuantity", &HintManager::UpdateHintsQuantity);
}

void HintManager::ShowHint(const std::vector<std::string>& Instructions, int levelDataHintIndex,
                           const std::vector<engine::Handle<HintData>>& HintsData) {
    if (auto* bar = instructionBar.Get(); bar && !bar->activeSelf()) bar->SetActive(true);
    instructions = Instructions;
    hints_data = HintsData;
    UpdateInstruction();
    UpdateHintsQuantity();
    hintIndex = levelDataHintIndex;
}

void HintManager::HideHintBar() {
    if (auto* bar = instructionBar.Get()) bar->SetActive(false);
}

void HintManager::UpdateInstruction() {
    ++instructionIndex;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (auto* text = InstructionText.Get()) {
        const bool inside = instructionIndex >= 0 && instructionIndex < static_cast<int>(instructions.size());
        text->SetText(inside ? instructions[static_cast<std::size_t>(instructionIndex)] : kPastLastInstruction);
    }
    OnInstructionChanged.Invoke();
}

void HintManager::UpdateHintsQuantity() {
    if (auto* text = hintsQuantity.Get()) text->SetText(std::to_string(PreferenceManager::GetHintsNum()));
}

}  // namespace game
