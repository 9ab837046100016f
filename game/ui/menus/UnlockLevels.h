#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The explore-episode panel of the menu: Start enters episode 2 (the gameplay scene behind the
// loading screen, whose description, when set, reads the explore text); Close hides the panel.
class UnlockLevels final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UnlockLevels>& type);

    static constexpr int kExploreEpisode = 2;

    engine::Handle<engine::GameObject> waitingBG;
    engine::Handle<engine::Text> DescriptionText;

    void StartExploreEpisode();
    void ClosePanel();
};

}  // namespace game
