#pragma once

#include "engine/core/Component.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The settings panel (its own prefab, opened from the pause screen and the menu): one page of
// rows at a time (sound, controls, view, accessibility, keys) chosen by its tabs, every change
// applied at once (GameSettings, the settings module), a reset to the defaults and a line for
// warnings (a key taken from another action). Closing it commits the saved settings; the back
// key closes it unless a key row is waiting for a key.
class SettingsPanel final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SettingsPanel>& type);

    std::vector<engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<engine::Image>> tabs;  // the tab buttons' images, page by page
    engine::Handle<engine::Text> warningText;
    engine::Color tabColor{0.23f, 0.26f, 0.33f, 0.95f};
    engine::Color selectedTabColor{0.55f, 0.42f, 0.16f, 1.0f};
    int page = 0;

    void OnEnable() override;
    void Update() override;

    // Bound to buttons.
    void Open();
    void Close();
    void ShowPage(int index);
    void ResetToDefaults();

    [[nodiscard]] bool IsOpen() const;
    void ShowWarning(const std::string& text);
    // "KEY was the key for ACTION, which now has none" (ACTION as the panel names it).
    void WarnKeyTaken(const std::string& key, const std::string& actionLabel);
    // A key row waits for a key: the back key is its cancel, not the panel's close.
    void SetCapturing(bool capturing) { capturing_ = capturing; }
    [[nodiscard]] bool Capturing() const { return capturing_; }

    // The panel an element of it belongs to (itself or an ancestor's), or null.
    [[nodiscard]] static SettingsPanel* Of(const engine::GameObject& element);

private:
    bool capturing_ = false;
    long long capturedFrame_ = -1;
};

}  // namespace game
