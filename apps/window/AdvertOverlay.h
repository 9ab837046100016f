#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Localization;
struct RenderFrame;
}

namespace hushhouse {

// The stand-in for a rewarded video: a full-screen "advert" with a countdown, drawn over the
// frame while the publisher services hold an unanswered request, in the player's language when
// a localization is given.
void AddAdvertOverlay(engine::RenderFrame& frame, glm::ivec2 drawableSize, double secondsLeft,
                      const engine::Localization* localization = nullptr);

}  // namespace hushhouse
