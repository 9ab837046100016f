#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace game {

class HUD;

// Small steps shared by the level end screens, the pause screen and the win triggers.
class ScreenSupport {
public:
    ScreenSupport() = delete;

    static constexpr const char* kBackgroundSoundTag = "BGsound";
    static constexpr const char* kDangerSoundTag = "DangerSound";

    // Shows or hides the object; an empty handle is skipped.
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
    static void SetShownAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown);
    // Every active object with the tag.
    [[nodiscard]] static std::vector<engine::Handle<engine::GameObject>> FindTagged(const engine::Scene& scene,
                                                                                   std::string_view tag);
    // Switches off the sound source of the object tagged "DangerSound", if there is one.
    static void SwitchOffDangerSound(const engine::Scene& scene);
    // Sets the volume of the first sound source on the object (skipped when there is none).
    static void SetSourceVolume(engine::GameObject* object, float volume);
    static void SetAlpha(engine::Image* image, float alpha);
    // An end screen's overlay: shown and faded in (alpha 0.1 up by 0.1 every 0.1 s of game time),
    // then `head` shown; hidden again at alpha 0. Run the fade as a sequence of the screen.
    [[nodiscard]] static engine::Task FadeInOverlay(engine::Handle<engine::Image> overlay,
                                                    engine::Handle<engine::GameObject> head);
    static void HideOverlay(engine::Image* overlay);

    // The HUD on the object tagged "HUD", or null.
    [[nodiscard]] static HUD* FindHud(const engine::Scene& scene);
    // The HUD's level win on behalf of `requester`; a missing HUD is logged as a warning naming it.
    static void ShowLevelWin(const engine::Component& requester);
};

}  // namespace game
