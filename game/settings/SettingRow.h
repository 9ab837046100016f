#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// One row of the settings panel for a GameSettings value: its - and + buttons step it
// (GameSettings::Step) and its value text shows it: a range through `format` ("{0}%"), a switch as
// onText / offText, a choice by the label in choiceLabels at the choice's position.
class SettingRow final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SettingRow>& type);

    std::string setting;
    engine::Handle<engine::Text> valueText;
    std::string format = "{0}%";
    std::vector<std::string> choiceLabels;
    std::string onText = "开";
    std::string offText = "关";

    void Awake() override;
    void LateUpdate() override;

    void Decrease();
    void Increase();
    // What the value text shows now (authored text; drawn in the player's language).
    [[nodiscard]] std::string ValueLabel() const;
};

}  // namespace game
