/*
 * Adds a dark backdrop, a card and two centred lines of text to a frame's UI list. The quads go in
 * before the text so that the text lies over them. Positions are fractions of the drawable size,
 * and the caller passes the remaining time anew for each frame.
 */
#include "apps/window/AdvertOverlay.h"

#include "engine/render/RenderFrame.h"
#include "engine/ui/Localization.h"

#include <cmath>
#include <string>
#include <vector>

namespace hushhouse {

namespace {

// The Chinese text is also what the localization looks up, and it is shown as it stands when none
// is given.
constexpr const char* kTitle = "广告";
constexpr const char* kCountdown = "视频播放中… {0} s";

}  // namespace

void AddAdvertOverlay(engine::RenderFrame& frame, glm::ivec2 size, double secondsLeft,
                      const engine::Localization* localization) {
    const float w = static_cast<float>(size.x);
    const float h = static_cast<float>(size.y);
    // Text sizes are given for a height of 720: at 1080 the unit is 1.5 and the title gets 84
    // pixels.
    const float unit = h / 720.0f;

    engine::UiQuad backdrop;
    backdrop.rect = {0.0f, 0.0f, w, h};
    backdrop.color = {0.02f, 0.02f, 0.04f, 0.96f};
    frame.ui.Add(backdrop);

    engine::UiQuad card;
    card.rect = {w * 0.2f, h * 0.3f, w * 0.6f, h * 0.4f};
    card.color = {0.16f, 0.12f, 0.26f, 1.0f};
    frame.ui.Add(card);

    engine::UiText title;
    title.rect = {w * 0.2f, h * 0.5f, w * 0.6f, h * 0.2f};
    title.text = localization ? localization->Display(kTitle) : std::string(kTitle);
    title.style.pixelSize = 56.0f * unit;
    title.style.bold = true;
    title.style.horizontal = engine::TextHAlign::Center;
    title.style.vertical = engine::TextVAlign::Middle;
    title.color = {1.0f, 0.86f, 0.35f, 1.0f};
    frame.ui.Add(title);

    engine::UiText countdown;
    countdown.rect = {w * 0.2f, h * 0.3f, w * 0.6f, h * 0.2f};
    // Rounded up, so 4.2 s shows 5 and the last fraction of a second still shows 1, not 0.
    const int seconds = static_cast<int>(std::ceil(secondsLeft));
    const std::vector<std::string> args{std::to_string(seconds)};
    countdown.text = localization ? localization->Format(kCountdown, args) : engine::Localization::Substitute(kCountdown, args);
    countdown.style.pixelSize = 32.0f * unit;
    countdown.style.horizontal = engine::TextHAlign::Center;
    countdown.style.vertical = engine::TextVAlign::Middle;
    countdown.color = {0.9f, 0.9f, 0.95f, 1.0f};
    frame.ui.Add(countdown);
}

}  // namespace hushhouse
