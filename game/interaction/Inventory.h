#pragma once

#include "game/interaction/ToolsIds.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;
class Tool;
class ToolPlacer;

// The level's tool inventory (one per gameplay scene) with its on-screen tray. Tools fill the
// tray slots in the order they are collected (slot child 0 = the selection highlight, child 1 =
// the icon). Every collected id is also appended to the saved tool list (decimal ids joined by
// ",", in collection order, under the inventory key of PreferenceManager), and at a level's start
// FetchAllTools restores, in saved order, those saved tools that the level uses.
//
// While the player stands at a tool spot that needs a tool of the tray (a ToolPlacer), that spot
// is selected and its tool's slot highlighted; tapping any tray slot uses the tool there.
class Inventory final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Inventory>& type);

    engine::Handle<HUD> hud;
    std::vector<engine::Handle<engine::GameObject>> allInventoryUIbtns;  // tray slots, display order
    std::map<ToolsIds, engine::Handle<engine::GameObject>> myInventory;  // this level's tools and slots
    std::vector<engine::Handle<Tool>> allMyTools;                        // every tool the game knows
    engine::Handle<ToolPlacer> currentToolPlacer;                        // the selected spot
    engine::Handle<Tool> tempTool;                                       // the last tool looked up

    // Level start: the saved tools that TOOLSUSEDFORLEVEL names, in saved order, each once.
    void FetchAllTools(const std::vector<ToolsIds>& toolsUsedForLevel);
    // Collects a tool: the next free slot shows its icon and the saved list grows. A tool already
    // in this level's inventory changes nothing.
    void AddTool(ToolsIds toolToAdd);
    [[nodiscard]] bool CheckItemFromInventory(ToolsIds checkTool) const;
    // Selects TOOLPLACER and highlights its tool's slot, unless a spot is already selected.
    void HightLightTool(ToolPlacer* toolplacer);
    // Clears the selection and its highlight.
    void DeHighlightTool();
    // Any tray slot's button: uses the selected tool on the selected spot (nothing without one).
    void ToolTrayItemTapped();

    // The list given to the last FetchAllTools; empty before.
    [[nodiscard]] const std::vector<ToolsIds>& levelTools() const { return levelTools_; }

private:
    [[nodiscard]] Tool* FindTool(ToolsIds id);
    // Puts TOOL into the next slot; false (with a warning) when every slot is taken.
    bool FillNextSlot(Tool& tool);
    void SetHighlight(ToolsIds id, bool shown) const;

    std::vector<ToolsIds> levelTools_;
};

}  // namespace game
