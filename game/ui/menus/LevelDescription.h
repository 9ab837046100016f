#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The gameplay scene's loading description, written each time it is shown: "Explore the
// House...!!!" in the explore episode; the objective of the pending replay level, when there is
// one; otherwise the objective of level CurrLevel + 1 (the level after the one just completed,
// which the Next button loads).
class LevelDescription final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelDescription>& type);

    static constexpr const char* kExploreText = "Explore the House...!!!";

    engine::Handle<engine::Text> DescriptionText;

    void OnEnable() override;

    // The text the rule above gives now.
    [[nodiscard]] static std::string Description();
};

}  // namespace game
