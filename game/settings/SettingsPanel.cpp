/*
 * Runs the settings window: its pages, its warning line, and when the back key may close it.
 * Opening and closing switch the panel's own object on and off, and OnEnable clears the old
 * warning and restores the last page. Key rows find the panel through Of and report their wait
 * with SetCapturing, which Update checks before it reads the back key.
 */
#include "game/settings/SettingsPanel.h"

#include "game/settings/GameSettings.h"
#include "game/settings/KeyBindings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kResetDone = "已恢复默认设置。";
constexpr const char* kKeyTaken = "“{0}”原来用于“{1}”，现在“{1}”没有按键。";

}  // namespace

void SettingsPanel::Reflect(engine::TypeBuilder<SettingsPanel>& type) {
    type.Field("pages", &SettingsPanel::pages)
        .Field("tabs", &SettingsPanel::tabs)
        .Field("warningText", &SettingsPanel::warningText)
        .Field("tabColor", &SettingsPanel::tabColor)
        .Field("selectedTabColor", &SettingsPanel::selectedTabColor)
        .Field("page", &SettingsPanel::page)
        .Method("Open", &SettingsPanel::Open)
        .Method("Close", &SettingsPanel::Close)
        .Method("ShowPage", &SettingsPanel::ShowPage)
        .Method("ResetToDefaults", &SettingsPanel::ResetToDefaults);
}

void SettingsPanel::OnEnable() {
    ShowWarning("");
    ShowPage(page);
}

void SettingsPanel::Update() {
    // Remembers the last frame seen capturing, so the check below works in either update order. If
    // a row cancels in frame 100 after this update, 100 is noted and 101 is skipped too; if it
    // cancels before, 99 is noted and 100 is skipped.
    if (capturing_) {
        capturedFrame_ = time().FrameCount();
        return;
    }
    // The escape that cancelled a key prompt in this frame does not close the panel too.
    if (capturedFrame_ >= time().FrameCount() - 1) return;
    const auto* input = engine().GetModule<engine::InputSystem>();
    if (input && input->BackKeyDown()) Close();
}

void SettingsPanel::Open() {
    gameObject()->SetActive(true);
    engine::Log::Info(Describe() + ": settings opened");
}

void SettingsPanel::Close() {
    // Cleared so that a wait cut short by closing cannot block the back key at the next opening.
    capturing_ = false;
    gameObject()->SetActive(false);
    if (engine::KeyValueStore* store = GameSettings::BoundStore()) (void)store->Save();
    engine::Log::Info(Describe() + ": settings closed");
}

void SettingsPanel::ShowPage(int index) {
    // Without pages the upper bound would be -1, and std::clamp is undefined when it lies below
    // the lower one.
    if (pages.empty()) return;
    // Out-of-range indexes go to the nearest page: with 5 pages, 7 becomes 4. The result is kept
    // for the next OnEnable.
    page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == page);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (engine::Image* tab = tabs[i].Get()) tab->color = static_cast<int>(i) == page ? selectedTabColor : tabColor;
}

void SettingsPanel::ResetToDefaults() {
    GameSettings::ResetToDefaults();
    // Key lists have their own defaults in the action table, so they are reset separately.
    KeyBindings::ResetToDefaults();
    ShowWarning(kResetDone);
}

bool SettingsPanel::IsOpen() const { return gameObject()->activeInHierarchy(); }

void SettingsPanel::ShowWarning(const std::string& text) {
    if (engine::Text* warning = warningText.Get()) warning->SetText(text);
}

void SettingsPanel::WarnKeyTaken(const std::string& key, const std::string& actionLabel) {
    // The warning's text is built now, so its parts are put in the player's language here.
    const auto* localization = engine().GetModule<engine::Localization>();
    const auto shown = [&](const std::string& text) { return localization ? localization->Display(text) : text; };
    // The key arrives as a finished label and goes in untranslated; the action's label fills both
    // places marked {1}.
    ShowWarning(engine::Localization::Substitute(shown(kKeyTaken), {key, shown(actionLabel)}));
}

SettingsPanel* SettingsPanel::Of(const engine::GameObject& element) {
    // The search starts at the element itself and the nearest panel wins; callers must handle null
    // for an element outside a panel.
    for (const engine::GameObject* at = &element; at; at = at->parent())
        if (auto* panel = at->GetComponent<SettingsPanel>()) return panel;
    return nullptr;
}

}  // namespace game
