#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class WayPoint;

// Sends the enemy through a list of points: StartRedirectTime seconds after it is enabled, the
// patrol of the object tagged "Enemy" is redirected to RedirectPositions[0], then to the next
// one every PosChangeTime seconds. The count is never reset, so once the list is done enabling
// it again does nothing.
class RedirectNeighbor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RedirectNeighbor>& type);

    std::vector<engine::Handle<WayPoint>> RedirectPositions;
    float PosChangeTime = 15.0f;
    float StartRedirectTime = 0.0f;

    void OnEnable() override;

    // The delayed start of the sequence (invoked by name).
    void StartRedirect();

private:
    engine::Task Redirect();

    int count = 0;
};

}  // namespace game
