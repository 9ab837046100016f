#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The settings panel's language row: - and + go through the languages of the text tables and
// the choice applies at once (every text on screen switches); each language shows in its own name.
class LanguageRow final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LanguageRow>& type);

    engine::Handle<engine::Text> valueText;

    void LateUpdate() override;
    void Previous();
    void Next();

private:
    void Cycle(int direction);
};

}  // namespace game
