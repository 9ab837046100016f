#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trail that leads the player: each time it is shown it puts the highlight on the first
// footprint and moves it on to the next one (position and rotation) every 0.2 s, wrapping to the
// first after the last, while the trail stays shown.
class FootprintsBlinking final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FootprintsBlinking>& type);

    std::vector<engine::Handle<engine::GameObject>> footprints;
    engine::Handle<engine::GameObject> highlightedFootstep;
    int count = 0;  // scene content, not read

    void OnEnable() override;

private:
    engine::Task Walk();
};

}  // namespace game
