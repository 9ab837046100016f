/*
 * Collects the captions heard at the listener each frame and turns them into a short, timed list
 * of text lines. Awake hands the caption table to the audio system; Update filters what is heard
 * by the player's settings, refreshes or adds entries in lines_, drops old ones, sorts, trims and
 * writes the result to the text and panel. Lines returns the same list, so it matches what the
 * last Update showed.
 */
#include "game/ui/hud/Captions.h"

#include "game/settings/GameSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Clips played one after another on shared sources, and what they sound like.
struct ClipCaption {
    const char* clip;
    const char* caption;
};
const ClipCaption kClipCaptions[] = {
    {"door_open", "[开门声]"},
    {"door_close", "[关门声]"},
    {"door_locked", "[门锁着]"},
    {"unlock", "[开锁声]"},
    {"scream", "[尖叫声]"},
};

// A sound this far off the listener's forward axis (as a sine) gets an arrow toward it.
constexpr float kSideSine = 0.5f;

}  // namespace

void Captions::Reflect(engine::TypeBuilder<Captions>& type) {
    type.Field("captionText", &Captions::captionText)
        .Field("panel", &Captions::panel)
        .Field("holdSeconds", &Captions::holdSeconds)
        .Field("maxLines", &Captions::maxLines);
}

void Captions::Awake() {
    if (auto* audio = engine().GetModule<engine::AudioSystem>())
        for (const ClipCaption& c : kClipCaptions) audio->SetClipCaption(c.clip, c.caption);
}

void Captions::Update() {
    // Unscaled time keeps lines expiring while the game's time scale is 0.
    const double now = time().UnscaledNow();
    if (auto* audio = engine().GetModule<engine::AudioSystem>()) {
        const engine::AudioListener* listener = audio->ActiveListener();
        for (const auto& heard : audio->HeardCaptions()) {
            const bool voice = heard.category == engine::AudioCategory::Voice;
            if (!GameSettings::IsOn(voice ? GameSettings::kSubtitles : GameSettings::kCaptions)) continue;
            std::string text = heard.caption;
            if (listener && !voice) {
                const glm::vec3 local = listener->Pose().ToListenerSpace(heard.position);
                // Height is ignored: a sound straight above gives a length near 0 and gets no
                // arrow, which also avoids dividing by zero. At x = 3, z = 4 the sine is 3/5 =
                // 0.6, above 0.5, so the arrow points right.
                const float length = std::hypot(local.x, local.z);
                if (length > 0.01f && std::abs(local.x) / length > kSideSine) text = local.x < 0 ? "← " + text : text + " →";
            }
            // The arrow is part of the key: two sources with equal text share a line, while a
            // sound that changes side starts a new one.
            auto it = std::find_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
            if (it == lines_.end()) {
                lines_.push_back(Line{text, now});
            } else {
                it->lastHeard = now;
            }
        }
    }
    std::erase_if(lines_, [&](const Line& l) { return now - l.lastHeard > holdSeconds; });
    // Lines heard this frame share one timestamp; the stable sort keeps their order, so they don't
    // swap places.
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.lastHeard > b.lastHeard; });
    if (static_cast<int>(lines_.size()) > maxLines) lines_.resize(static_cast<std::size_t>(std::max(maxLines, 0)));

    std::string shown;
    for (const Line& line : lines_) shown += (shown.empty() ? "" : "\n") + line.text;
    if (auto* text = captionText.Get()) text->SetText(shown);
    if (auto* object = panel.Get())
        if (object->activeSelf() == shown.empty()) object->SetActive(!shown.empty());
}

std::vector<std::string> Captions::Lines() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) out.push_back(line.text);
    return out;
}

}  // namespace game
