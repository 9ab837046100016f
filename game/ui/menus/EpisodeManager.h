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

// The level screen's difficulty groups: episodes 0 easy, 1 medium, 2 hard, each a panel of level
// buttons, and episodeMenu, the panel with the three episode buttons. Easy always opens; medium
// once "LevelLocked" is above 5 (level 6 unlocked), hard once it is above 10. episodeLocks are the
// episode buttons' lock badges (easy, medium, hard; any may be unset), shown while the group is
// closed and refreshed whenever the manager becomes live and whenever the episode menu returns.
class EpisodeManager final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EpisodeManager>& type);

    static constexpr int kMediumAbove = 5;
    static constexpr int kHardAbove = 10;

    std::vector<engine::Handle<engine::GameObject>> episodes;
    engine::Handle<engine::GameObject> episodeMenu;
    std::vector<engine::Handle<engine::GameObject>> episodeLocks;

    void OnEnable() override;

    void ShowEasyEpisodes();
    void ShowMediumEpisodes();
    void ShowHardEpisodes();
    void BackButtonEasyEpisodes();
    void BackButtonMediumEpisodes();
    void BackButtonHardEpisodes();

    // Whether group INDEX (0 easy, 1 medium, 2 hard) opens with the stored "LevelLocked".
    [[nodiscard]] static bool IsOpen(int index);
    void RefreshLocks();

private:
    void ShowOnly(int index);
    void Back(int index);
};

}  // namespace game
