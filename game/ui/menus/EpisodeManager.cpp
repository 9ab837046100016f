/*
 * Switches between the episode menu and one group panel, and sets the lock badges from the stored
 * unlock index. Badges and buttons both ask IsOpen, which reads the stored value on each call, so
 * the two follow the same rule. ShowOnly leads from the menu to a panel; Back leads to the menu
 * again.
 */
#include "game/ui/menus/EpisodeManager.h"

#include "game/core/PreferenceManager.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {
namespace {

// Indexes outside the list are skipped, so a scene may fill in fewer panels than there are groups.
void ShowEntry(const std::vector<engine::Handle<engine::GameObject>>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size())) ScreenSupport::SetShown(list[static_cast<std::size_t>(index)], shown);
}

}  // namespace

void EpisodeManager::Reflect(engine::TypeBuilder<EpisodeManager>& type) {
    type.Field("episodes", &EpisodeManager::episodes)
        .Field("episodeMenu", &EpisodeManager::episodeMenu)
        .Field("episodeLocks", &EpisodeManager::episodeLocks)
        .Method("ShowEasyEpisodes", &EpisodeManager::ShowEasyEpisodes)
        .Method("ShowMediumEpisodes", &EpisodeManager::ShowMediumEpisodes)
        .Method("ShowHardEpisodes", &EpisodeManager::ShowHardEpisodes)
        .Method("BackButtonEasyEpisodes", &EpisodeManager::BackButtonEasyEpisodes)
        .Method("BackButtonMediumEpisodes", &EpisodeManager::BackButtonMediumEpisodes)
        .Method("BackButtonHardEpisodes", &EpisodeManager::BackButtonHardEpisodes);
}

bool EpisodeManager::IsOpen(int index) {
    const int locked = PreferenceManager::getLevelLockingIndex();
    // Strictly above: a stored 5 keeps medium closed and 6 opens it, while hard needs 11.
    if (index == 1) return locked > kMediumAbove;
    if (index == 2) return locked > kHardAbove;
    return true;
}

void EpisodeManager::OnEnable() { RefreshLocks(); }

void EpisodeManager::RefreshLocks() {
    // A badge is the inverse of IsOpen, so entry 0 is always hidden.
    for (int i = 0; i < static_cast<int>(episodeLocks.size()); ++i) ShowEntry(episodeLocks, i, !IsOpen(i));
}

void EpisodeManager::ShowOnly(int index) {
    // Each panel is set either way, so one left open before is closed here.
    for (int i = 0; i < static_cast<int>(episodes.size()); ++i) ShowEntry(episodes, i, i == index);
    ScreenSupport::SetShown(episodeMenu, false);
}

void EpisodeManager::ShowEasyEpisodes() { ShowOnly(0); }

void EpisodeManager::ShowMediumEpisodes() {
    // On a closed group the press does nothing and the menu stays up.
    if (IsOpen(1)) ShowOnly(1);
}

void EpisodeManager::ShowHardEpisodes() {
    if (IsOpen(2)) ShowOnly(2);
}

void EpisodeManager::Back(int index) {
    ShowEntry(episodes, index, false);
    ScreenSupport::SetShown(episodeMenu, true);
    // The badges are set again because the unlock index may have changed since they were last
    // shown.
    RefreshLocks();
}

void EpisodeManager::BackButtonEasyEpisodes() { Back(0); }

void EpisodeManager::BackButtonMediumEpisodes() { Back(1); }

void EpisodeManager::BackButtonHardEpisodes() { Back(2); }

}  // namespace game
