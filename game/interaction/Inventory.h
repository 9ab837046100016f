#pragma once

#include "game/interaction/ToolsIds.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// The level's tool inventory (one per gameplay scene) with its on-screen tray of slots.
// So far it only keeps the list of tools the level offers, as the level set-up hands it over;
// restoring earlier collected tools into the tray, collecting, selecting and using tools are
// not there yet.
class Inventory final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Inventory>& type);

    engine::Handle<HUD> hud;
    // The tray slots in display order (child 0 the highlight, child 1 the icon).
    std::vector<engine::Handle<engine::GameObject>> allInventoryUIbtns;

    // Level start: the tools this level uses (kept; see levelTools).
    void FetchAllTools(const std::vector<ToolsIds>& toolsUsedForLevel);
    // The list given to the last FetchAllTools; empty before.
    [[nodiscard]] const std::vector<ToolsIds>& levelTools() const { return levelTools_; }

private:
    std::vector<ToolsIds> levelTools_;
};

}  // namespace game
